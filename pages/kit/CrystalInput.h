#pragma once

#include "PageSettings.h"

#include <QString>
#include <QVector>

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLabel;
class QLineEdit;

// The crystal HEXT of a page: the entry of its frequency (4 to 25 MHz), its
// bypass switch and its pins.
class CrystalInput
{
public:
    // The entry is named `entryName` (most pages "m_hext_lineEdit"); returns it.
    QLineEdit* Build(ClockTreePage& page, const QString& entryName);
    // hext and hextbypass, in this order; a crystal not usable in a file reads as `fallback`.
    QVector<PageSetting> Settings(KV58ConfigCLK& model, double defaultCrystal, double fallback);

    // The divider of the crystal on its way into the system-clock switch ("  /1" to "  /32"), on the
    // designs that have one.
    void BuildDivider(ClockTreePage& page);
    // hextdiv: a new design and a file without a usable divider take 1.
    PageSetting DividerSetting(KV58ConfigCLK& model);
    // The divider in use (the crystal gives the system clock) or greyed.
    void ShowDivider(bool on);

    // The crystal in use or greyed. In use, the entry shows whether its text
    // is the crystal applied; greyed, it can't be edited and shows the crystal
    // the model holds, not a text left unapplied.
    void Show(ClockTreePage& page, const KV58ConfigCLK& model, bool on);
    // The OUT pin after a choice of the bypass switch.
    void ShowBypass(int index);

    QLabel* m_hext_Label1 = nullptr;
    QLineEdit* m_hext_lineEdit = nullptr;
    QLabel* m_hextbypass_Label = nullptr;
    CustomComboBox1* m_hextbypass_ComboBox = nullptr;
    QLabel* m_hext_In = nullptr;
    QLabel* m_hext_Out = nullptr;
    QLabel* m_hextdiv_Label = nullptr;
    CustomComboBox1* m_hextdiv_ComboBox = nullptr;
};
