#pragma once

#include "KV58DesignFile.h"
#include "KV58MCUPLL.h"
#include "KV58Places.h"
#include "PageSettings.h"
#include "PeripheralLists.h"

#include <QString>
#include <QVector>

#include <initializer_list>

class QAbstractButton;
class QButtonGroup;
struct KV58SeriesTraits;

// The base of every clock-tree page design: what all pages do the same way.
//
// A page design builds its widgets by name: each factory places the widget at
// the place the drawing's table gives that name and gives the widget the name,
// so the drawing, the page and the tests agree on where and what it is. The
// design lists its settings (PageSetting) in design-file order; they give the
// defaults, the wiring of each control to the slot that follows an edit, and
// the design file. The workspace's four operations run here, on the same road
// for every design: a reset applies the defaults with the controls silent and
// then recalculates once; opening a file does the same with the file's
// values; saving and generating first apply what was typed without Enter and
// check the limits.
class ClockTreePage : public KV58MCUPLL
{
    Q_OBJECT
public:
    // Every control and the model back to the series defaults, then the paths in use and all frequencies.
    void InitAllControl();
    void SaveToFile(QString MCUName);
    void OpenFromFile(QString filePath);
    // The same with the design already read from its file.
    void OpenFromFile(const KV58DesignFile& design);
    bool GenerateCode();

    // The design-file elements the page would save now, in order.
    DesignFileElements DesignElements() const;
    const KV58ConfigCLK& ClockModel() const { return *m_KV58ClockConf; }

    // Factories of named widgets at their places on the drawing; the parts of a
    // page design build with them.
    QLabel* NewLabel(const QString& name, const QString& text, int pointSize, int weight);
    // An entry (Arial 10, centred text) of the size its place gives.
    QLineEdit* NewEntry(const QString& name, const QString& text);
    // A read-only frequency box of the size its place gives.
    QLineEdit* NewBox(const QString& name);
    // The caption m_to<stem>_Label (Arial 9), then the box m_to<stem>_lineEdit of a clock a bus hands out.
    QLineEdit* NewOutputBox(const QString& stem, const QString& caption);
    // A combo box of the width and stacking value its place gives, 25 pixels high.
    CustomComboBox1* NewCombo(const QString& name, const QStringList& items);
    QRadioButton* NewRadio(const QString& name);
    // A read-only oscillator box in the frame style.
    QLineEdit* NewOscillatorBox(const QString& name, const QString& frequency);
    // The "IN" or "OUT" mark of a crystal pin (Arial 8, blue).
    QLabel* NewPinMark(const QString& name, const QString& text);
    // Peripheral list `which` (0 APB1 peripherals, 1 APB1 timers, 2 APB2
    // peripherals, 3 APB2 timers): its button, then the folded list of
    // `items`, `spacing` pixels between two names.
    void NewPeripheralList(int which, const QStringList& items, int spacing = 4);
    QButtonGroup* NewButtonGroup(std::initializer_list<QAbstractButton*> buttons);
    // Moves a named widget to its place in `state` ("<name>@<state>" in the
    // table; its plain place when the table has none for the state).
    void MoveTo(QWidget* widget, const QString& state);

    // A text in the concrete page's translation context.
    QString Text(const char* sourceText) const { return PageText(sourceText); }
    // A critical box titled "Error" with the translated text, the details
    // below it, and the button "Ok".
    void ShowError(const QString& text, const QString& informativeText = QString()) const;
    // Applied-or-pending background and range colour of the crystal entry.
    void ShowCrystalEntryState(const QString& text);

public slots:
    void toapb1peripheral_List_Button_checkSlot();
    void toapb1tmr_List_Button_checkSlot();
    void toapb2peripheral_List_Button_checkSlot();
    void toapb2tmr_List_Button_checkSlot();

protected:
    ClockTreePage(KV58MCUSERIALS MCUSerials, QWidget* parent);

    const KV58SeriesTraits& Traits() const { return *m_traits; }

    // Builds the widgets, takes the settings, sets the defaults, then wires the
    // signals: called by the constructor of the page design.
    void BuildPage();
    virtual void NewAllControl() = 0;
    // The page's settings in the order of its design file.
    virtual QVector<PageSetting> Settings() = 0;
    // The elements in the order a design file is read, when it differs from the file's order.
    virtual QStringList ReadOrder() const { return {}; }
    // Defaults of the model and the widgets that no setting holds.
    virtual void SetOtherDefaults() {}
    // Runs after defaults or a file's values are set, still with the controls silent.
    virtual void ValuesSet() {}
    // Runs after a design file's values are set, before ValuesSet().
    virtual void DesignFileRead() {}
    // The paths in use and every frequency, after a reset or a file's values.
    virtual void RefreshAll() = 0;
    // The connections of the controls that no setting wires (entries' text changes, list buttons).
    virtual void ConnectOthers() {}
    // Before a save or a code generation: entries typed without Enter are applied.
    virtual bool ApplyPendingEntries() = 0;
    // Hard limits and warnings before a save or a code generation.
    virtual bool PassPageLimitChecks() = 0;
    // The entry checks that a code generation runs first.
    virtual bool GenerateCodeCheck();
    // The limits and warnings before a code generation, once the pending entries
    // are applied: those of a save, unless the design checks other clocks there.
    virtual bool PassGenerationLimitChecks() { return PassPageLimitChecks(); }

    // The control of the setting `element` into the model.
    void Store(const QString& element);

    // The crystal and system-clock entries, their checks and their colours.
    static bool CrystalInRange(double typed);
    bool WantedClockInRange(double typed) const;
    // The lowest system clock a user may ask the PLL search for (MHz).
    virtual double LowestWantedClock() const;
    // Reads the crystal entry; an error box and false when it is not in range.
    bool Hext_Value_Valid(double& value);
    // Reads the system-clock entry; an error box and false when it is not a number in range.
    bool Result_SYSCLK_Valid(double& value);
    // The crystal entry into the model, when it is in range.
    bool TakeCrystalEntry();
    // Applied-or-pending background and range colour of the system-clock entry.
    void ShowSclkTextState(const QString& text);
    // Entries typed without Enter: the wanted system clock and the crystal, while they can be edited.
    bool WantedClockPending() const;
    bool CrystalPending() const;

    // A hard limit: the operation stops when `value` is above `limit` MHz (below it for a minimum).
    struct HardLimit {
        const char* phrase;
        double value;
        int limit;
        bool minimum = false;
    };
    // A warning the user may pass with "Yes".
    struct LimitWarning {
        bool raised;
        const char* text;
    };
    // The first hard limit exceeded shows its error; then each raised warning
    // asks. False when an error was shown or a warning was answered with Cancel.
    bool PassLimitChecks(const QVector<HardLimit>& limits, const QVector<LimitWarning>& warnings) const;
    // The hard limits of every page: the system, APB1 and APB2 clocks at the series' maxima.
    QVector<HardLimit> BusLimits() const;
    // The warning of a USB clock that is switched on and not 48 MHz.
    LimitWarning UsbWarning() const;

    void mousePressEvent(QMouseEvent* event) override;

    QLineEdit* m_hext_lineEdit = nullptr;
    QLineEdit* m_sclk_lineEdit = nullptr;
    PeripheralLists m_peripheralLists;

private:
    KV58Place PlaceOf(const QString& name) const;
    void Named(QWidget* widget, const QString& name);
    void ConnectSettings();
    void ConnectPeripheralLists();
    void TogglePeripheralList(int which);
    void ReadDesign(const KV58DesignFile& design);
    // The four code files from the series' templates, into a folder the user
    // picks or into the preview folder; true when all four were written.
    bool WriteCodeFiles();
    bool CreateFolder(const QString& path, const char* failure) const;
    // "Generate code failed!", with the file and the reason when a write failed.
    void ShowGenerationFailure() const;
    void ShowCodeFiles(const QString& folder, const QString& prefix) const;

    const KV58SeriesTraits* m_traits;
    QVector<PageSetting> m_settings;
    QPushButton* m_listButtons[4] = {};
};
