#pragma once

#include "ClockOutputPart.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "LowSpeedClocks.h"
#include "PageStyles.h"
#include "PllBlock.h"
#include "ResultRows.h"

#include <QStringList>
#include <QVector>

class CustomComboBox1;
class QLabel;
class QLineEdit;
class QRadioButton;

// The clock tree of the page designs with one clock output: the low-speed
// clocks and the RTC, the crystal, a PLL block, the system-clock switch, the
// AHB, APB1 and APB2 buses with their frequency boxes and peripheral lists,
// the USB clock, the ADC clock and one clock output on a pin. A design brings
// its PLL block and describes its tree as data: the choices the tree offers
// (the USB source, HICK into the system clock divided or not, a clock-output
// divider), its captions, boxes, lists and pins.
//
// Every edit ends on one road: the paths in use are shown, the entries in use
// are checked and taken into the model, the model recalculates (or searches
// the PLL for a wanted system clock or a 48 MHz USB clock and then
// recalculates the whole chain) and the results are repainted.
class SingleOutputTreePage : public ClockTreePage
{
    Q_OBJECT
public:
    // A frequency box on the AHB clock: m_to<stem>_lineEdit with the caption m_to<stem>_Label.
    struct AhbBox {
        const char* stem;
        const char* caption;
    };
    struct Tree {
        const char* rtcCaption = "to rtc(kHz)";
        const char* rtcSelectCaption = "rtcsel";
        const char* crystalEntry = "m_hext_lineEdit";
        bool usbSourceChoice = false;  // USB from the PLL or from HICK
        bool hickToSclkChoice = false; // HICK into the system clock divided by 6 or undivided
        bool clockOutDivider = false;
        // Switching the USB clock on searches the PLL for it also while the
        // system clock comes from the PLL (the search may then move the system clock).
        bool usbOnAlwaysSearches = false;
        double defaultUsbDivider = 4.0;
        bool i2sBox = true;
        QVector<AhbBox> ahbBoxes; // the boxes between systick and apb1, top to bottom
        QVector<ClockOutSource> clockOutSources;
        QVector<int> clockOutPins;      // CLKOUTPIN values, item by item
        QStringList peripheralLists[4]; // apb1 peripheral, apb1 tmr, apb2 peripheral, apb2 tmr
        // A hidden label (a clock-output frequency, the USB clock) takes its
        // holder on the drawing along, so that it leaves no empty frame.
        bool hiddenLabelsLeaveNoFrame = false;
        // A press on the page that folds a list gives the list's button the keyboard focus.
        bool listButtonTakesFocus = true;
        const char* adcWarning = nullptr; // the warning of an ADC clock above 28 MHz
        // The system-clock entry's sheet when the PLL becomes the source and
        // when another source does (the entry then only shows the result).
        const char* sclkEntryFromPll = PageStyle::Applied;
        const char* sclkEntryOtherSource = PageStyle::White;
    };

protected:
    SingleOutputTreePage(KV58MCUSERIALS MCUSerials, const Tree& tree, QWidget* parent);

    // The PLL block of the design.
    virtual PllBlock& Pll() = 0;
    virtual const PllBlock& Pll() const = 0;
    // Widgets of the design besides the tree, built after it.
    virtual void NewDesignControls() {}
    // Runs first in every repaint of the results; false stops the repaint.
    virtual bool PllInputAccepted() { return true; }
    // The hard limits of the PLL output while it is in use, after the maximum.
    virtual void AddPllOutputLimits(QVector<HardLimit>& limits) const;

    void NewAllControl() override;
    QVector<PageSetting> Settings() override;
    void SetOtherDefaults() override;
    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    bool PassPageLimitChecks() override;

    // Conditions read from the widgets.
    bool UsbOn() const;
    bool UsbSourceIsPll() const;
    bool UsbFromPll() const;
    bool AdcOn() const;
    bool ClockOutOn() const;
    bool ClockOutFromPllDivider() const;
    bool PllUsed() const;

    // The crystal into the model when it feeds the PLL; false after its error box.
    bool CrystalPreCheck();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    // A new PLL input or mode: the search for the wanted system clock, or,
    // when that entry is out of range, a recalculation with the PLL settings kept.
    void ReSolveAfterPllInputChange();
    // A PLL parameter chosen in its list: the model takes it even when a bad
    // crystal entry stops the recalculation.
    void TakePllParameter(const QString& element);
    void UI_Display();

    const Tree m_tree;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    ClockOutputPart m_clockout;
    QVector<QLineEdit*> m_ahbClockBoxes; // the boxes that show the AHB clock

private:
    void New_lowspeed();
    void New_sclkselect();
    void New_busdividers();
    void New_usb();
    void New_hick();
    void New_clockout();
    void New_Result();
    void New_toperipheral();
    void New_totadc();
    QVector<ResultRow> ResultBoxes() const;

    bool HextCheckedBeforeRecalculation() const;
    bool HextShown() const;
    bool UsbSwitchOnSearchesPll() const;
    bool HickReachesClockOutUndivided() const;

    // Display of the paths in use.
    void Show_adc(bool on);
    void Show_hick(bool on);
    void Show_hicktosclk(bool on);
    void Show_hicktousb(bool on);
    void Show_clkout(bool on);
    void Show_clkoutfromusb(bool on);
    void Show_clkoutfromadc(bool on);
    void clkout_UI_Display();
    void usb_UI_Display();
    void ShowSclkEntryState();
    void ShowUsbClock(bool shown);

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    void SearchForUsbClock();
    // The crystal pre-check, then the USB search and the repaint.
    void ReSolveForUsbClock();
    void UpdateRTCParam();
    void ShowRtcClock();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();

    // Result display.
    void UpdateResultControls();
    void UpdateAPBControls();
    void Update_CLKOUT_Result();

    static const QVector<double>& UsbDividers();

    QVector<ResultRow> m_resultBoxes;
    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
    QLabel* m_usbdiv_Label = nullptr;
    CustomComboBox1* m_usbdiv_ComboBox = nullptr;
    CustomComboBox1* m_tousbswitch_ComboBox = nullptr;
    QLabel* m_usbclock_Label = nullptr;
    QLabel* m_hicktousb_Label = nullptr;
    QRadioButton* m_tousb_pll_RadioButton = nullptr;
    QRadioButton* m_tousb_hick_RadioButton = nullptr;
    QLabel* m_hick_Label = nullptr;
    QLineEdit* m_hick_lineEdit = nullptr;
    QLabel* m_hicktosclk_Label = nullptr;
    QRadioButton* m_hicktosclk_div6_RadioButton = nullptr;
    QRadioButton* m_hicktosclk_RadioButton = nullptr;
    CustomComboBox1* m_clockoutpin_ComboBox = nullptr;
    QLabel* m_clockoutdiv_Label = nullptr;
    CustomComboBox1* m_clockoutdiv_ComboBox = nullptr;
    QLineEdit* m_toi2s_lineEdit = nullptr;
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toadc_lineEdit = nullptr;
    QLabel* m_toadc_Label = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QLineEdit* m_tosystick_div = nullptr;
    QLineEdit* m_toapb1tmr_mul = nullptr;
    QLineEdit* m_toapb2tmr_mul = nullptr;
    QLabel* m_toadcdiv_Label = nullptr;
    CustomComboBox1* m_toadcdiv_ComboBox = nullptr;
    CustomComboBox1* m_toadcswitch_ComboBox = nullptr;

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
