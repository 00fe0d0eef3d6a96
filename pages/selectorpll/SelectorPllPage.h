#pragma once

#include "ClockSelector.h"
#include "FlexiblePll.h"
#include "SystemClockPage.h"

#include <QVector>

// The page design of the series whose flexible PLL (MS, NS, FR) runs at twice
// the system clock: the low-speed clocks with the ERTC and its crystal
// divider, the crystal and HICK, each with a divider in front of the
// system-clock switch, the PLL behind a fixed "/ 2", the bus dividers, the USB
// clock from the PLL or HICK, one clock output with two dividers and a pin,
// and the clock-source selectors of usart1, usart2, usart3, i2c1 and the ADC,
// each with its switch and its frequency box. Its series differ only in
// their series, drawing and template prefix.
class SelectorPllPage : public SystemClockPage
{
    Q_OBJECT
protected:
    SelectorPllPage(KV58MCUSERIALS MCUSerials, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    void ValuesSet() override;
    bool PassPageLimitChecks() override;

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void UI_Display() override;
    void UpdateResultControls() override;

private:
    // A peripheral clock selector with the box of the clock it gives.
    struct Peripheral {
        const char* name; // "usart1" ... "adc": the stem of its widgets' names and of its elements
        ClockSelector selector;
    };
    enum PeripheralIndex { Usart1, Usart2, Usart3, I2c1, Adc, PeripheralCount };

    void New_toperipheral();
    void New_totmrmultiply();
    void New_clocksel();
    QVector<PageSetting> PeripheralSettings();

    // A selector switched on stores its source from its radios: a further value read from a file becomes the
    // page's own.
    void StoreSourcesSwitchedOn();
    // A peripheral's source from its radios into the model, then the paths and the frequencies.
    void ClockSelChanged(int which);

    // Result display.
    void UpdatePeripheralBoxes(const KV58ClockPaths& paths);
    PeripheralClock PeripheralClockOf(const KV58ClockPaths& paths, int which) const;

    static const QVector<double>& UsbDividers();

    FlexiblePll m_pll;
    Peripheral m_peripherals[PeripheralCount] = {
        {"usart1", {}}, {"usart2", {}}, {"usart3", {}}, {"i2c1", {}}, {"adc", {}}};

public slots:
    void usart1clocksel_RadioButton_checkSlot(bool checked);
    void usart1switch_ComboBox_currentIndexChanged(int index);
    void usart2clocksel_RadioButton_checkSlot(bool checked);
    void usart2switch_ComboBox_currentIndexChanged(int index);
    void usart3clocksel_RadioButton_checkSlot(bool checked);
    void usart3switch_ComboBox_currentIndexChanged(int index);
    void i2c1clocksel_RadioButton_checkSlot(bool checked);
    void i2c1switch_ComboBox_currentIndexChanged(int index);
    void adcclocksel_RadioButton_checkSlot(bool checked);
    void adcswitch_ComboBox_currentIndexChanged(int index);
};
