#pragma once

#include "AdcClock.h"
#include "BusDividers.h"
#include "ClockOutputPart.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "HickClock.h"
#include "KV58ClockPaths.h"
#include "LowSpeedClocks.h"
#include "PageStyles.h"
#include "ResultRows.h"
#include "SystemClockSwitch.h"

#include <QStringList>
#include <QVector>

class ClockSelector;
class CustomComboBox1;
class PllBlock;
class QLabel;
class QLineEdit;
class QRadioButton;
struct PeripheralClock;

// The base of the page designs whose system clock is switched between the
// crystal, the PLL and HICK: the low-speed clocks and the crystal, the
// system-clock switch with the entry of a wanted system clock, the bus
// dividers, HICK, the USB clock where the design has one and the clock output.
//
// Here are the roads the designs share: the recalculation after an edit (the
// entries in use checked first), the PLL searched for a wanted system clock or
// for a 48 MHz USB clock with the whole chain recalculated after it, the
// crystal and the wanted system clock applied, the RTC clock, the dividers the
// model raised written back, and the slots of the widgets the designs share.
// A design builds its widgets with the parts, shows the paths the model gives
// and repaints its results; where its roads part from the common ones, its
// Roads say so.
class SystemClockPage : public ClockTreePage
{
    Q_OBJECT
public:
    // When the RTC clock follows a crystal taken from its entry on the way (typed without Enter).
    enum class RtcFollowsTakenCrystal {
        Never,
        // In the entry checks before a recalculation.
        InRecalculation,
        // Also before a search and on a new system-clock source.
        Always,
    };

    // A frequency box on the AHB clock: m_to<stem>_lineEdit with the caption m_to<stem>_Label.
    struct AhbBox {
        const char* stem;
        const char* caption;
    };
    // The boxes of the clocks the buses hand out, with their captions, and the peripheral lists.
    struct BusOutputs {
        bool i2sBox = true;
        QVector<AhbBox> ahbBoxes;       // the boxes between systick and apb1, top to bottom
        QStringList peripheralLists[4]; // apb1 peripheral, apb1 tmr, apb2 peripheral, apb2 tmr
        int listSpacings[4] = {4, 4, 4, 4};
        bool adcBox = false; // the ADC clock's box, between the APB1 and APB2 boxes
    };

    // Where the roads of a design part from the common ones; the defaults are the common roads.
    struct Roads {
        // The sheets of the system-clock entry: once a wanted clock is applied, when the PLL becomes the
        // source, and when another source does (the entry then only shows the result).
        const char* wantedClockApplied = PageStyle::Applied;
        const char* sclkEntryFromPll = PageStyle::Applied;
        const char* sclkEntryOtherSource = PageStyle::White;
        // A change of the RTC repaints the results.
        bool resultsFollowRtc = false;
        // The RTC clock from the crystal is the model's crystal divided, not the entry's.
        bool rtcFromHeldCrystal = false;
        // The consumers of the crystal (directly or through the PLL) for which the checks before a
        // recalculation take the crystal entry; the RTC's never counts.
        unsigned crystalCheckedFor = ~0u;
        RtcFollowsTakenCrystal rtcFollowsTakenCrystal = RtcFollowsTakenCrystal::Never;
        // A crystal taken before a PLL search shows its entry as applied at once.
        bool searchShowsTakenCrystal = false;
        // Switching the USB clock on searches the PLL also while the PLL gives the system clock
        // (the search may then move the system clock).
        bool usbOnSearchesBesideSystemClock = true;
        // The clock-output source of the USB clock, and the one the output takes while USB is off.
        int clockOutUsbSource = CLKOUT_USB;
        int clockOutWithoutUsb = CLKOUT_SCLK;
        // Radio buttons act on the check they gain only, not on the one they lose.
        bool radiosActWhenChecked = false;
        // The crystal divider is the PLL's input: a new one is searched like a new PLL input.
        bool crystalDividerFeedsPll = false;
        // A new system-clock source that needs no search (neither the PLL nor USB from it) recalculates
        // through the entry checks, and the PLL widgets take the model's parameters after them.
        bool unsearchedSourceChecksEntries = false;
        // A wanted system clock reaches the model only once the crystal its search needs is taken.
        bool wantedClockAfterCrystal = false;
        // Applying the crystal entry fails when its recalculation stops (the pending entries stop there).
        bool crystalEntryReportsRecalculation = false;
        // Enter in MS or NS shows the entry's state also when the crystal stopped the recalculation.
        bool pllEntryStateAfterCrystalError = false;
        // A reset or a design file's values recalculate every frequency even when an entry check refuses.
        bool refreshDespiteRefusedChecks = false;
        // The wanted system clock has no lower bound: the entry takes no sign, so zero passes (the search
        // takes the slowest PLL); a text that is no number is refused.
        bool wantedClockFromZero = false;
    };

protected:
    SystemClockPage(KV58MCUSERIALS MCUSerials, QWidget* parent, const Roads& roads);

    // What the design tells.
    virtual PllBlock& Pll() = 0;
    virtual const PllBlock& Pll() const = 0;
    // Enables the paths in use, greys the others.
    virtual void UI_Display() = 0;
    // Every result from the model.
    virtual void UpdateResultControls() = 0;
    // The RTC clock by its source, from the crystal entry (or the model's crystal, see Roads).
    void UpdateRTCParam();
    // The road after a radio of the system-clock switch toggled (both radios of a change signal).
    virtual void SystemClockSourceToggled(int source, bool checked);

    // The USB divider (when `dividerItems` is not empty), the USB source choice
    // (when `sourceChoice`), the USB switch and the USB clock text.
    void New_usb(const QStringList& dividerItems, bool sourceChoice, int usbClockPointSize);
    // The bus output boxes: i2s and systick, the AHB boxes, then APB1, its timers, APB2 and its timers,
    // each APB box followed by its peripheral list.
    void New_busOutputs(const BusOutputs& outputs);
    // The system clock's entry: its caption and the entry, with the crystal entry's validator.
    void New_sclkEntry(const QString& caption);
    // The same with the caption of the series' maximum ("sclk(200MHz max)").
    void New_sclkEntryWithMaximum();
    // The clock output with two dividers ("clockoutdiv1", /1 to /5, and "clockoutdiv2"), the label of
    // its frequency, its pin (`pins`: CLKOUTPIN values, "none" first) and its sources.
    void New_twoDividerClockOut(const QVector<ClockOutSource>& sources, const QVector<int>& pins);
    // The clock output with no divider or one ("clockoutdiv", when `divided`), the label of its
    // frequency, its pin (`pins`: CLKOUTPIN values, "none" first) and its sources.
    void New_oneDividerClockOut(const QVector<ClockOutSource>& sources, const QVector<int>& pins,
                                bool divided);

    // The settings of the clocks up to the buses, in the order of a design file: the low-speed clocks with
    // the RTC divider, the crystal with its divider and HICK's (each divider where the design has it), the
    // PLL, the system-clock switch and the bus dividers.
    QVector<PageSetting> SystemClockSettings(double defaultCrystal);
    // Source and switch of the I2SF5 clock; a source not offered reads as the first.
    QVector<PageSetting> I2sf5Settings(ClockSelector& selector);
    // The I2SF5 clock its box shows: "Actual value" for the external clock the page can't know.
    PeripheralClock I2sf5Clock(const KV58ClockPaths& paths) const;
    PageSetting UsbDividerSetting(const QVector<double>& dividers, double defaultDivider);
    PageSetting UsbSourceSetting();
    PageSetting UsbSwitchSetting();
    // clkout (the system clock on a new design), clkoutdiv1, clkoutdiv2 and clkoutpinselect (`pins`, a
    // pin the list does not offer reads as "none") of the clock output with two dividers.
    QVector<PageSetting> TwoDividerClockOutSettings(const QVector<int>& pins);
    // clkout (no clock on a new design), clkoutdiv (when `divided`) and clkoutpinselect (`pins`) of the
    // clock output with no divider or one.
    QVector<PageSetting> OneDividerClockOutSettings(const QVector<int>& pins, bool divided);

    // The PLL's defaults beyond its settings and the systick divider of 8.
    void SetOtherDefaults() override;
    void ValuesSet() override;
    void DesignFileRead() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;
    double LowestWantedClock() const override;

    // The paths in use as the model decides them from its settings. While the radio of the system-clock
    // switch that lost its check reports, the new source shows but the model takes it only when the
    // radio that gained the check reports: on that road the paths are those of the source shown.
    KV58ClockPaths Paths() const;
    SYSCLKSelect SystemClockSource() const;
    // The crystal entry is checked and taken before a recalculation: a consumer the design counts takes it.
    bool CrystalCheckedBeforeRecalculation(const KV58ClockPaths& paths) const;
    // USB takes the PLL, the system clock does not: a search aims the PLL at 48 MHz.
    bool UsbAloneTakesPll() const;

    // Display of the shared paths.
    // The oscillators, the RTC and the PLL in use or greyed, with the dividers the design has: the ERTC's
    // crystal divider, the crystal's and HICK's dividers before the system-clock switch and HICK's choice.
    void ShowSourcesInUse(const KV58ClockPaths& paths);
    // The clock output in use while it has a pin, with the USB and ADC sources where the design has them.
    void clkout_UI_Display(const KV58ClockPaths& paths);
    void usb_UI_Display(const KV58ClockPaths& paths);
    void adc_UI_Display(const KV58ClockPaths& paths);
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    // The search for the clock the system-clock source wants (the wanted system clock, or USB from the
    // PLL), every clock after it, the parameters found into the PLL widgets and the repaint.
    void UpdateParam_From_ResultCLK();
    // The setting of `element` into the model, then the recalculation.
    void StoreAndRecalculate(const QString& element);
    // The source of a clock output chosen (`element` its setting), or the radio that lost the choice.
    void ClockOutSourceEdited(const QString& element, bool checked);
    // A new pin of a clock output (`element` its setting): the paths, then the recalculation.
    void ClockOutPinEdited(const QString& element);
    // A new source of a peripheral's clock selector (`element` its setting), or the selector's source
    // taken again after its switch: the source into the model, the paths, then the recalculation.
    void ClockSelectorEdited(const QString& element);

    // Result display shared by the designs.
    // The result rows of the system clock and of the bus output boxes.
    QVector<ResultRow> BusOutputRows() const;
    // The result boxes, the APB dividers the model raised, the USB clock and its divider, the PLL
    // output and the RTC clock. The lists of the dividers may run their slots on the way: the paths
    // in use after them are returned for the results the design shows next.
    KV58ClockPaths ShowResults(const QVector<double>& usbDividers);
    void UpdateAPBControls();
    // The RTC clock from the model's crystal, while the crystal feeds the RTC and its entry holds a
    // crystal the check takes.
    void ShowRtcClock(const KV58ClockPaths& paths);
    // The USB clock, green at 48 MHz.
    void ShowUsbClock();
    void ShowClockOutput(const KV58ClockPaths& paths, const ClockOutClocks& clocks);
    // The hard limits of the bus clocks, then of the PLL output while it is shown.
    QVector<HardLimit> BusAndPllLimits() const;
    // The warning (`text`) of an ADC clock that is switched on above 28 MHz.
    LimitWarning AdcWarning(const char* text) const;

    const Roads m_roads;
    // The source the system-clock switch shows while the model still holds the one before; -1 otherwise.
    int m_shownSource = -1;
    // The RTC clock was worked out once (an RTC edit, an applied crystal, a design file read): the RTC
    // box no longer shows the 40 it was built with. Until then a reset leaves the box alone.
    bool m_rtcClockWorkedOut = false;
    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    SystemClockSwitch m_sclk;
    BusDividers m_bus;
    HickClock m_hick;
    // The clock output the system clock and the USB clock reach.
    ClockOutputPart m_clockout;
    // The ADC clock with its switch, on the designs that have one.
    AdcClock m_adc;
    QLineEdit* m_toi2s_lineEdit = nullptr; // null on a design without it
    QLineEdit* m_tosystick_lineEdit = nullptr;
    QVector<QLineEdit*> m_ahbClockBoxes; // the boxes that show the AHB clock
    QLineEdit* m_toapb1peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb1tmr_lineEdit = nullptr;
    QLineEdit* m_toapb2peripheral_lineEdit = nullptr;
    QLineEdit* m_toapb2tmr_lineEdit = nullptr;
    QVector<ResultRow> m_resultBoxes;
    // The USB widgets; null on a design without them (the divider also on a design with another one).
    QLabel* m_usbdiv_Label = nullptr;
    CustomComboBox1* m_usbdiv_ComboBox = nullptr;
    CustomComboBox1* m_tousbswitch_ComboBox = nullptr;
    QLabel* m_usbclock_Label = nullptr;
    QLabel* m_hicktousb_Label = nullptr;
    QRadioButton* m_tousb_pll_RadioButton = nullptr;
    QRadioButton* m_tousb_hick_RadioButton = nullptr;

public slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void rtcdiv_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hextbypass_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void hextdiv_ComboBox_currentIndexChanged(int index);
    void pllhextdiv_RadioButton_checkSlot(bool checked);
    void pllrcs_RadioButton_checkSlot(bool checked);
    void pllmode_ComboBox_currentIndexChanged(int index);
    void pllmult_ComboBox_currentIndexChanged(int index);
    void pllms_LineEdit_returnPressed();
    void pllms_LineEdit_textChanged(const QString& text);
    void pllns_LineEdit_returnPressed();
    void pllns_LineEdit_textChanged(const QString& text);
    void pllfr_ComboBox_currentIndexChanged(int index);
    void pllfp_ComboBox_currentIndexChanged(int index);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
    void sclkselecthext_RadioButton_checkSlot(bool checked);
    void sclkselectpll_RadioButton_checkSlot(bool checked);
    void sclkselecthick_RadioButton_checkSlot(bool checked);
    void ahbdiv_ComboBox_currentIndexChanged(int index);
    void apb1div_ComboBox_currentIndexChanged(int index);
    void apb2div_ComboBox_currentIndexChanged(int index);
    void apb3div_ComboBox_currentIndexChanged(int index);
    void hickdiv_ComboBox_currentIndexChanged(int index);
    void hicktosclk_RadioButton_checkSlot(bool checked);
    void usbdiv_ComboBox_currentIndexChanged(int index);
    void pllfu_ComboBox_currentIndexChanged(int index);
    void usbswitch_ComboBox_currentIndexChanged(int index);
    void hicktousb_RadioButton_checkSlot(bool checked);
    void clkout_RadioButton_checkSlot(bool checked);
    void clockoutdiv_ComboBox_currentIndexChanged(int index);
    void clockoutdiv1_ComboBox_currentIndexChanged(int index);
    void clockoutdiv2_ComboBox_currentIndexChanged(int index);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);
    void toadcswitch_ComboBox_currentIndexChanged(int index);
    void toadcdiv_ComboBox_currentIndexChanged(int index);
    void canclocksel_RadioButton_checkSlot(bool checked);
    void canswitch_ComboBox_currentIndexChanged(int index);
    void i2sf5clocksel_RadioButton_checkSlot(bool checked);
    void i2sf5switch_ComboBox_currentIndexChanged(int index);

private:
    // The items of a clock output's pin list: "none", then the pins' names.
    static QStringList ClockOutPinItems(const QVector<int>& pins);

    void Show_usbdiv(bool on);
    void Show_hicktousb(bool on);
    void ShowClockOutFromUsb(const KV58ClockPaths& paths, bool on);
    // Without the ADC clock the clock output can't take it: it falls back to no clock.
    void ShowClockOutFromAdc(const KV58ClockPaths& paths, bool on);
    // The USB divider the model holds.
    void ShowUsbDivider(const QVector<double>& dividers);

    // The crystal entry into the model, in the checks before a recalculation (`inRecalculation`) or on
    // the way to a search or a new system-clock source; false after its error box.
    bool TakeCrystal(bool inRecalculation);
    // The crystal into the model when it feeds the PLL; false after its error box.
    bool CrystalPreCheck();
    void SearchForUsbClock();
    // The crystal pre-check, then the USB search and the repaint.
    void ReSolveForUsbClock();
    // A new PLL input: the search for the wanted system clock, or, when that
    // entry is out of range, a recalculation with the PLL kept (see Roads).
    void ReSolveAfterPllInputChange();
    // A PLL parameter chosen in its list: the model takes it even when a bad
    // crystal entry stops the recalculation.
    void TakePllParameter(const QString& element);
    // A divider of the USB clock (USB or FU, `element` its setting): the USB search while USB alone
    // takes the PLL, a recalculation otherwise.
    void UsbDividerChanged(const QString& element);
    // What became of the crystal entry on its Enter.
    enum class CrystalEntry {
        Applied,
        OutOfRange, // its error box was shown
        // A check refused the recalculation (a PLL entry out of range, an adjustment declined): the entry
        // stays pending, and the model and every result keep the crystal before.
        Refused,
    };
    CrystalEntry ApplyHextEntry();
    // The RTC clock after the RTC took the crystal: from its entry, or from the model's crystal when the
    // entry's recalculation was refused.
    void UpdateRtcAfterCrystal(CrystalEntry entry);
    bool ApplyWantedSystemClock();
    // Enter in the MS (`ms`) or NS entry: its range, then the recalculation that takes it into the model.
    void ApplyPllEntry(bool ms);
};
