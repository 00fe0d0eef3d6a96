#pragma once

#include "PageSettings.h"
#include "ResultRows.h"

#include <QVector>

class ClockTreePage;
class CustomComboBox1;
class KV58ConfigCLK;
class QLabel;
class QLineEdit;

// The ADC clock: the APB2 clock through the ADC divider while its switch is
// on, in a box that is grey while it is off and red above 28 MHz. A page
// design has the slots toadcswitch_ComboBox_currentIndexChanged(int) and
// toadcdiv_ComboBox_currentIndexChanged(int).
class AdcClock
{
public:
    // The box and its caption "adc (MHz)" beside it.
    void BuildOutput(ClockTreePage& page);
    // "adcdiv", the divider list (" /2" ...) and the switch.
    void Build(ClockTreePage& page, const QVector<int>& dividers);
    // adcswitch (a file's value other than 0 switches on) and adcdiv (a file's
    // divider not in the list takes the first).
    QVector<PageSetting> Settings(KV58ConfigCLK& model, int defaultDivider);
    // The box's row: grey while the model's switch is off.
    ResultRow Result() const;

    void Show(ClockTreePage& page, bool on);

    QLineEdit* m_toadc_lineEdit = nullptr;
    QLabel* m_toadc_Label = nullptr;
    QLabel* m_toadcdiv_Label = nullptr;
    CustomComboBox1* m_toadcdiv_ComboBox = nullptr;
    CustomComboBox1* m_toadcswitch_ComboBox = nullptr;

private:
    QVector<int> m_dividers;
};
