/*
 * Lays out and drives a SystemClockPage whose series are told apart by a small Design; the F781,
 * F782 and F783 pages are built on it. NewAllControl creates the widget blocks in drawing order,
 * then the bus outputs and the CAN and I2SF5 selectors. Settings binds those widgets to keys of
 * the KV58ConfigCLK model, reaching the three CAN clocks through the member pointers in kCanFields
 * so one loop serves all three. UI_Display marks the paths in use, and UpdateResultControls
 * repaints every value from the model. The CAN slots store their key and then hand the edit to
 * ClockSelectorEdited.
 */
#include "F78xPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QLabel>
#include <QLineEdit>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
const int kDefaultFu = 16;
// QT_TRANSLATE_NOOP only marks the text for translation; FlexiblePll receives the untranslated
// string through its options.
const char* const kNsQuestion = QT_TRANSLATE_NOOP(
    "F78xPllPage", "pll_ns input error, is it adjusted automatically?\n\nThe following condition "
                   "must be met: \n500MHz <= pll_input * pll_ns / pll_ms <= 1200MHz");

// Built once on first call; NewAllControl and Settings both take this one list, so the pin widget
// and the pin setting offer the same values.
const QVector<int>& ClockOutPins()
{
    static const QVector<int> values = {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9,
                                        CLKOUTPIN_PB13, CLKOUTPIN_PC9, CLKOUTPIN_PE4};
    return values;
}

// The model's fields of one CAN clock.
struct CanFields {
    // Pointers to members let one loop index n reach the getter and setter of CAN n+1 on any
    // KV58ConfigCLK.
    CAN_CLOCK_SOURCE (KV58ConfigCLK::*source)() const;
    void (KV58ConfigCLK::*setSource)(CAN_CLOCK_SOURCE);
    bool (KV58ConfigCLK::*on)() const;
    void (KV58ConfigCLK::*setOn)(bool);
};
// Index n holds the fields of CAN n+1, matching m_can[n], sourceSlots[n] and switchSlots[n];
// CanClockOf reads the source through it too.
const CanFields kCanFields[3] = {
    {&KV58ConfigCLK::Get_can1_Clock_Source, &KV58ConfigCLK::Set_can1_Clock_Source,
     &KV58ConfigCLK::Get_CAN1_Switch, &KV58ConfigCLK::Set_CAN1_Switch},
    {&KV58ConfigCLK::Get_can2_Clock_Source, &KV58ConfigCLK::Set_can2_Clock_Source,
     &KV58ConfigCLK::Get_CAN2_Switch, &KV58ConfigCLK::Set_CAN2_Switch},
    {&KV58ConfigCLK::Get_can3_Clock_Source, &KV58ConfigCLK::Set_can3_Clock_Source,
     &KV58ConfigCLK::Get_CAN3_Switch, &KV58ConfigCLK::Set_CAN3_Switch},
};

// With an 8 MHz PLL input, the defaults MS 1 and NS 144 give 8 × 144 / 1 = 1152 MHz, inside the
// 500 to 1200 MHz band that kNsQuestion names.
FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    options.divider = FlexiblePll::OutputDivider::FP;
    options.defaultMs = 1;
    options.defaultNs = 144;
    options.defaultDivider = 6;
    options.nsQuestion = kNsQuestion;
    options.outputLabelPointSize = 10;
    options.colourOutput = false;
    return options;
}

// These go to the SystemClockPage constructor, which runs before m_design or m_pll is built.
SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    roads.resultsFollowRtc = true;
    roads.unsearchedSourceChecksEntries = true;
    // A crystal that the CAN and I2SF5 clocks alone take, directly or through the PLL, waits for its Enter.
    roads.crystalCheckedFor = CONSUMER_SYSCLK | CONSUMER_USB | CONSUMER_CLKOUT;
    roads.wantedClockFromZero = true;
    return roads;
}
} // namespace

// ---- The series of the design ------------------------------------------------

F78xPllPage::Design F78xPllPage::F781Tree()
{
    // Design has no member initialisers, so both fields must be set here; F783Design copies this
    // result and overwrites both.
    Design design;
    design.emacClock = false;
    design.apb1ListSpacing = 3;
    return design;
}

// The base is built first with the roads, then m_design and m_pll in their declared order;
// BuildPage runs in the body, so virtual calls from it reach this class's overrides with both
// members set.
F78xPllPage::F78xPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, DesignRoads()), m_design(design), m_pll(PllOptions())
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void F78xPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_lowSpeed.BuildRtcDivider(*this);
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_crystal.BuildDivider(*this);
    m_pll.Build(*this);
    m_sclk.BuildSwitch(*this);
    m_bus.BuildWithLimits(*this, Traits().apb1Max, Traits().apb2Max);
    m_apb3.BuildDivider(*this, Traits().apb3Max);
    m_fu.Build(*this);
    New_usb({}, true, 10);
    m_hick.BuildWithDivider(*this, Traits().hickMHz);
    // Each entry pairs a CLKOUT source with two strings; the pins come from ClockOutPins, the same
    // list TwoDividerClockOutSettings gets in Settings.
    New_twoDividerClockOut({{CLKOUT_SCLK, "sclk", "sclk"},
                            {CLKOUT_HEXT, "hext", "hext"},
                            {CLKOUT_PLL, "pll", "pll"},
                            {CLKOUT_USB, "usbfs", "usb"},
                            {CLKOUT_ADCCLK, "adc", "adc"},
                            {CLKOUT_HICK, "hick", "hick"},
                            {CLKOUT_LICK, "lick", "lick"},
                            {CLKOUT_LEXT, "lext", "lext"}},
                           ClockOutPins());
    New_sclkEntryWithMaximum();
    New_toperipheral();
    m_bus.BuildFactors(*this);
    New_clocksel();
    // The bus rows plus the APB3 row judged against the series' apb3Max; UpdateResultControls
    // paints them all with ShowResultRows.
    m_resultBoxes = BusOutputRows() << m_apb3.Result(Traits().apb3Max);
}

void F78xPllPage::New_toperipheral()
{
    BusOutputs outputs;
    outputs.ahbBoxes = {{"sdio", "sdio (MHz)"}, {"dma", "dma (MHz)"}, {"xmc", "xmc (MHz)"},
                        {"gpio", "gpio (MHz)"}, {"aes", "aes (MHz)"}, {"trng", "trng (MHz)"},
                        {"qspi", "qspi (MHz)"}};
    // With emacClock (the F783 design) the EMAC row goes after qspi and before adc; without it,
    // adc follows qspi.
    if (m_design.emacClock)
        outputs.ahbBoxes.append(AhbBox{"emac", "emac (MHz)"});
    outputs.ahbBoxes.append(AhbBox{"adc", "adc (MHz)"});
    outputs.peripheralLists[0] =
        QStringList{"SPI2", "SPI3", "USART2", "USART3", "USART4", "USART5", "USART7", "USART8",
                    "I2C1", "I2C2", "I2C3",   "CAN1",   "CAN2",   "CAN3",   "DAC"};
    outputs.peripheralLists[1] =
        QStringList{"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"};
    outputs.peripheralLists[2] = QStringList{"SPI1", "SPI4", "USART1", "USART6", "SCFG"};
    outputs.peripheralLists[3] = QStringList{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11"};
    // Only lists 0 and 3 get a spacing here; list 0 takes the design's value, 3 for the F781 tree
    // and 2 for the F783 design.
    outputs.listSpacings[0] = m_design.apb1ListSpacing;
    outputs.listSpacings[3] = 2;
    New_busOutputs(outputs);
    m_apb3.BuildOutput(*this);
    // The CAN outputs are built here and their selectors in New_clocksel; m_can[n] serves CAN n+1.
    m_can[0].BuildOutput(*this, "can1");
    m_can[1].BuildOutput(*this, "can2");
    m_can[2].BuildOutput(*this, "can3");
    m_i2sf5.BuildOutput(*this, "i2sf5");
}

void F78xPllPage::New_clocksel()
{
    // The three CAN selectors share these sources; each entry ends with the CAN_CLOCK_SOURCE value
    // it stands for.
    const QVector<ClockSelectorSource> canSources = {{"hext", "hext", CAN_CLOCK_SOURCE_HEXT},
                                                     {"pllu", "pllu", CAN_CLOCK_SOURCE_PLL},
                                                     {"pclk", "pclk", CAN_CLOCK_SOURCE_PCLK}};
    for (int n = 0; n < 3; ++n) {
        // The names run can1 to can3, the same prefix PeripheralClockSettings puts before clocksel
        // and switch in its keys.
        const QString can = "can" + QString::number(n + 1);
        m_can[n].Build(*this, can, can + " clock sel", canSources);
    }
    m_i2sf5.Build(*this, "i2sf5", "i2sf5 clock sel",
                  {{"pclk", "pllp", I2SF5_CLOCK_SOURCE_PCLK},
                   {"sclk", "sclk", I2SF5_CLOCK_SOURCE_SCLK},
                   {"hick", "hick", I2SF5_CLOCK_SOURCE_HICK},
                   {"external", "external", I2SF5_CLOCK_SOURCE_EXTERNAL}});
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> F78xPllPage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = SystemClockSettings(kDefaultCrystal);
    settings += {m_apb3.Setting(*m), m_fu.Setting(*m, kDefaultFu), UsbSourceSetting(), UsbSwitchSetting(),
                 m_hick.ToSclkSetting(*m)};
    // A pin the list does not offer (PF2 among them) reads as "none".
    settings += TwoDividerClockOutSettings(ClockOutPins());
    return settings + PeripheralClockSettings();
}

// Source and switch of CAN1, CAN2, CAN3, then of I2SF5; a source not offered reads as the first.
QVector<PageSetting> F78xPllPage::PeripheralClockSettings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    using Page = F78xPllPage;
    // decltype of the CAN1 slot gives the member-function-pointer type shared by all three; index
    // n serves CAN n+1.
    const decltype(&Page::can1clocksel_RadioButton_checkSlot) sourceSlots[3] = {
        &Page::can1clocksel_RadioButton_checkSlot, &Page::can2clocksel_RadioButton_checkSlot,
        &Page::can3clocksel_RadioButton_checkSlot};
    const decltype(&Page::can1switch_ComboBox_currentIndexChanged) switchSlots[3] = {
        &Page::can1switch_ComboBox_currentIndexChanged, &Page::can2switch_ComboBox_currentIndexChanged,
        &Page::can3switch_ComboBox_currentIndexChanged};
    QVector<PageSetting> settings;
    for (int n = 0; n < 3; ++n) {
        // f is copied and captured by value together with m, so the lambdas stay valid after the
        // loop ends.
        const CanFields f = kCanFields[n];
        const QString can = "can" + QString::number(n + 1);
        // The source defaults to CAN_CLOCK_SOURCE_HEXT, its getter turns the enum into an int and
        // its setter casts back; for the switch any nonzero value turns the CAN on, so 2 reads as
        // on and 0 as off.
        settings += {
            m_can[n]

                .SourceSetting(
                    can + "clocksel", CAN_CLOCK_SOURCE_HEXT, 0, [m, f] { return int((m->*f.source)()); },
                    [m, f](int v) { (m->*f.setSource)(CAN_CLOCK_SOURCE(v)); })
                .EditedBy(sourceSlots[n]),
            m_can[n]

                .SwitchSetting(
                    can + "switch", [m, f] { return int((m->*f.on)()); },
                    [m, f](int v) { (m->*f.setOn)(v != 0); })
                .EditedBy(switchSlots[n]),
        };
    }
    // The final order is can1clocksel, can1switch, can2clocksel, can2switch, can3clocksel,
    // can3switch, then the I2SF5 settings.
    return settings + I2sf5Settings(m_i2sf5);
}

// ---- Display of the paths in use ----------------------------------------------

void F78xPllPage::UI_Display()
{
    // Computed once and shared by every display below; the FU list shows as in use only while the
    // PLL's USB output is.
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    clkout_UI_Display(paths);
    usb_UI_Display(paths);
    m_fu.ShowInUse(paths.PllUsbOutputInUse());
    for (ClockSelector& can : m_can)
        can.Show();
    m_i2sf5.Show();
}

// ---- Checks -------------------------------------------------------------------------

// Code generation checks the APB3 clock first, then what a save checks.
bool F78xPllPage::PassGenerationLimitChecks()
{
    // && skips the page checks when the APB3 check fails, so their warnings are not shown then.
    return Apb3Bus::PassClockCheck(*this, *m_KV58ClockConf, Traits().apb3Max) && PassPageLimitChecks();
}

bool F78xPllPage::PassPageLimitChecks()
{
    // Only the USB warning joins the bus limits; this design adds no warning of its own.
    return PassLimitChecks(BusLimits(), {UsbWarning()});
}

// ---- Result display ---------------------------------------------------------------

void F78xPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    ShowUsbClock();
    // A new FU runs its slot, which recalculates and repaints before this repaint goes on.
    m_fu.m_pll_fu_ComboBox->setCurrentIndex(FuDivider::Code(model->Get_PLL_FU()));
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    // Read after the FU list is set, so the paths reflect any recalculation its slot made.
    const KV58ClockPaths paths = Paths();
    ShowRtcClock(paths);
    ShowClockOutput(paths, ClockOutClocks::TwoDividers(*model, paths));
    // CanClockOf takes the zero-based index n for CAN n+1.
    for (int n = 0; n < 3; ++n)
        m_can[n].ShowClock(CanClockOf(paths, n));
    m_i2sf5.ShowClock(I2sf5Clock(paths));
}

PeripheralClock F78xPllPage::CanClockOf(const KV58ClockPaths& paths, int n) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double sysclkMax = Traits().sysclkMax;
    // Can counts from one, so n = 0 reads CAN1.
    const double value = paths.Can(n + 1).value;
    // The value is the same in every case; the source only picks the limit the colour is judged
    // against. For example, a 60 MHz CAN clock on PCLK is judged against apb1Max, and on HEXT or
    // any other unlisted source against sysclkMax.
    switch ((model->*kCanFields[n].source)()) {
    case CAN_CLOCK_SOURCE_PLL:
        // The PLL's USB output; the design colours it by the system clock.
        return {value, "MHz", PageKit::LimitColour(model->Get_SYSCLKValue(), sysclkMax)};
    case CAN_CLOCK_SOURCE_PCLK:
        return {value, "MHz", PageKit::LimitColour(value, Traits().apb1Max)};
    default:
        return {value, "MHz", PageKit::LimitColour(value, sysclkMax)};
    }
}

// ---- Slots -------------------------------------------------------------------------

void F78xPllPage::can1clocksel_RadioButton_checkSlot(bool)
{
    // Uses the key can1clocksel, the one PeripheralClockSettings binds to this slot.
    ClockSelectorEdited("can1clocksel");
}

void F78xPllPage::can1switch_ComboBox_currentIndexChanged(int)
{
    // Stores the switch first, then runs the source slot so a switch change takes the same path as
    // a source change; the bool passed is not read.
    Store("can1switch");
    can1clocksel_RadioButton_checkSlot(true);
}

void F78xPllPage::can2clocksel_RadioButton_checkSlot(bool)
{
    ClockSelectorEdited("can2clocksel");
}

void F78xPllPage::can2switch_ComboBox_currentIndexChanged(int)
{
    Store("can2switch");
    can2clocksel_RadioButton_checkSlot(true);
}

void F78xPllPage::can3clocksel_RadioButton_checkSlot(bool)
{
    ClockSelectorEdited("can3clocksel");
}

void F78xPllPage::can3switch_ComboBox_currentIndexChanged(int)
{
    Store("can3switch");
    can3clocksel_RadioButton_checkSlot(true);
}
