#pragma once

#include "AdcClock.h"
#include "BusDividers.h"
#include "ClockOutputPart.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "HickClock.h"
#include "LowSpeedClocks.h"
#include "MultiplierPll.h"
#include "ResultRows.h"
#include "SystemClockSwitch.h"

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
class MultiplierPllPage : public ClockTreePage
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
    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassPageLimitChecks() override;

private:
    void New_lowspeed();
    void New_usb();
    void New_clockout();
    void New_toperipheral();
    QVector<ResultRow> ResultBoxes() const;

    // Conditions read from the widgets.
    bool UsbOn() const;
    bool UsbSourceIsPll() const;
    bool UsbFromPll() const;
    bool ClockOutOn() const;
    bool ClockOutFromPllDivider() const;
    bool PllUsed() const;
    bool HextCheckedBeforeRecalculation() const;
    bool HextShown() const;
    bool UsbSwitchOnSearchesPll() const;
    bool HickReachesClockOutUndivided() const;

    // Display of the paths in use.
    void UI_Display();
    void Show_hicktousb(bool on);
    void Show_clkout(bool on);
    void Show_clkoutfromusb(bool on);
    void Show_clkoutfromadc(bool on);
    void clkout_UI_Display();
    void usb_UI_Display();
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    bool CrystalPreCheck();
    bool PLLInputSourceClockCheck();
    // Recomputes every frequency and repaints; false when the crystal entry stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    void SearchForUsbClock();
    // The crystal pre-check, then the USB search and the repaint.
    void ReSolveForUsbClock();
    // A new PLL input: the search for the wanted system clock, or, when that
    // entry is out of range, a recalculation with the multiplier kept.
    void ReSolveAfterPllInputChange();
    void UpdateRTCParam();
    void ShowRtcClock();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();

    // Result display.
    void UpdateResultControls();
    void Update_CLKOUT_Result();

    static const QVector<double>& UsbDividers();

    const Design m_design;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    MultiplierPll m_pll;
    SystemClockSwitch m_sclk;
    BusDividers m_bus;
    HickClock m_hick;
    AdcClock m_adc;
    ClockOutputPart m_clockout;
    QVector<ResultRow> m_resultBoxes;

    QLabel* m_usbdiv_Label = nullptr;
    CustomComboBox1* m_usbdiv_ComboBox = nullptr;
    CustomComboBox1* m_tousbswitch_ComboBox = nullptr;
    QLabel* m_usbclock_Label = nullptr;
    QLabel* m_hicktousb_Label = nullptr;
    QRadioButton* m_tousb_pll_RadioButton = nullptr;
    QRadioButton* m_tousb_hick_RadioButton = nullptr;
    CustomComboBox1* m_clockoutpin_ComboBox = nullptr;
    QLabel* m_clockoutdiv_Label = nullptr;
    CustomComboBox1* m_clockoutdiv_ComboBox = nullptr;
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QVector<QLineEdit*> m_ahbClockBoxes; // sdio, dma, xmc or gpio, emac: the boxes that show the AHB clock
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;

public slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hextbypass_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
    void pllhextdiv_RadioButton_checkSlot(bool checked);
    void hextdiv_ComboBox_currentIndexChanged(int index);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void pllmult_ComboBox_currentIndexChanged(int index);
    void sclkselecthext_RadioButton_checkSlot(bool checked);
    void sclkselectpll_RadioButton_checkSlot(bool checked);
    void sclkselecthick_RadioButton_checkSlot(bool checked);
    void ahbdiv_ComboBox_currentIndexChanged(int index);
    void apb1div_ComboBox_currentIndexChanged(int index);
    void apb2div_ComboBox_currentIndexChanged(int index);
    void toadcswitch_ComboBox_currentIndexChanged(int index);
    void toadcdiv_ComboBox_currentIndexChanged(int index);
    void usbdiv_ComboBox_currentIndexChanged(int index);
    void usbswitch_ComboBox_currentIndexChanged(int index);
    void hicktousb_RadioButton_checkSlot(bool checked);
    void hicktosclk_RadioButton_checkSlot(bool checked);
    void clkout_RadioButton_checkSlot(bool checked);
    void clockoutdiv_ComboBox_currentIndexChanged(int index);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);
};
