#pragma once

#include "KV58Types.h"
#include "PageSettings.h"

class ClockTreePage;
class KV58ConfigCLK;
class QLineEdit;
class QRadioButton;
class QValidator;
class SystemClockPage;

// The switch of the system clock between the crystal, the PLL and HICK, and
// the entry of the wanted system clock with its caption and range. A page
// design has the slots sclkselecthext_RadioButton_checkSlot(bool),
// sclkselectpll_RadioButton_checkSlot(bool), sclkselecthick_RadioButton_checkSlot(bool),
// sclk_LineEdit_returnPressed() and sclk_LineEdit_textChanged(const QString&).
class SystemClockSwitch
{
public:
    // The caption "sclk select" and the three radios in their group.
    void BuildSwitch(ClockTreePage& page);
    // The caption (as "sclk(MHz)") and the entry (bold, at most 9 characters the validator takes).
    QLineEdit* BuildEntry(ClockTreePage& page, const QString& caption, const QValidator* validator);
    // The range "(4 - max)" beside the entry, on the designs that show it there.
    void BuildRange(ClockTreePage& page, int sysclkMax);
    // sclkselect: a new design takes the PLL, a design file without a usable source the crystal.
    PageSetting Setting(KV58ConfigCLK& model);
    // Each radio, on both edges, and the entry to the page's slots.
    void Connect(SystemClockPage* page);

    // The source the checked radio stands for (HICK when neither the crystal's nor the PLL's is).
    SYSCLKSelect Source() const;

    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    QLineEdit* m_sclk_lineEdit = nullptr;
};
