#pragma once

#include "DesignSettings.h"
#include "KV58DesignFile.h"
#include "KV58MCUPLL.h"
#include "PeripheralLists.h"

#include <QString>
#include <QVector>

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;

// What every clock-tree page does the same way, whatever its clock tree: its
// message boxes, the limit checks before a save or a code generation, the
// writing and reading of its design file, the writing of the code files and
// the peripheral lists that a press on the drawing closes.
class ClockTreePage : public KV58MCUPLL
{
    Q_OBJECT
protected:
    ClockTreePage(KV58MCUSERIALS MCUSerials, QWidget* parent);

    // A hard limit: the operation stops when `value` is above `limit` MHz.
    struct HardLimit {
        const char* phrase;
        double value;
        int limit;
    };
    // A warning the user may pass with "Yes".
    struct LimitWarning {
        bool raised;
        const char* text;
    };

    // A button group of the page holding `buttons`.
    QButtonGroup* NewButtonGroup(std::initializer_list<QAbstractButton*> buttons);

    // A critical box titled "Error" with the translated text and the button "Ok".
    void ShowError(const QString& text) const;
    // The first hard limit exceeded shows its error; then each raised warning
    // asks. False when an error was shown or a warning was answered with Cancel.
    bool PassLimitChecks(const QVector<HardLimit>& limits, const QVector<LimitWarning>& warnings) const;

    // The design file of the series `MCUName` with the page's settings.
    void SaveDesign(const QString& MCUName, const QVector<DesignSetting>& settings);
    // Reads every setting of the design into the page's controls and model.
    static void ReadDesign(const KV58DesignFile& design, const QVector<DesignSetting>& settings);
    // The four code files from the templates of `prefix`, into a folder the user
    // picks or into the preview folder; true when all four were written.
    bool WriteCodeFiles(const QString& prefix);

    void mousePressEvent(QMouseEvent* event) override;

    PeripheralLists m_peripheralLists;

private:
    bool CreateFolder(const QString& path, const char* failure) const;
    void ShowCodeFiles(const QString& folder, const QString& prefix) const;
};
