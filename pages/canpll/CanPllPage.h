#pragma once

#include "ClockOutputPart.h"
#include "ClockSelector.h"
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

// The page design of the series with a flexible PLL (MS, NS, FR) and one CAN
// clock, without USB: the low-speed clocks with the ERTC and its crystal
// divider, the crystal, HICK through /6 or undivided and its divider, the PLL,
// the system-clock switch with the crystal's divider, the AHB bus with APB1,
// APB2 and APB3, one clock output with two dividers on one of four pins, the
// CAN clock selector and the peripheral frequencies. Its series differ in
// their model only.
class CanPllPage : public ClockTreePage
{
    Q_OBJECT
protected:
    CanPllPage(KV58MCUSERIALS MCUSerials, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassPageLimitChecks() override;
    bool PassGenerationLimitChecks() override;
    bool GenerateCodeCheck() override;
    double LowestWantedClock() const override;

private:
    void New_hextdiv();
    void New_sclkselect();
    void New_busdividers();
    void New_hicktosclk();
    void New_hick();
    void New_clockout();
    void New_Result();
    void New_toperipheral();
    void New_totmrmultiply();
    void New_canclocksel();
    QVector<ResultRow> ResultBoxes() const;

    // Conditions read from the widgets.
    bool ClockOutOn() const;
    bool ClockOutShows(int source) const;
    bool CanFromPll() const;
    bool PllUsed() const;
    bool CrystalFeedsPll() const;
    bool RtcFromCrystal() const;
    bool CrystalCheckedBeforeRecalculation() const;
    bool CrystalInUse() const;

    // Display of the paths in use.
    void UI_Display();
    void Show_hextdiv(bool on);
    void Show_hick(bool on);
    void Show_hickdiv(bool on);
    void Show_hicktosclk(bool on);
    void Show_clkout(bool on);
    void Show_canClockSel(bool on);
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    bool CrystalPreCheck();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    // A new PLL input: the search for the wanted system clock, or, when that
    // entry is out of range, a recalculation with MS, NS and FR kept.
    void ReSolveAfterPllInputChange();
    void UpdateRTCParam();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();
    // Enter in the MS or NS entry: the range, the crystal, then the recalculation's checks; false when
    // stopped before.
    bool ApplyPllEntry(bool inRange, const char* error);

    // Result display.
    void UpdateResultControls();
    void UpdateAPBControls();
    void Update_CLKOUT_Result();
    ClockOutText ClockOutValue(int source) const;
    // "(f unit)" next to the source and "(f / both dividers unit)" at the pin.
    ClockOutText ClockOutFrequency(double frequency, const char* unit) const;
    void ShowCanClock();

    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    FlexiblePll m_pll;
    ClockOutputPart m_clockout;
    ClockSelector m_can;
    QVector<ResultRow> m_resultBoxes;

    QLabel* m_hextdiv_Label = nullptr;
    CustomComboBox1* m_hextdiv_ComboBox = nullptr;
    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
    CustomComboBox1* m_apb3div_ComboBox = nullptr;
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
    QLineEdit* m_togpio_lineEdit = nullptr;
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QLineEdit* m_toapb3peripheral_lineEdit = nullptr;
    QLineEdit* m_tocan_lineEdit = nullptr;
    QLabel* m_tocan_Label = nullptr;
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
    void clockoutdiv1_ComboBox_currentIndexChanged(int index);
    void clockoutdiv2_ComboBox_currentIndexChanged(int index);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
    void canclocksel_RadioButton_checkSlot(bool checked);
    void canswitch_ComboBox_currentIndexChanged(int index);
};
