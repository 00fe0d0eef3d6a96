#pragma once

#include "PageSettings.h"

#include <QVector>

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLineEdit;

// The dividers of the AHB, APB1 and APB2 buses, with the boxes on the bus
// branches: the SysTick divider (/ 8) and the multipliers of the two timer
// clocks (* 1 while the APB divider is 1, * 2 otherwise, as the model sets them).
// A page design has the slots ahbdiv_ComboBox_currentIndexChanged(int),
// apb1div_ComboBox_currentIndexChanged(int) and apb2div_ComboBox_currentIndexChanged(int).
class BusDividers
{
public:
    // The captions and lists of the three dividers.
    void Build(ClockTreePage& page);
    // The same with the APB captions in the larger size, each followed by the caption of a limit
    // ("120MHz max"), as the designs with these captions show them.
    void BuildWithLimits(ClockTreePage& page, int apb1Limit, int apb2Limit);
    // The SysTick divider and the two timer multipliers.
    void BuildFactors(ClockTreePage& page);
    // ahbdiv, apb1div, apb2div: a new design and a file without a usable divider take 1.
    QVector<PageSetting> Settings(KV58ConfigCLK& model);
    // The factor boxes and the model's timer multipliers of a new design.
    void SetOtherDefaults(KV58ConfigCLK& model);
    // The model's APB dividers and timer multipliers into the lists and boxes.
    void WriteBack(const KV58ConfigCLK& model);

    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
    QLineEdit* m_tosystick_div = nullptr;
    QLineEdit* m_toapb1tmr_mul = nullptr;
    QLineEdit* m_toapb2tmr_mul = nullptr;
};
