#pragma once

#include "ClockOutputPart.h"
#include "ClockSelector.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "FlexiblePll.h"
#include "FuDivider.h"
#include "LowSpeedClocks.h"
#include "ResultRows.h"

#include <QVector>

class CustomComboBox1;
class QLabel;
class QLineEdit;
class QRadioButton;

// The page design of the series whose flexible PLL has two output dividers:
// FP for the system clock and FU for the USB clock (MS, NS, FP, FU). The
// low-speed clocks with the ERTC and its crystal divider, the crystal and
// HICK with their dividers into the system-clock switch, the PLL from the
// crystal or HICK / 6, the USB clock from the PLL or HICK with the search for
// 48 MHz, one clock output with two dividers on one of four pins, the I2SF5
// clock selector and the peripheral frequencies. Its series differ in data
// only: the crystal and NS of a new design, and a USB high-speed PHY clock fed
// by the crystal.
class FpPllPage : public ClockTreePage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design {
        double defaultCrystal;
        int defaultNs;
        bool usbHsPhy; // the "usbhs phy(MHz)" box, the crystal that must be 12 MHz
    };
    static Design F716Tree();
    static Design F718Tree();

protected:
    FpPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    QStringList ReadOrder() const override;
    void SetOtherDefaults() override;
    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassPageLimitChecks() override;
    double LowestWantedClock() const override;

private:
    void New_rtcdiv();
    void New_hextdiv();
    void New_sclkselect();
    void New_busdividers();
    void New_hicktousb();
    void New_hicktosclk();
    void New_hick();
    void New_clockout();
    void New_Result();
    void New_toperipheral();
    void New_totmrmultiply();
    void New_i2sf5clocksel();
    QVector<ResultRow> ResultBoxes() const;

    // Conditions read from the widgets.
    bool UsbOn() const;
    bool UsbFromPll() const;
    bool ClockOutOn() const;
    bool ClockOutFrom(int source) const;
    bool PllUsed() const;
    bool CrystalUsedByClocks() const;
    bool HextShown() const;
    bool UsbSearchCondition() const;
    double GetHickOutValue() const;

    // Display of the paths in use.
    void UI_Display();
    void Show_rtcdiv(bool on);
    void Show_hextdiv(bool on);
    void Show_hick(bool on);
    void Show_hickdiv(bool on);
    void Show_hicktosclk(bool on);
    void Show_hicktousb(bool on);
    void Show_clkout(bool on);
    void Show_clkoutfromusbfs(bool on);
    void Show_i2sf5ClockSel(bool on);
    void clkout_UI_Display();
    void usb_UI_Display();
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    // The crystal entry into the model, when it is in range.
    bool TakeCrystal();
    // The crystal entry into the model while the PLL takes the crystal.
    bool CrystalPreCheck();
    // A new system-clock source: the checks, then the search for the clock it gives.
    void SystemClockSourceChosen();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    // The USB search after the crystal pre-check, then the repaint.
    void SearchForUsbClock();
    // Every clock from the PLL setting a search found, the setting into its widgets.
    void TakeSearchResult();
    void Update_Flexible_Controls();
    void UpdateRTCParam();
    // The crystal entry applied; false when it or a PLL entry is refused.
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();
    bool ApplyPllEntry(QLineEdit* entry, bool ms);

    // Result display.
    void UpdateResultControls();
    void UpdateAPBControls();
    void ShowUsbClock();
    void ShowI2sf5Clock();
    void ShowUsbHsPhyClock();
    void Update_CLKOUT_Result();

    const Design m_design;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    FlexiblePll m_pll;
    FuDivider m_fu;
    ClockOutputPart m_clockout;
    ClockSelector m_i2sf5;
    QVector<ResultRow> m_resultBoxes;

    QLabel* m_rtcdiv_Label = nullptr;
    CustomComboBox1* m_rtcdiv_ComboBox = nullptr;
    QLabel* m_hextdiv_Label = nullptr;
    CustomComboBox1* m_hextdiv_ComboBox = nullptr;
    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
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
    QLabel* m_hickdiv_Label = nullptr;
    CustomComboBox1* m_hickdiv_ComboBox = nullptr;
    QLabel* m_clockoutdiv1_Label = nullptr;
    CustomComboBox1* m_clockoutdiv1_ComboBox = nullptr;
    QLabel* m_clockoutdiv2_Label = nullptr;
    CustomComboBox1* m_clockoutdiv2_ComboBox = nullptr;
    CustomComboBox1* m_clockoutpin_ComboBox = nullptr;
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QLineEdit* m_todma_lineEdit = nullptr;
    QLineEdit* m_toxmc_lineEdit = nullptr;
    QLineEdit* m_togpio_lineEdit = nullptr;
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QLineEdit* m_toi2sf5_lineEdit = nullptr;
    QLabel* m_toi2sf5_Label = nullptr;
    QLineEdit* m_tousbhsphy_lineEdit = nullptr;
    QLineEdit* m_tosystick_div = nullptr;
    QLineEdit* m_toapb1tmr_mul = nullptr;
    QLineEdit* m_toapb2tmr_mul = nullptr;

public slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void rtcdiv_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hextdiv_ComboBox_currentIndexChanged(int index);
    void hickdiv_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void hextbypass_ComboBox_currentIndexChanged(int index);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void pllms_LineEdit_returnPressed();
    void pllms_LineEdit_textChanged(const QString& text);
    void pllns_LineEdit_returnPressed();
    void pllns_LineEdit_textChanged(const QString& text);
    void pllfp_ComboBox_currentIndexChanged(int index);
    void sclkselecthext_RadioButton_checkSlot(bool checked);
    void sclkselectpll_RadioButton_checkSlot(bool checked);
    void sclkselecthick_RadioButton_checkSlot(bool checked);
    void ahbdiv_ComboBox_currentIndexChanged(int index);
    void apb1div_ComboBox_currentIndexChanged(int index);
    void apb2div_ComboBox_currentIndexChanged(int index);
    void pllfu_ComboBox_currentIndexChanged(int index);
    void usbswitch_ComboBox_currentIndexChanged(int index);
    void hicktousb_RadioButton_checkSlot(bool checked);
    void hicktosclk_RadioButton_checkSlot(bool checked);
    void clkout_RadioButton_checkSlot(bool checked);
    void clockoutdiv1_ComboBox_currentIndexChanged(int index);
    void clockoutdiv2_ComboBox_currentIndexChanged(int index);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
    void i2sf5clocksel_RadioButton_checkSlot(bool checked);
    void i2sf5switch_ComboBox_currentIndexChanged(int index);
};
