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

// The page design of the series whose flexible PLL has the output dividers FP
// (system clock) and FU (USB): the low-speed clocks with the ERTC and its
// divider, the crystal and HICK with their dividers into the system clock, the
// PLL (MS, NS, FP) and its register value, AHB and APB1 to APB3, the USB clock
// from the PLL through FU or from HICK, one clock output with two dividers,
// three CAN clocks and the I2SF5 clock, each with its source selector. Its
// series differ only in an EMAC row and the spacing of one list; the places
// come from their drawings.
class F78xPllPage : public ClockTreePage
{
    Q_OBJECT
public:
    // What tells the series of this design apart.
    struct Design {
        bool emacClock;      // an "emac (MHz)" row on the AHB clock
        int apb1ListSpacing; // pixels between two names of the APB1 peripheral list
    };
    static Design F781Tree();

    // The CRM_PLLCFG value of these series: MS | NS << 6 | FP code << 16 | FU
    // code << 20, bit 29 while USB runs from the PLL, bit 30 for the crystal.
    static quint32 RegisterValue(const KV58ConfigCLK& model);

protected:
    F78xPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent);

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassGenerationLimitChecks() override;
    bool PassPageLimitChecks() override;
    double LowestWantedClock() const override;

private:
    // The clock of a peripheral with a source selector (a CAN, I2SF5) and the box showing it.
    struct PeripheralClock {
        ClockSelector selector;
        QLineEdit* box = nullptr;
        QLabel* unit = nullptr;
    };
    // What a peripheral clock box shows for the source chosen.
    struct KernelClock {
        QString text;
        bool overLimit;
        QString unit;
    };

    void New_rtcdiv();
    void New_hextdiv();
    void New_sclkselect();
    void New_busdividers();
    void New_pll_fu();
    void New_hicktousb();
    void New_hicktosclk();
    void New_hick();
    void New_clockout();
    void New_Result();
    void New_toperipheral();
    void New_totmrmultiply();
    void New_clocksel();
    QVector<ResultRow> ResultBoxes() const;
    QVector<PageSetting> UsbSettings();
    QVector<PageSetting> ClockOutSettings();
    QVector<PageSetting> PeripheralClockSettings();

    // Conditions read from the widgets.
    bool UsbOn() const;
    bool UsbFromPll() const;
    bool UsbFromPllWithoutPllSystemClock() const;
    bool ClockOutOn() const;
    bool ClockOutFrom(int source) const;
    bool I2sf5FromPllp() const;
    bool CanFrom(int source) const;
    bool PllUserOutsideCan() const;
    bool PllUsed() const;
    bool HextShown() const;
    bool HextCheckedBeforeRecalculation() const;
    bool HickReachesClockOutUndivided() const;

    // Display of the paths in use.
    void UI_Display();
    void Show_rtcdiv(bool on);
    void Show_hextdiv(bool on);
    void Show_hick(bool on);
    void Show_hickdiv(bool on);
    void Show_hicktosclk(bool on);
    void Show_hicktousb(bool on);
    void Show_pll_fu(bool on);
    void Show_clkout(bool on);
    void Show_clkoutfromusbfs(bool on);
    void clkout_UI_Display();
    void usb_UI_Display();
    void ShowPeripheralClockInUse(PeripheralClock& clock);
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    bool CrystalPreCheck();
    // Recomputes every frequency and repaints; false when an entry stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    // The crystal pre-check, then the search for a 48 MHz USB clock and the repaint.
    void ReSolveForUsbClock();
    void SearchForUsbClock();
    void UpdateRTCParam();
    void ShowRtcClock();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();
    void ApplyPllEntry(QLineEdit* entry, QChar prefix, bool ms);

    // Result display.
    void UpdateResultControls();
    void UpdateAPBControls();
    void Update_CLKOUT_Result();
    void ShowPeripheralClock(PeripheralClock& clock, const KernelClock& shown);
    KernelClock CanClock(const PeripheralClock& can) const;
    KernelClock I2sf5Clock() const;

    const Design m_design;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    FlexiblePll m_pll;
    ClockOutputPart m_clockout;
    PeripheralClock m_can[3];
    PeripheralClock m_i2sf5;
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
    CustomComboBox1* m_apb3div_ComboBox = nullptr;
    QLabel* m_pll_fu_Label = nullptr;
    CustomComboBox1* m_pll_fu_ComboBox = nullptr;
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
    QVector<QLineEdit*> m_ahbClockBoxes; // sdio ... qspi, emac, adc: the boxes that show the AHB clock
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QLineEdit* m_toapb3peripheral_lineEdit = nullptr;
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
    void pllfp_ComboBox_currentIndexChanged(int index);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void sclkselecthext_RadioButton_checkSlot(bool checked);
    void sclkselectpll_RadioButton_checkSlot(bool checked);
    void sclkselecthick_RadioButton_checkSlot(bool checked);
    void ahbdiv_ComboBox_currentIndexChanged(int index);
    void apb1div_ComboBox_currentIndexChanged(int index);
    void apb2div_ComboBox_currentIndexChanged(int index);
    void apb3div_ComboBox_currentIndexChanged(int index);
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
    void can1clocksel_RadioButton_checkSlot(bool checked);
    void can1switch_ComboBox_currentIndexChanged(int index);
    void can2clocksel_RadioButton_checkSlot(bool checked);
    void can2switch_ComboBox_currentIndexChanged(int index);
    void can3clocksel_RadioButton_checkSlot(bool checked);
    void can3switch_ComboBox_currentIndexChanged(int index);
    void i2sf5clocksel_RadioButton_checkSlot(bool checked);
    void i2sf5switch_ComboBox_currentIndexChanged(int index);
};
