/*
 * Builds and runs the clock-tree page shared by the series that have a FlexiblePll and two clock
 * outputs, on top of the shared SystemClockPage logic. The constructor fixes the design flags, the
 * route options and the PLL defaults before BuildPage makes the widgets. Settings and
 * ClockOutSettings tie each widget to a getter and setter of the KV58ConfigCLK model and to the
 * slot that edits it. UI_Display enables or greys out the parts in use. UpdateResultControls
 * writes the frequencies, the usage notes for a system clock above 240 MHz, and the text of both
 * clock outputs. The slots pass a setting name to shared store-and-recalculate helpers, so each
 * name they pass must equal the one in ClockOutSettings.
 */
#include "TwoClockOutPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QCoreApplication>
#include <QLabel>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
// Above this system clock the device runs only under the limits the page notes.
const double kUsageLimitMHz = 240.0;

// The three usage notes, shown or hidden together by UpdateResultControls; the first is their
// caption. They are only marked for translation here and are translated through SeriesText in
// New_usageNotes.
const char* const kUsageNotes[3] = {
    QT_TRANSLATE_NOOP("TwoClockOutPage", "Useage limited:"),
    QT_TRANSLATE_NOOP("TwoClockOutPage", "Temperature range - 40~85 degree. "),
    QT_TRANSLATE_NOOP("TwoClockOutPage", "VDD must over 3.0V. ")};
// Offered by the PLL when an NS entry breaks the quoted range. For example, an 8 MHz PLL input
// with MS 1 and NS 144 gives 8 * 144 / 1 = 1152 MHz, which lies inside it.
const char* const kNsQuestion = QT_TRANSLATE_NOOP(
    "TwoClockOutPage", "pll_ns input error, is it adjusted automatically?\n\nThe following condition "
                       "must be met: \n500MHz <= pll_input * pll_ns / pll_ms <= 1200MHz");

// Options handed to the constructor of m_pll. Every series of this design shares the same PLL
// defaults and NS question, whereas UsbLessPllPage takes NS and the divider from each series.
FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    options.defaultMs = 1;
    options.defaultNs = 144;
    options.defaultDivider = 4;
    options.nsQuestion = kNsQuestion;
    options.outputLabelPointSize = 10;
    return options;
}

// Sources of the first clock output, in radio order, each a model value with two texts.
// ClockOut1Value has a case for each of these four values. The static list is built on the first
// call, and every caller then gets a reference to it.
const QVector<ClockOutSource>& ClockOut1Sources()
{
    static const QVector<ClockOutSource> sources = {{CLKOUT1_HICK, "hick", "hick"},
                                                    {CLKOUT1_LEXT, "lext", "lext"},
                                                    {CLKOUT1_HEXT, "hext", "hext"},
                                                    {CLKOUT1_PLL, "pll", "pll"}};
    return sources;
}

// Sources of the second clock output. ClockOut2Value gives a frequency for each of them except
// CLKOUT2_ADCCLK, which falls to its default case and shows no text.
const QVector<ClockOutSource>& ClockOut2Sources()
{
    static const QVector<ClockOutSource> sources = {
        {CLKOUT2_SCLK, "sclk", "sclk"}, {CLKOUT2_HEXT, "hext", "hext"}, {CLKOUT2_PLL, "pll", "pll"},
        {CLKOUT2_USB, "usb", "usb"},    {CLKOUT2_HICK, "hick", "hick"}, {CLKOUT2_ADCCLK, "adcclk", "adcclk"},
        {CLKOUT2_LICK, "lick", "lick"}, {CLKOUT2_LEXT, "lext", "lext"}};
    return sources;
}

// Peripheral names for the four peripheralLists slots of BusOutputs, copied in this order by
// New_toperipheral; both series of this design use the same lists.
const QStringList kPeripheralLists[4] = {
    {"SPI2", "SPI3", "USART2", "USART3", "UART4", "UART5", "UART7", "UART8", "I2C1", "I2C2", "I2C3", "CAN1",
     "CAN2", "DAC"},
    {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"},
    {"SPI1", "SPI4", "USART1", "USART6", "SCFG"},
    {"TMR1", "TMR8", "TMR9", "TMR10", "TMR11", "TMR20"}};

// Route options this design passes to SystemClockPage; any field not set here keeps the default it
// has in Roads.
SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    roads.resultsFollowRtc = true;
    roads.clockOutUsbSource = CLKOUT2_USB;
    roads.clockOutWithoutUsb = CLKOUT2_SCLK;
    roads.crystalEntryReportsRecalculation = true;
    roads.pllEntryStateAfterCrystalError = true;
    return roads;
}
} // namespace

// m_design must be set before BuildPage runs, because New_toperipheral reads emacClock while the
// widgets are made; m_pll is also built from PllOptions before that.
TwoClockOutPage::TwoClockOutPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, DesignRoads()), m_design(design), m_pll(PllOptions())
{
    BuildPage();
}

// Thirteen USB dividers from 1.0 to 7.0 in half steps. One list feeds the USB combo, its setting,
// which defaults to 6.0, and ShowResults, so the indices of all three agree.
const QVector<double>& TwoClockOutPage::UsbDividers()
{
    static const QVector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0};
    return values;
}

// The lookup context is the series name with PLL appended, so texts are found under a series
// page's class name. The QByteArray is kept in a local so that its data stays valid during the
// translate call.
QString TwoClockOutPage::SeriesText(const char* sourceText) const
{
    // While the page is built its class is still this design's, not the series'.
    const QByteArray context = (KV58SeriesName(Traits().series) + "PLL").toLatin1();
    return QCoreApplication::translate(context.constData(), sourceText);
}

// ---- Widgets -------------------------------------------------------------------

void TwoClockOutPage::NewAllControl()
{
    // Widgets are made in this order, and m_resultBoxes is taken last, once New_toperipheral and
    // the bus factors have created the boxes it collects.
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_lowSpeed.BuildRtcDivider(*this);
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_pll.Build(*this);
    m_sclk.BuildSwitch(*this);
    // Both APB captions give the APB1 limit.
    m_bus.BuildWithLimits(*this, Traits().apb1Max, Traits().apb1Max);
    New_usb(PageKit::ValueItems("  /", UsbDividers()), true, 10);
    m_hick.BuildToSclk(*this);
    m_hick.Build(*this, Traits().hickMHz);
    New_clockouts();
    // The caption carries the trait's maximum; a sysclkMax of 240, for example, gives "sclk(4 -
    // 240 MHz)".
    New_sclkEntry("sclk(4 - " + QString::number(Traits().sysclkMax) + " MHz)");
    New_usageNotes();
    New_toperipheral();
    m_bus.BuildFactors(*this);
    m_resultBoxes = BusOutputRows();
}

void TwoClockOutPage::New_clockouts()
{
    // Both outputs take their first divider from Range(1, 5) and their second from the AHB
    // dividers, the same lists ClockOutSettings uses. The first output may go to PA8 or PE4, the
    // second only to PC9.
    const QVector<int> firstDividers = PageKit::Range(1, 5);
    m_clockout1.NewDivider(*this, "m_clockout1div1", "clockout1div1", firstDividers);
    m_clockout1.NewDivider(*this, "m_clockout1div2", "clockout1div2", PageKit::AhbDividers());
    m_clockout1.NewValueLabel(*this, "m_clockout1", 10);
    m_clockout1.NewPin(*this, "m_clockout1", {"none", "PA8", "PE4"});
    m_clockout.NewDivider(*this, "m_clockout2div1", "clockout2div1", firstDividers);
    m_clockout.NewDivider(*this, "m_clockout2div2", "clockout2div2", PageKit::AhbDividers());
    m_clockout.NewValueLabel(*this, "m_clockout2", 10);
    m_clockout.NewPin(*this, "m_clockout2", {"none", "PC9"});
    m_clockout1.NewSources(*this, "m_clockout1", ClockOut1Sources(), "clkout1");
    m_clockout.NewSources(*this, "m_clockout2", ClockOut2Sources(), "clkout2");
}

void TwoClockOutPage::New_usageNotes()
{
    // The three labels are made in kUsageNotes order and kept in m_sclkWarning_QLabel for
    // UpdateResultControls. Only the first, the caption, gets 75 in place of 0 as its last
    // argument.
    const char* const names[3] = {"m_sclkWarning1_QLabel", "m_sclkWarning2_QLabel", "m_sclkWarning3_QLabel"};
    for (int i = 0; i < 3; ++i)
        m_sclkWarning_QLabel[i] = NewLabel(names[i], SeriesText(kUsageNotes[i]), 10, i == 0 ? 75 : 0);
}

void TwoClockOutPage::New_toperipheral()
{
    // AHB boxes in display order: six fixed ones, then emac only when the design asks for it, then
    // adc, which is always last. This gives KV58F774 eight boxes and KV58F766 seven.
    BusOutputs outputs;
    outputs.ahbBoxes = {{"sido", "sdio (MHz)"}, {"dma", "dma (MHz)"}, {"xmc", "xmc (MHz)"},
                        {"gpio", "gpio (MHz)"}, {"dvp", "dvp (MHz)"}, {"qspi", "qspi (MHz)"}};
    if (m_design.emacClock)
        outputs.ahbBoxes.append(AhbBox{"emac", "emac (MHz)"});
    outputs.ahbBoxes.append(AhbBox{"adc", "adc (MHz)"});
    for (int i = 0; i < 4; ++i)
        outputs.peripheralLists[i] = kPeripheralLists[i];
    New_busOutputs(outputs);
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> TwoClockOutPage::Settings()
{
    // Order of the list: the shared system-clock settings with an 8 MHz crystal default, then the
    // USB divider defaulting to 6.0, the USB source and switch, HICK to the system clock, and last
    // the clock outputs.
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = SystemClockSettings(kDefaultCrystal);
    settings += {UsbDividerSetting(UsbDividers(), 6.0), UsbSourceSetting(), UsbSwitchSetting(),
                 m_hick.ToSclkSetting(*m)};
    return settings + ClockOutSettings();
}

// The source, the two dividers and the pin of the first clock output, then of the second.
QVector<PageSetting> TwoClockOutPage::ClockOutSettings()
{
    using namespace PageSettings;
    // Each entry ties a widget to a model getter and setter and to the slot that edits it. A new
    // design starts with HICK on output 1 and the system clock on output 2, with both dividers at
    // 1 and no pin.
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
        m_clockout1
            .SourceSetting(
                "clkout1", CLKOUT1_HICK, [m] { return int(m->Get_CLKOUT1()); },
                [m](int v) { m->Set_CLKOUT1(v); })
            .EditedBy(&TwoClockOutPage::clkout1_RadioButton_checkSlot),
        Combo(
            "clkout1div1", m_clockout1.Divider(0), PageKit::Range(1, 5), 1, 0,
            [m] { return m->Get_CLKOUT1_Div1(); }, [m](int v) { m->Set_CLKOUT1_Div1(v); })
            .EditedBy(&TwoClockOutPage::clockout1div1_ComboBox_currentIndexChanged),
        Combo(
            "clkout1div2", m_clockout1.Divider(1), PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT1_Div2(); }, [m](int v) { m->Set_CLKOUT1_Div2(v); })
            .EditedBy(&TwoClockOutPage::clockout1div2_ComboBox_currentIndexChanged),
        Combo(
            "clkout1pinselect", m_clockout1.Pin(), {CLKOUT1PIN_NONE, CLKOUT1PIN_PA8, CLKOUT1PIN_PE4},
            CLKOUT1PIN_NONE, 0, [m] { return int(m->Get_CLKOUT1_PinSelect()); },
            [m](int v) { m->Set_CLKOUT1_PinSelect(v); })
            .EditedBy(&TwoClockOutPage::clockout1PinSelectComboBox_currentIndexChanged),
        m_clockout
            .SourceSetting(
                "clkout2", CLKOUT2_SCLK, [m] { return int(m->Get_CLKOUT2()); },
                [m](int v) { m->Set_CLKOUT2(v); })
            .EditedBy(&TwoClockOutPage::clkout2_RadioButton_checkSlot),
        Combo(
            "clkout2div1", m_clockout.Divider(0), PageKit::Range(1, 5), 1, 0,
            [m] { return m->Get_CLKOUT2_Div1(); }, [m](int v) { m->Set_CLKOUT2_Div1(v); })
            .EditedBy(&TwoClockOutPage::clockout2div1_ComboBox_currentIndexChanged),
        Combo(
            "clkout2div2", m_clockout.Divider(1), PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT2_Div2(); }, [m](int v) { m->Set_CLKOUT2_Div2(v); })
            .EditedBy(&TwoClockOutPage::clockout2div2_ComboBox_currentIndexChanged),
        Combo(
            "clkout2pinselect", m_clockout.Pin(), {CLKOUT2PIN_NONE, CLKOUT2PIN_PC9}, CLKOUT2PIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT2_PinSelect()); }, [m](int v) { m->Set_CLKOUT2_PinSelect(v); })
            .EditedBy(&TwoClockOutPage::clockout2PinSelectComboBox_currentIndexChanged),
    };
}

// ---- Display of the paths in use ----------------------------------------------

void TwoClockOutPage::UI_Display()
{
    // Paths are computed once from the model and used by every step. The first output is enabled
    // here from its own flag, while clkout_UI_Display handles the second, m_clockout.
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    m_clockout1.SetEnabled(paths.ClockOutput1On());
    clkout_UI_Display(paths);
    usb_UI_Display(paths);
}

// ---- Checks and results ---------------------------------------------------------

bool TwoClockOutPage::PassPageLimitChecks()
{
    // Only the bus and PLL limits and the USB warning are checked; the clock outputs get no limit
    // check on this page.
    return PassLimitChecks(BusAndPllLimits(), {UsbWarning()});
}

void TwoClockOutPage::UpdateResultControls()
{
    // ShowResults fills the shared boxes using the USB divider list and returns the paths that the
    // clock outputs below use.
    const KV58ClockPaths paths = ShowResults(UsbDividers());
    // For example, a system clock of 288 MHz is above kUsageLimitMHz, so all three notes are
    // shown; below the limit, all three are hidden.
    const bool usageLimited = PageKit::AboveLimit(m_KV58ClockConf->Get_SYSCLKValue(), kUsageLimitMHz);
    for (QLabel* note : m_sclkWarning_QLabel)
        PageKit::SetShownWithHolder(note, usageLimited);
    // Each Show call gets its output's on-flag (ClockOutput1On for the first, ClockOutputOn for
    // the second) and a function that gives the text for a source.
    m_clockout1.Show(paths.ClockOutput1On(), [&](int source) { return ClockOut1Value(paths, source); });
    m_clockout.Show(paths.ClockOutputOn(), [&](int source) { return ClockOut2Value(paths, source); });
}

ClockOutText TwoClockOutPage::ClockOut1Value(const KV58ClockPaths& paths, int source) const
{
    // The divider is the product of both combos, computed in double: dividers of 3 and 4 give 12.
    // LEXT is shown in kHz and the others in MHz. HICK comes from the paths through HickAtOutput,
    // while the other sources are read from the model.
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double divider = double(model->Get_CLKOUT1_Div1()) * model->Get_CLKOUT1_Div2();
    switch (source) {
    case CLKOUT1_LEXT:
        return ClockOutputPart::Frequency(model->Get_Lext_Input_Value(), "kHz", divider);
    case CLKOUT1_HICK:
        return ClockOutputPart::Frequency(paths.HickAtOutput(), "MHz", divider);
    case CLKOUT1_HEXT:
        return ClockOutputPart::Frequency(model->Get_Hext_Input_Value(), "MHz", divider);
    case CLKOUT1_PLL:
        return ClockOutputPart::Frequency(model->Get_PLLCLKValue(), "MHz", divider);
    default:
        // A value outside ClockOut1Sources shows no text.
        return {};
    }
}

ClockOutText TwoClockOutPage::ClockOut2Value(const KV58ClockPaths& paths, int source) const
{
    // This follows the scheme of ClockOut1Value: LICK and LEXT are in kHz, the rest in MHz, and
    // each is passed with the product of the output's two dividers.
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double divider = double(model->Get_CLKOUT2_Div1()) * model->Get_CLKOUT2_Div2();
    switch (source) {
    case CLKOUT2_LICK:
        return ClockOutputPart::Frequency(model->Get_Lick_Input_Value(), "kHz", divider);
    case CLKOUT2_LEXT:
        return ClockOutputPart::Frequency(model->Get_Lext_Input_Value(), "kHz", divider);
    case CLKOUT2_HICK:
        return ClockOutputPart::Frequency(paths.HickAtOutput(), "MHz", divider);
    case CLKOUT2_HEXT:
        return ClockOutputPart::Frequency(model->Get_Hext_Input_Value(), "MHz", divider);
    case CLKOUT2_SCLK:
        return ClockOutputPart::Frequency(model->Get_SYSCLKValue(), "MHz", divider);
    case CLKOUT2_USB:
        return ClockOutputPart::Frequency(model->Get_USBCLKValue(), "MHz", divider);
    case CLKOUT2_PLL:
        return ClockOutputPart::Frequency(model->Get_PLLCLKValue(), "MHz", divider);
    default: // the ADC clock has no frequency on this tree
        return {};
    }
}

// ---- Slots -------------------------------------------------------------------------

void TwoClockOutPage::clkout1_RadioButton_checkSlot(bool checked)
{
    // Passes the checked flag on under the name clkout1, which must match the source setting in
    // ClockOutSettings.
    ClockOutSourceEdited("clkout1", checked);
}

void TwoClockOutPage::clkout2_RadioButton_checkSlot(bool checked)
{
    ClockOutSourceEdited("clkout2", checked);
}

void TwoClockOutPage::clockout1div1_ComboBox_currentIndexChanged(int)
{
    // The index is unused, because the setting named here is the one bound to this combo; storing
    // it is followed by a recalculation.
    StoreAndRecalculate("clkout1div1");
}

void TwoClockOutPage::clockout1div2_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("clkout1div2");
}

void TwoClockOutPage::clockout1PinSelectComboBox_currentIndexChanged(int)
{
    // A pin change goes through ClockOutPinEdited rather than StoreAndRecalculate, so it has its
    // own handling.
    ClockOutPinEdited("clkout1pinselect");
}

void TwoClockOutPage::clockout2div1_ComboBox_currentIndexChanged(int)
{
    // The same as the first output's divider, under the setting name of the second output.
    StoreAndRecalculate("clkout2div1");
}

void TwoClockOutPage::clockout2div2_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("clkout2div2");
}

void TwoClockOutPage::clockout2PinSelectComboBox_currentIndexChanged(int)
{
    // The pin of the second output, under the setting name from ClockOutSettings.
    ClockOutPinEdited("clkout2pinselect");
}
