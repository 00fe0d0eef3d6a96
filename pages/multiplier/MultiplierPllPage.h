#pragma once

#include "ClockOutputPart.h"
#include "MultiplierPll.h"
#include "ResultRows.h"
#include "SystemClockPage.h"

#include <QStringList>
#include <QVector>

class CustomComboBox1;
class QButtonGroup;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The page design of the series whose PLL is a plain multiplier: the low-speed
// clocks and the RTC, the crystal, the multiplier PLL, the system-clock
// switch, the bus dividers, the USB clock, the ADC clock, one clock output on
// one pin and the peripheral frequencies. Its series differ in data only: the
// KV58F712 tree, and the KV58F726 tree with the choices of the USB source, of
// HICK into the system clock divided or not and of a clock-output divider,
// which further series extend with a crystal pre-divider choice and an EMAC
// clock.
class MultiplierPllPage : public SystemClockPage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design {
        int defaultMultiplier;
        // The KV58F726 tree: USB from the PLL or HICK, HICK into the system clock
        // divided by 6 or not, and a clock-output divider.
        bool hickChoices;
        bool preDividerChoice; // the crystal reaches the PLL through /2 to /5 instead of a fixed /2
        bool emacClock;        // an "emac (MHz)" box on the AHB clock
        const char* fifthAhbBox;
        const char* fifthAhbCaption;
        QVector<ClockOutSource> clockOutSources;
        QStringList peripheralLists[4]; // apb1 peripheral, apb1 tmr, apb2 peripheral, apb2 tmr
        const char* adcWarning;         // the warning of an ADC clock above 28 MHz
    };
    static Design F712Tree();
    static Design F726Tree();

protected:
    MultiplierPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    bool PassPageLimitChecks() override;

    PllBlock& Pll() override { return m_pll; }
    bool PllFromHext() const override { return m_pll.FromHext(); }
    bool PllUsed() const override;
    bool CrystalCheckedBeforeRecalculation() const override;
    double RtcCrystalDivider() const override;
    bool ResultsFollowRtc() const override;
    bool UsbSwitchOnSearchesPll() const override;
    void UI_Display() override;
    void UpdateResultControls() override;
    ClockOutText ClockOutValue(int source) const override;

private:
    void New_lowspeed();
    void New_busdividers();
    void New_clockout();
    void New_Result();
    void New_toperipheral();
    void New_totadc();
    QVector<ResultRow> ResultBoxes() const;

    // Conditions read from the widgets.
    bool AdcOn() const;
    bool ClockOutFromPllDivider() const;
    bool HextShown() const;
    bool HickReachesClockOutUndivided() const;

    // Display of the paths in use.
    void Show_adc(bool on);
    void Show_clkout(bool on);
    void Show_clkoutfromusb(bool on);
    void Show_clkoutfromadc(bool on);
    void clkout_UI_Display();
    void usb_UI_Display();

    bool PLLInputSourceClockCheck();

    // Result display.
    // "(f unit)" next to the source and "(f / divider unit)" at the pin.
    ClockOutText ClockOutFrequency(double frequency, const char* unit) const;

    static const QVector<double>& UsbDividers();

    const Design m_design;
    MultiplierPll m_pll;

    QLabel* m_clockoutdiv_Label = nullptr;
    CustomComboBox1* m_clockoutdiv_ComboBox = nullptr;
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QVector<QLineEdit*> m_ahbClockBoxes; // sdio, dma, xmc or gpio, emac: the boxes that show the AHB clock
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toadc_lineEdit = nullptr;
    QLabel* m_toadc_Label = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QLineEdit* m_tosystick_div = nullptr;
    QLabel* m_toadcdiv_Label = nullptr;
    CustomComboBox1* m_toadcdiv_ComboBox = nullptr;
    CustomComboBox1* m_toadcswitch_ComboBox = nullptr;

public slots:
    void pllhextdiv_RadioButton_checkSlot(bool checked);
    void hextdiv_ComboBox_currentIndexChanged(int index);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void pllmult_ComboBox_currentIndexChanged(int index);
    void toadcswitch_ComboBox_currentIndexChanged(int index);
    void toadcdiv_ComboBox_currentIndexChanged(int index);
    void clockoutdiv_ComboBox_currentIndexChanged(int index);
};
