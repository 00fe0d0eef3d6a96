/*
 * Builds the clock-tree page of series with no USB settings, where the crystal reaches the
 * flexible PLL through a fixed /2. Each series picks a Design holding its PLL defaults, ADC
 * dividers, clock output pins and peripheral lists, and whether it has USART/I2C1 kernel clock
 * selectors and a CAN clock. The F745 factory builds the base Design, and the L608 and F748
 * factories edit a copy of it. NewAllControl, Settings, UI_Display and UpdateResultControls all
 * test the same design flags and HasApb3, so a part is built, stored, shown and computed only
 * where it exists. The selector slots store a setting by name and recompute through the shared
 * SystemClockPage helpers.
 */
#include "UsbLessPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
// The crystal reaches the PLL's divided input through a fixed /2.
const int kCrystalPllDivider = 2;

// Only MS is fixed at 1. NS and the divider come from the series' Design: 120 and 8 for F745, 75
// and 4 for F748.
FlexiblePll::Options FlexibleDefaults(const UsbLessPllPage::Design& design)
{
    FlexiblePll::Options options;
    options.defaultMs = 1;
    options.defaultNs = design.defaultNs;
    options.defaultDivider = design.defaultFr;
    return options;
}

// Route options this design passes to SystemClockPage, including an RTC that follows the taken
// crystal in every case; any field not set keeps the default it has in Roads.
SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    roads.wantedClockApplied = PageStyle::AppliedRound;
    roads.sclkEntryFromPll = PageStyle::SolidApplied;
    roads.sclkEntryOtherSource = PageStyle::SolidWhite;
    roads.resultsFollowRtc = true;
    roads.rtcFollowsTakenCrystal = SystemClockPage::RtcFollowsTakenCrystal::Always;
    return roads;
}

// Sources shared by both USART selectors, in radio order. lext sits at position 3, the index
// SelectorSettings gives as the fallback.
QVector<ClockSelectorSource> UsartSources()
{
    return {{"pclk", "pclk", USART_CLOCK_SOURCE_PCLK},
            {"sclk", "sclk", USART_CLOCK_SOURCE_SCLK},
            {"hick48", "hick48", USART_CLOCK_SOURCE_HICK48},
            {"lext", "lext", USART_CLOCK_SOURCE_LEXT}};
}
} // namespace

// ---- The series of the design ------------------------------------------------

UsbLessPllPage::Design UsbLessPllPage::F745Tree()
{
    // The base tree: no kernel clock selectors, and no CAN clock, since a canClockMax of 0 skips
    // CAN in every pass. Its pins are none, PA8 and PA9, and its HICK output caption is hick.
    Design design;
    design.defaultMultiplier = 15;
    design.defaultNs = 120;
    design.defaultFr = 8;
    design.adcDividers = PageKit::AdcDividers();
    design.defaultAdcDivider = 2;
    design.clockOutPins = {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9};
    design.hickOutText = "hick";
    design.peripheralLists[0] = QStringList{"SPI2", "USART2", "I2C1", "I2C2"};
    design.peripheralLists[1] = QStringList{"TMR3", "TMR6", "TMR14"};
    design.peripheralLists[2] = QStringList{"SPI1", "USART1", "SCFG", "CMP"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR15", "TMR16", "TMR17"};
    design.kernelClockSelectors = false;
    design.canClockMax = 0;
    return design;
}

UsbLessPllPage::Design UsbLessPllPage::L608Tree()
{
    // Starts from F745 and changes the PLL defaults and the ADC divider list, adds PB13 as a
    // fourth pin, uses the hick48 caption, replaces lists 0 and 2, and turns the selectors on. FR
    // 8, the default ADC divider of 2, lists 1 and 3 and the absence of CAN stay as in F745.
    Design design = F745Tree();
    design.defaultMultiplier = 10;
    design.defaultNs = 80;
    design.adcDividers = {2, 3, 4, 5, 6, 8, 12, 16};
    design.clockOutPins.append(CLKOUTPIN_PB13);
    design.hickOutText = "hick48";
    design.peripheralLists[0] = QStringList{"SPI2", "USART3", "USART4", "I2C2", "CAN1"};
    design.peripheralLists[2] = QStringList{"SCFG", "ADC1", "SPI1"};
    design.kernelClockSelectors = true;
    return design;
}

UsbLessPllPage::Design UsbLessPllPage::F748Tree()
{
    // This tree is also used by KV58F763. It is F745 with new PLL and ADC defaults and new lists 0
    // and 1. Its canClockMax of 180 makes the page build the CAN selector and show the CAN clock
    // against 180, while the kernel selectors stay off.
    Design design = F745Tree();
    design.defaultMultiplier = 25;
    design.defaultNs = 75;
    design.defaultFr = 4;
    design.defaultAdcDivider = 6;
    design.peripheralLists[0] = QStringList{"SPI2", "USART2", "I2C1", "I2C2", "CAN1"};
    design.peripheralLists[1] = QStringList{"TMR3", "TMR4", "TMR6"};
    design.canClockMax = 180;
    return design;
}

// m_pll takes the series' multiplier, the flexible defaults and the trait's minimum multiplier.
// m_design is set first because BuildPage reads its flags.
UsbLessPllPage::UsbLessPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, DesignRoads()), m_design(design),
      m_pll(design.defaultMultiplier, FlexibleDefaults(design), Traits().pllMultiplierMin)
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void UsbLessPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_LineEdit");
    m_pll.Build(*this);
    m_sclk.BuildSwitch(*this);
    m_bus.Build(*this);
    // APB3 exists only where the trait gives a nonzero apb3Max, and HasApb3 guards it in the
    // widget, settings, check and result passes alike.
    if (HasApb3())
        m_apb3.BuildDivider(*this, Traits().apb3Max);
    m_hick.BuildToSclk(*this);
    m_hick.Build(*this, Traits().hickMHz);
    // Nine sources in radio order; only noclk carries the false flag, and the HICK caption depends
    // on the series.
    New_oneDividerClockOut({{CLKOUT_NOCLK, "noclk", "no clk", false},
                            {CLKOUT_LICK, "lick", "lick"},
                            {CLKOUT_LEXT, "lext", "lext"},
                            {CLKOUT_HICK, "hick", m_design.hickOutText},
                            {CLKOUT_HEXT, "hext", "hext"},
                            {CLKOUT_SCLK, "sclk", "sclk"},
                            {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                            {CLKOUT_PLLDIV2, "plldiv2", "pll/2"},
                            {CLKOUT_PLLDIV4, "plldiv4", "pll/4"}},
                           m_design.clockOutPins, true);
    New_sclkEntry("sclk(MHz)");
    m_sclk.BuildRange(*this, Traits().sysclkMax);
    New_toperipheral();
    m_bus.BuildFactors(*this);
    m_adc.Build(*this, m_design.adcDividers);
    // The selectors and the CAN selector are built after New_toperipheral has already made their
    // output boxes.
    if (m_design.kernelClockSelectors)
        New_kernelclocks();
    if (m_design.canClockMax)
        m_can.Build(*this, "can", "can clock sel", CanClock::Sources());
    // Result rows: the bus rows first, then APB3 where present, then the ADC, which is always
    // last.
    m_resultBoxes = BusOutputRows();
    if (HasApb3())
        m_resultBoxes.append(m_apb3.Result(Traits().apb3Max));
    m_resultBoxes.append(m_adc.Result());
}

void UsbLessPllPage::New_toperipheral()
{
    BusOutputs outputs;
    // Only dma and gpio sit on AHB here; the ADC gets its box through adcBox rather than through
    // an AHB entry.
    outputs.ahbBoxes = {{"dma", "dma (MHz)"}, {"gpio", "gpio (MHz)"}};
    for (int i = 0; i < 4; ++i)
        outputs.peripheralLists[i] = m_design.peripheralLists[i];
    outputs.adcBox = true;
    New_busOutputs(outputs);
    if (HasApb3())
        m_apb3.BuildOutput(*this);
    if (m_design.canClockMax)
        m_can.BuildOutput(*this, "can");
    // These output boxes are made before New_kernelclocks builds the selectors that feed them.
    if (m_design.kernelClockSelectors) {
        m_usart1.BuildOutput(*this, "usart1");
        m_usart2.BuildOutput(*this, "usart2");
        m_i2c1.BuildOutput(*this, "i2c1");
    }
}

void UsbLessPllPage::New_kernelclocks()
{
    m_usart1.Build(*this, "usart1", "usart1 clock sel", UsartSources());
    m_usart2.Build(*this, "usart2", "usart2 clock sel", UsartSources());
    m_i2c1.Build(*this, "i2c1", "i2c1 clock sel",
                 {{"pclk", "pclk", I2C1_CLOCK_SOURCE_PCLK},
                  {"sclk", "sclk", I2C1_CLOCK_SOURCE_SCLK},
                  {"hick48", "hick48", I2C1_CLOCK_SOURCE_HICK48}});
}

bool UsbLessPllPage::HasApb3() const
{
    return Traits().apb3Max != 0;
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> UsbLessPllPage::Settings()
{
    // Order of the list: the system-clock settings with an 8 MHz crystal default, then APB3, HICK
    // to the system clock, the clock output, and the ADC with the series' default divider (2, or 6
    // on F748). Selectors and CAN follow only when the design has them.
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = SystemClockSettings(kDefaultCrystal);
    if (HasApb3())
        settings.append(m_apb3.Setting(*m));
    settings.append(m_hick.ToSclkSetting(*m));
    settings += OneDividerClockOutSettings(m_design.clockOutPins, true);
    settings += m_adc.Settings(*m, m_design.defaultAdcDivider);
    if (m_design.kernelClockSelectors)
        settings += SelectorSettings();
    if (m_design.canClockMax)
        settings += CanClock::Settings(m_can, *m);
    return settings;
}

// USART1, USART2 and I2C1: the three sources, then the three switches.
QVector<PageSetting> UsbLessPllPage::SelectorSettings()
{
    // The positions 3 and 2 point into UsartSources and into the I2C1 list of New_kernelclocks.
    // The switch setters store any nonzero index as on.
    KV58ConfigCLK* m = m_KV58ClockConf;
    // A source not offered reads as the last one: lext for the USARTs, hick48 for I2C1.
    return {
        m_usart1
            .SourceSetting(
                "usart1clocksel", USART_CLOCK_SOURCE_PCLK, 3,
                [m] { return int(m->Get_usart1_Clock_Source()); },
                [m](int v) { m->Set_usart1_Clock_Source(USART_CLOCK_SOURCE(v)); })
            .EditedBy(&UsbLessPllPage::usart1clocksel_RadioButton_checkSlot),
        m_usart2
            .SourceSetting(
                "usart2clocksel", USART_CLOCK_SOURCE_PCLK, 3,
                [m] { return int(m->Get_usart2_Clock_Source()); },
                [m](int v) { m->Set_usart2_Clock_Source(USART_CLOCK_SOURCE(v)); })
            .EditedBy(&UsbLessPllPage::usart2clocksel_RadioButton_checkSlot),
        m_i2c1
            .SourceSetting(
                "i2c1clocksel", I2C1_CLOCK_SOURCE_PCLK, 2, [m] { return int(m->Get_i2c1_Clock_Source()); },
                [m](int v) { m->Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE(v)); })
            .EditedBy(&UsbLessPllPage::i2c1clocksel_RadioButton_checkSlot),
        m_usart1
            .SwitchSetting(
                "usart1switch", [m] { return int(m->Get_USART1_Switch()); },
                [m](int v) { m->Set_USART1_Switch(v != 0); })
            .EditedBy(&UsbLessPllPage::usart1switch_ComboBox_currentIndexChanged),
        m_usart2
            .SwitchSetting(
                "usart2switch", [m] { return int(m->Get_USART2_Switch()); },
                [m](int v) { m->Set_USART2_Switch(v != 0); })
            .EditedBy(&UsbLessPllPage::usart2switch_ComboBox_currentIndexChanged),
        m_i2c1
            .SwitchSetting(
                "i2c1switch", [m] { return int(m->Get_I2C1_Switch()); },
                [m](int v) { m->Set_I2C1_Switch(v != 0); })
            .EditedBy(&UsbLessPllPage::i2c1switch_ComboBox_currentIndexChanged),
    };
}

void UsbLessPllPage::SetOtherDefaults()
{
    // HEXT_DIV is set to kCrystalPllDivider on every call, so the crystal reaches the PLL halved;
    // the bus then sets its own defaults.
    KV58ConfigCLK* model = m_KV58ClockConf;
    model->Set_HEXT_DIV(kCrystalPllDivider);
    m_bus.SetOtherDefaults(*model);
}

// ---- Display of the paths in use ----------------------------------------------

void UsbLessPllPage::UI_Display()
{
    // One paths value serves every part; the selectors and CAN are shown only when the design
    // built them.
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    adc_UI_Display(paths);
    clkout_UI_Display(paths);
    if (m_design.kernelClockSelectors) {
        m_usart1.Show();
        m_usart2.Show();
        m_i2c1.Show();
    }
    if (m_design.canClockMax)
        m_can.Show();
}

// ---- Checks and results ---------------------------------------------------------

bool UsbLessPllPage::PassPageLimitChecks()
{
    // Bus and PLL limits plus the ADC warning, whose text asks the user whether to go on with the
    // ADC clock as it is.
    return PassLimitChecks(
        BusAndPllLimits(),
        {AdcWarning(QT_TR_NOOP("The maximum ADC clock is 28 MHz. The currently configured ADC "
                               "clock is wrong, please confirm whether to continue?"))});
}

bool UsbLessPllPage::GenerateCodeCheck()
{
    // The base check runs first, and a failure stops here. Without APB3 the result is true.
    // Otherwise ApplyPendingEntries must succeed before the APB3 check runs, and a failed apply
    // skips that check and returns false.
    if (!ClockTreePage::GenerateCodeCheck())
        return false;
    // The APB3 clock of the settings the code will hold: a typed wanted clock or crystal first.
    return !HasApb3() ||
           (ApplyPendingEntries() && Apb3Bus::PassClockCheck(*this, *m_KV58ClockConf, Traits().apb3Max));
}

void UsbLessPllPage::UpdateResultControls()
{
    // m_apb3.WriteBack runs after UpdateAPBControls. The PLL output is judged against sysclkMax,
    // and the CAN clock against the design's canClockMax, 180 on F748.
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const KV58ClockPaths paths = Paths();
    ShowResultRows(this, *model, m_resultBoxes);
    if (m_design.kernelClockSelectors)
        ShowKernelClocks(paths);
    UpdateAPBControls();
    if (HasApb3())
        m_apb3.WriteBack(*model);
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    ShowClockOutput(paths, ClockOutClocks::OneDivider(*model, paths));
    if (m_design.canClockMax)
        m_can.ShowClock(KernelClockShown(paths.Can(1), m_design.canClockMax));
}

void UsbLessPllPage::ShowKernelClocks(const KV58ClockPaths& paths)
{
    // All three kernel clocks are shown against the system clock maximum rather than against a
    // limit of their own.
    const double limit = Traits().sysclkMax;
    m_usart1.ShowClock(KernelClockShown(paths.Usart(1), limit));
    m_usart2.ShowClock(KernelClockShown(paths.Usart(2), limit));
    m_i2c1.ShowClock(KernelClockShown(paths.I2c(), limit));
}

// ---- Slots -------------------------------------------------------------------------

void UsbLessPllPage::usart1clocksel_RadioButton_checkSlot(bool)
{
    // The checked flag is unused: ClockSelectorEdited works from the setting name alone, which
    // lets the switch slot call this with any value.
    ClockSelectorEdited("usart1clocksel");
}

void UsbLessPllPage::usart1switch_ComboBox_currentIndexChanged(int)
{
    // Stores the switch and redraws the paths so the selector follows it, then runs the source
    // slot to store the radios and recompute the frequency.
    Store("usart1switch");
    UI_Display();
    usart1clocksel_RadioButton_checkSlot(true);
}

void UsbLessPllPage::usart2clocksel_RadioButton_checkSlot(bool)
{
    ClockSelectorEdited("usart2clocksel");
}

void UsbLessPllPage::usart2switch_ComboBox_currentIndexChanged(int)
{
    // The same sequence as the USART1 switch, for USART2.
    Store("usart2switch");
    UI_Display();
    usart2clocksel_RadioButton_checkSlot(true);
}

void UsbLessPllPage::i2c1clocksel_RadioButton_checkSlot(bool)
{
    ClockSelectorEdited("i2c1clocksel");
}

void UsbLessPllPage::i2c1switch_ComboBox_currentIndexChanged(int)
{
    // The same sequence as the USART1 switch, for I2C1.
    Store("i2c1switch");
    UI_Display();
    i2c1clocksel_RadioButton_checkSlot(true);
}
