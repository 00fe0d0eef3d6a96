#pragma once

#include "AdcClock.h"
#include "Apb3Bus.h"
#include "BusDividers.h"
#include "ClockOutputPart.h"
#include "ClockSelector.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "DualModePll.h"
#include "HickClock.h"
#include "LowSpeedClocks.h"
#include "ResultRows.h"
#include "SystemClockSwitch.h"

#include <QStringList>
#include <QVector>

class CustomComboBox1;
class QLabel;
class QLineEdit;
class QRadioButton;

// The page design of the series without USB whose PLL works as a multiplier or
// flexibly (MS, NS, FR): the low-speed clocks and the ERTC, the crystal, the
// dual-mode PLL, the system-clock switch, the AHB, APB1 and APB2 dividers, the
// ADC clock, one clock output and the peripheral frequencies. Its series
// differ in data and in what they add: the KV58F745 tree; the KV58L608 tree
// with clock selectors for USART1, USART2 and I2C1; the KV58F748 tree with an
// APB3 bus (the series with an APB3 limit have one) and a CAN clock selector.
class UsbLessPllPage : public ClockTreePage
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
        QStringList pins; // the clock-output pin list: "none", then the pins
        const char* hickOutText;
        bool hickOutAlways48;           // the clock output's HICK is 48 MHz whatever the system clock takes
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
    void ValuesSet() override;
    void DesignFileRead() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassPageLimitChecks() override;
    bool GenerateCodeCheck() override;

private:
    void New_clockout();
    void New_toperipheral();
    void New_kernelclocks();
    bool HasApb3() const;
    QVector<ResultRow> ResultBoxes() const;
    QVector<PageSetting> ClockOutSettings();
    QVector<PageSetting> SelectorSettings();

    // Conditions read from the widgets.
    bool PinChosen() const;
    bool PllUsed() const;
    bool LextUsed() const;
    bool HextCheckedBeforeRecalculation() const;
    bool HextShown() const;
    bool HickReachesClockOutUndivided() const;

    // Display of the paths in use.
    void UI_Display();
    void adc_UI_Display();
    void Show_clkout(bool on);
    void Show_clkoutfromadc(bool on);
    void ShowSclkEntryState();

    // Checks and recalculation.
    // With the PLL fed by the crystal: the crystal entry into the model; false when it is out of range.
    bool CrystalGuard();
    // The crystal entry into the model, and into the ERTC clock where the crystal feeds it.
    bool ApplyCrystalEntry();
    bool TextBox_Input_Valid_Check();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    // A new PLL source, pre-divider or mode: the search for the wanted system clock.
    void ReSolveForWantedClock();
    void UpdateRTCParam();
    void ShowRtcClockFromCrystal();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();
    // The MS or NS entry on Enter: its range, then the recalculation that takes it.
    void ApplyPllEntry(QLineEdit* entry, bool ms);

    // Result display.
    void UpdateResultControls();
    void ShowKernelClocks();
    PeripheralClock UsartClock(int source, double pclk) const;

    const Design m_design;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    DualModePll m_pll;
    SystemClockSwitch m_sclk;
    BusDividers m_bus;
    HickClock m_hick;
    AdcClock m_adc;
    ClockOutputPart m_clockout;
    ClockSelector m_usart1;
    ClockSelector m_usart2;
    ClockSelector m_i2c1;
    Apb3Bus m_apb3;
    ClockSelector m_can;
    QVector<ResultRow> m_resultBoxes;
    // The ERTC box shows the clock it was built with until the RTC clock is first worked out.
    bool m_rtcClockShown = false;

    QLabel* m_clockoutdiv_Label = nullptr;
    CustomComboBox1* m_clockoutdiv_ComboBox = nullptr;
    CustomComboBox1* m_clockoutpin_ComboBox = nullptr;
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QLineEdit* m_todma_lineEdit = nullptr;
    QLineEdit* m_togpio_lineEdit = nullptr;
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;

public slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void hextbypass_ComboBox_currentIndexChanged(int index);
    void pllhextdiv_RadioButton_checkSlot(bool checked);
    void pllmode_ComboBox_currentIndexChanged(int index);
    void pllmult_ComboBox_currentIndexChanged(int index);
    void pllms_LineEdit_returnPressed();
    void pllms_LineEdit_textChanged(const QString& text);
    void pllns_LineEdit_returnPressed();
    void pllns_LineEdit_textChanged(const QString& text);
    void pllfr_ComboBox_currentIndexChanged(int index);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void sclkselecthext_RadioButton_checkSlot(bool checked);
    void sclkselectpll_RadioButton_checkSlot(bool checked);
    void sclkselecthick_RadioButton_checkSlot(bool checked);
    void ahbdiv_ComboBox_currentIndexChanged(int index);
    void apb1div_ComboBox_currentIndexChanged(int index);
    void apb2div_ComboBox_currentIndexChanged(int index);
    void apb3div_ComboBox_currentIndexChanged(int index);
    void hicktosclk_RadioButton_checkSlot(bool checked);
    void clkout_RadioButton_checkSlot(bool checked);
    void clockoutdiv_ComboBox_currentIndexChanged(int index);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
    void toadcswitch_ComboBox_currentIndexChanged(int index);
    void toadcdiv_ComboBox_currentIndexChanged(int index);
    void usart1clocksel_RadioButton_checkSlot(bool checked);
    void usart1switch_ComboBox_currentIndexChanged(int index);
    void usart2clocksel_RadioButton_checkSlot(bool checked);
    void usart2switch_ComboBox_currentIndexChanged(int index);
    void i2c1clocksel_RadioButton_checkSlot(bool checked);
    void i2c1switch_ComboBox_currentIndexChanged(int index);
    void canclocksel_RadioButton_checkSlot(bool checked);
    void canswitch_ComboBox_currentIndexChanged(int index);
};
