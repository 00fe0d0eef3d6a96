#pragma once

#include "Apb3Bus.h"
#include "ClockSelector.h"
#include "DualModePll.h"
#include "SystemClockPage.h"

#include <QStringList>
#include <QVector>

// The page design of the series without USB whose PLL works as a multiplier or
// flexibly (MS, NS, FR): the low-speed clocks and the ERTC, the crystal, the
// dual-mode PLL, the system-clock switch, the AHB, APB1 and APB2 dividers, the
// ADC clock, one clock output and the peripheral frequencies. Its series
// differ in data and in what they add: the KV58F745 tree; the KV58L608 tree
// with clock selectors for USART1, USART2 and I2C1; the KV58F748 tree with an
// APB3 bus (the series with an APB3 limit have one) and a CAN clock selector.
class UsbLessPllPage : public SystemClockPage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design {
        int defaultMultiplier;
        int defaultNs; // flexible mode: MS 1, this NS and defaultFr
        int defaultFr;
        QVector<int> adcDividers;
        int defaultAdcDivider;
        QVector<int> clockOutPins; // CLKOUTPIN values, item by item, "none" first
        const char* hickOutText;
        QStringList peripheralLists[4]; // apb1 peripheral, apb1 tmr, apb2 peripheral, apb2 tmr
        bool kernelClockSelectors;      // USART1, USART2 and I2C1 clock selectors
        int canClockMax;                // a CAN clock selector, with the limit of the CAN clock; 0: none
    };
    static Design F745Tree();
    static Design L608Tree();
    static Design F748Tree();

protected:
    UsbLessPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    bool PassPageLimitChecks() override;
    bool GenerateCodeCheck() override;

    PllBlock& Pll() override { return m_pll; }
    const PllBlock& Pll() const override { return m_pll; }
    void UI_Display() override;
    void UpdateResultControls() override;

private:
    void New_toperipheral();
    void New_kernelclocks();
    bool HasApb3() const;
    QVector<PageSetting> SelectorSettings();

    // Result display.
    void ShowKernelClocks(const KV58ClockPaths& paths);

    const Design m_design;
    DualModePll m_pll;
    ClockSelector m_usart1;
    ClockSelector m_usart2;
    ClockSelector m_i2c1;
    Apb3Bus m_apb3;
    ClockSelector m_can;

public slots:
    void usart1clocksel_RadioButton_checkSlot(bool checked);
    void usart1switch_ComboBox_currentIndexChanged(int index);
    void usart2clocksel_RadioButton_checkSlot(bool checked);
    void usart2switch_ComboBox_currentIndexChanged(int index);
    void i2c1clocksel_RadioButton_checkSlot(bool checked);
    void i2c1switch_ComboBox_currentIndexChanged(int index);
};
