#pragma once

#include "ClockOutputPart.h"
#include "ClockTreePage.h"
#include "CrystalInput.h"
#include "LowSpeedClocks.h"
#include "ResultRows.h"

#include <QStringList>
#include <QVector>

class CustomComboBox1;
class PllBlock;
class QLabel;
class QLineEdit;
class QRadioButton;

// The base of the page designs whose system clock is switched between the
// crystal, the PLL and HICK, and whose PLL may also feed the USB clock: the
// low-speed clocks and the crystal, the system-clock switch with the entry of
// a wanted system clock, the bus dividers, the USB clock and the HICK paths.
// Here are the roads the designs share: the recalculation after an edit (the
// entries in use checked first), the PLL searched for a wanted system clock or
// for a 48 MHz USB clock with the whole chain recalculated after it, the crystal
// and the wanted system clock applied, the RTC clock, the dividers the model
// raised written back, and the slots of these widgets. The design says which
// paths are in use, shows them and repaints its results.
class SystemClockPage : public ClockTreePage
{
    Q_OBJECT
protected:
    // `wantedClockApplied`: the style of the system-clock entry once a wanted clock is applied.
    SystemClockPage(KV58MCUSERIALS MCUSerials, QWidget* parent, const char* wantedClockApplied);

    // What the design tells.
    virtual PllBlock& Pll() = 0;
    virtual bool PllFromHext() const = 0;
    virtual bool PllUsed() const = 0;
    // The crystal entry is checked and taken before every recalculation.
    virtual bool CrystalCheckedBeforeRecalculation() const = 0;
    // The divider between the crystal and the RTC clock.
    virtual double RtcCrystalDivider() const = 0;
    // A result depends on the RTC: a change of the RTC repaints the results.
    virtual bool ResultsFollowRtc() const { return false; }
    // Switching the USB clock on searches the PLL for 48 MHz.
    virtual bool UsbSwitchOnSearchesPll() const { return UsbSourceIsPll(); }
    // Enables the paths in use, greys the others.
    virtual void UI_Display() = 0;
    // Every result from the model.
    virtual void UpdateResultControls() = 0;
    // What the tree adds to the model's frequencies at the clock output.
    virtual ClockOutClocks ClockOutputClocks() const = 0;

    // The widgets every such design builds the same way.
    void New_sclkselect();
    void New_hick();
    // The USB divider with the dividers' items, the USB source choice (when
    // `sourceChoice`), the USB switch and the USB clock text, then the HICK
    // choices into the system clock (when `sourceChoice`).
    void New_usb(const QStringList& dividerItems, bool sourceChoice, int usbClockPointSize);

    // The settings of the system-clock source and the bus dividers, in this order.
    QVector<PageSetting> SystemClockSettings();
    PageSetting UsbSourceSetting();
    PageSetting UsbSwitchSetting();
    PageSetting HickToSclkSetting();

    void ValuesSet() override;
    void RefreshAll() override;
    void ConnectOthers() override;
    bool ApplyPendingEntries() override;

    // Conditions read from the widgets.
    bool UsbOn() const;
    bool UsbSourceIsPll() const;
    bool UsbFromPll() const;
    bool ClockOutOn() const;

    // Display of the shared paths.
    void Show_hick(bool on);
    void Show_hicktosclk(bool on);
    void Show_hicktousb(bool on);
    void ShowSclkEntryState();

    // Checks and recalculation.
    bool TextBox_Input_Valid_Check();
    bool CrystalPreCheck();
    // Recomputes every frequency and repaints; false when an entry check stopped it.
    bool UpdateCalculateResult();
    void UpdateParam_From_ResultCLK();
    void SearchForUsbClock();
    // The crystal pre-check, then the USB search and the repaint.
    void ReSolveForUsbClock();
    // A new PLL input: the search for the wanted system clock, or, when that
    // entry is out of range, a recalculation with the PLL kept.
    void ReSolveAfterPllInputChange();
    void UpdateRTCParam();
    bool ApplyHextEntry();
    bool ApplyWantedSystemClock();

    // Result display shared by the designs: the result boxes, the APB dividers the
    // model raised, the USB clock and divider, the PLL output, the RTC clock and the clock output.
    void ShowResults(const QVector<double>& usbDividers);
    void UpdateAPBControls();
    void ShowRtcClock();
    // The USB clock (green at 48 MHz) and the USB divider the model holds.
    void ShowUsbClock(const QVector<double>& dividers);
    void Update_CLKOUT_Result();

    // The hard limits of the system clock and the two APB clocks, and the USB clock's warning.
    QVector<HardLimit> BusLimits() const;
    LimitWarning UsbWarning() const;

    LowSpeedClocks m_lowSpeed;
    CrystalInput m_crystal;
    ClockOutputPart m_clockout;
    QVector<ResultRow> m_resultBoxes;
    QRadioButton* m_sclkselect_hext_RadioButton = nullptr;
    QRadioButton* m_sclkselect_pll_RadioButton = nullptr;
    QRadioButton* m_sclkselect_hick_RadioButton = nullptr;
    CustomComboBox1* m_ahbdiv_ComboBox = nullptr;
    CustomComboBox1* m_apb1div_ComboBox = nullptr;
    CustomComboBox1* m_apb2div_ComboBox = nullptr;
    QLineEdit* m_toapb1tmr_mul = nullptr;
    QLineEdit* m_toapb2tmr_mul = nullptr;
    QLabel* m_usbdiv_Label = nullptr;
    CustomComboBox1* m_usbdiv_ComboBox = nullptr;
    CustomComboBox1* m_tousbswitch_ComboBox = nullptr;
    QLabel* m_usbclock_Label = nullptr;
    // The choices of the USB source and of HICK into the system clock; null without them.
    QLabel* m_hicktousb_Label = nullptr;
    QRadioButton* m_tousb_pll_RadioButton = nullptr;
    QRadioButton* m_tousb_hick_RadioButton = nullptr;
    QLabel* m_hicktosclk_Label = nullptr;
    QRadioButton* m_hicktosclk_div6_RadioButton = nullptr;
    QRadioButton* m_hicktosclk_RadioButton = nullptr;
    QLabel* m_hick_Label = nullptr;
    QLineEdit* m_hick_lineEdit = nullptr;
    CustomComboBox1* m_clockoutpin_ComboBox = nullptr;

public slots:
    void rtcsel_RadioButton_checkSlot(bool checked);
    void rtcswitch_ComboBox_currentIndexChanged(int index);
    void lextbypass_ComboBox_currentIndexChanged(int index);
    void hextbypass_ComboBox_currentIndexChanged(int index);
    void hext_LineEdit_returnPressed();
    void hext_LineEdit_textChanged(const QString& text);
    void sclk_LineEdit_returnPressed();
    void sclk_LineEdit_textChanged(const QString& text);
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
    void clkout_RadioButton_checkSlot(bool checked);
    void clockoutPinSelectComboBox_currentIndexChanged(int index);

private:
    const char* const m_wantedClockApplied;
};
