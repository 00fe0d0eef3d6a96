#pragma once

#include "ClockOutputPart.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "FlexiblePll.h"
#include "LowSpeedClocks.h"
#include "ResultRows.h"

#include <QVector>

class CustomComboBox1;
class QLabel;
class QLineEdit;
class QRadioButton;

// The page design of the series with a flexible PLL (MS, NS, FR) and two clock
// outputs: the low-speed clocks and the ERTC with its crystal divider, the
// crystal, the PLL, the system-clock switch with HICK divided by 6 or not, the
// bus dividers, the USB clock from the PLL (divided by 1 to 7 in half steps) or
// from HICK, two clock outputs each with its sources, two dividers and a pin,
// and the peripheral frequencies. A system clock above 240 MHz shows its usage
// limits. Its series differ in places and in an EMAC clock box.
class TwoClockOutPage : public ClockTreePage
{
    Q_OBJECT
public:
    struct Design {
        bool emacClock; // an "emac (MHz)" box on the AHB clock
    };

protected:
    TwoClockOutPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassPageLimitChecks() override;

private:
    void New_rtcdiv();
    void New_sclkselect();
    void New_busdividers();
    void New_usb();
    void New_hicktosclk();
    void New_hick();
    void New_clockoutdividers();
    void New_clockoutsources();
    void New_Result();
    void New_toperipheral();
    void New_totmrmultiply();
    QVector<ResultRow> ResultBoxes() const;
    // A text of the page in the translation context of the series' class.
    QString SeriesText(const char* sourceText) const;

    // Conditions read from the widgets.
    bool UsbOn() const;
    bool UsbFromPll() const;
    bool PllUsed() const;
    bool HextCheckedBeforeRecalculation() const;
    bool HextShown() const;
    bool HickUndividedToClockOut() const;

    // Display of the paths in use.
    void UI_Display();
    void Show_rtcdiv(bool on);
    void Show_hick(bool on);
    void Show_hicktosclk(bool on);
    void Show_hicktousb(bool on);
    void Show_usbdiv(bool on);
    void Show_clkout2fromusb(bool on);
    void clkout2_UI_Display();
    void usb_UI_Display();
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    // The crystal entry into the model while it feeds the PLL; false after its error box.
    bool CrystalStep();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    // The PLL searched for a 48 MHz USB clock, every clock recomputed and the PLL shown.
    void SearchForUsbClock();
    // The crystal step, then the USB search and the repaint.
    void ReSolveForUsbClock();
    // The PLL searched for the wanted system clock and every clock recomputed.
    void SearchForSystemClock();
    void UpdateRTCParam();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();
    bool ApplyPllEntry(bool ms);

    // Result display.
    void UpdateResultControls();
    void UpdateAPBControls();
    void ShowRtcClock();
    void Update_CLKOUT1_Result();
    void Update_CLKOUT2_Result();
    ClockOutText ClockOut1Value(int source) const;
    ClockOutText ClockOut2Value(int source) const;
    double HickToClockOut() const;

    static const QVector<double>& UsbDividers();

    const Design m_design;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    FlexiblePll m_pll;
    ClockOutputPart m_clockout1;
    ClockOutputPart m_clockout2;
    QVector<ResultRow> m_resultBoxes;

    QLabel* m_rtcdiv_Label = nullptr;
    CustomComboBox1* m_rtcdiv_ComboBox = nullptr;
    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
    QLabel* m_usbdiv_Label = nullptr;
    CustomComboBox1* m_usbdiv_ComboBox = nullptr;
    QLabel* m_hicktousb_Label = nullptr;
    QRadioButton* m_tousb_pll_RadioButton = nullptr;
    QRadioButton* m_tousb_hick_RadioButton = nullptr;
    CustomComboBox1* m_tousbswitch_ComboBox = nullptr;
    QLabel* m_usbclock_Label = nullptr;
    QLabel* m_hicktosclk_Label = nullptr;
    QRadioButton* m_hicktosclk_div6_RadioButton = nullptr;
    QRadioButton* m_hicktosclk_RadioButton = nullptr;
    QLabel* m_hick_Label = nullptr;
    QLineEdit* m_hick_lineEdit = nullptr;
    QLabel* m_sclkWarning_QLabel[3] = {};
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QVector<QLineEdit*> m_ahbClockBoxes; // sdio to qspi, emac, adc: the boxes that show the AHB clock
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QLineEdit* m_tosystick_div = nullptr;
    QLineEdit* m_toapb1tmr_mul = nullptr;
    QLineEdit* m_toapb2tmr_mul = nullptr;

public slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void rtcdiv_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void hextbypass_ComboBox_currentIndexChanged(int index);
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
    void usbdiv_ComboBox_currentIndexChanged(int index);
    void usbswitch_ComboBox_currentIndexChanged(int index);
    void hicktousb_RadioButton_checkSlot(bool checked);
    void hicktosclk_RadioButton_checkSlot(bool checked);
    void clkout1_RadioButton_checkSlot(bool checked);
    void clkout2_RadioButton_checkSlot(bool checked);
    void clockout1div1_ComboBox_currentIndexChanged(int index);
    void clockout1div2_ComboBox_currentIndexChanged(int index);
    void clockout1PinSelectComboBox_currentIndexChanged(int index);
    void clockout2div1_ComboBox_currentIndexChanged(int index);
    void clockout2div2_ComboBox_currentIndexChanged(int index);
    void clockout2PinSelectComboBox_currentIndexChanged(int index);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
};
