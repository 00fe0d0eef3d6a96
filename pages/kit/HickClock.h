#pragma once

#include "PageSettings.h"

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLabel;
class QLineEdit;
class QRadioButton;

// The internal high-speed oscillator HICK and its way into the system clock,
// divided by 6 or not, and on some designs through a divider of its own. A
// page design with the choice has the slot hicktosclk_RadioButton_checkSlot(bool),
// one with the divider hickdiv_ComboBox_currentIndexChanged(int).
class HickClock
{
public:
    // "hick(MHz)" and the box of its frequency.
    void Build(ClockTreePage& page, double mhz);
    // "hick to sclk" and its radios, divided by 6 above the undivided one.
    void BuildToSclk(ClockTreePage& page);
    // hicktosclk: a new design and a file without a usable choice take HICK divided by 6.
    PageSetting ToSclkSetting(KV58ConfigCLK& model);
    // "hickdiv" and its list ("  /1" to "  /16").
    void BuildDivider(ClockTreePage& page);
    // The way into the system clock, HICK, then its divider: the designs with the divider build them so.
    void BuildWithDivider(ClockTreePage& page, double mhz);
    // hickdiv: a new design and a file without a usable divider take 1.
    PageSetting DividerSetting(KV58ConfigCLK& model);

    void Show(bool on);
    void ShowToSclk(bool on);
    void ShowDivider(bool on);

    QLabel* m_hick_Label = nullptr;
    QLineEdit* m_hick_lineEdit = nullptr;
    QLabel* m_hicktosclk_Label = nullptr;
    QRadioButton* m_hicktosclk_div6_RadioButton = nullptr;
    QRadioButton* m_hicktosclk_RadioButton = nullptr;
    QLabel* m_hickdiv_Label = nullptr;
    CustomComboBox1* m_hickdiv_ComboBox = nullptr;
};
