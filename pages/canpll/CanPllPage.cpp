/*
 * Builds the page of the CAN-clock series from shared blocks and wires them to the model. The
 * constructor gives the base the recalculation roads and the PLL its options, then calls
 * BuildPage. Each block member builds its widgets, gives its design-file settings and shows its
 * result, and the page strings them together in a fixed order. Limit checks reuse the bus and PLL
 * limits. Result display reads everything from the model after a recalculation.
 */
#include "CanPllPage.h"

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

// A function-local static: built on the first call and shared by every page, so the returned
// reference stays valid for the program's life.
const QVector<ClockOutSource>& ClockOutSources()
{
    static const QVector<ClockOutSource> sources = {
        {CLKOUT_SCLK, "sclk", "sclk"}, {CLKOUT_HEXT, "hext", "hext"},       {CLKOUT_PLL, "pll", "pll"},
        {CLKOUT_HICK, "hick", "hick"}, {CLKOUT_ADCCLK, "adcclk", "adcclk"}, {CLKOUT_LICK, "lick", "lick"},
        {CLKOUT_LEXT, "lext", "lext"}};
    return sources;
}

// The pins of the clock output, item by item: none, PA8, PA9, PB13, PF2.
const QVector<int>& ClockOutPins()
{
    // A combo item maps to a pin by its position here, so reordering this list changes which pin
    // each saved index selects.
    static const QVector<int> values = {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9, CLKOUTPIN_PB13,
                                        CLKOUTPIN_PF2};
    return values;
}

// Only these four options are set; every other option keeps the default of FlexiblePll::Options.
FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    options.defaultMs = 1;
    options.defaultNs = 90;
    options.defaultDivider = 4;
    options.outputLabelPointSize = 10;
    return options;
}

// The RTC follows the taken crystal during recalculation, and the wanted clock is searched from
// zero; the other roads keep their defaults.
SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    roads.rtcFollowsTakenCrystal = SystemClockPage::RtcFollowsTakenCrystal::InRecalculation;
    roads.wantedClockFromZero = true;
    return roads;
}
} // namespace

// m_pll is built in the member list, before the body calls BuildPage, so its options are in place
// when the builders run. Inside this constructor, virtual calls from BuildPage reach the
// CanPllPage overrides.
CanPllPage::CanPllPage(KV58MCUSERIALS MCUSerials, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, DesignRoads()), m_pll(PllOptions())
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void CanPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_lowSpeed.BuildRtcDivider(*this);
    // The crystal box is also kept in m_hext_lineEdit for the base code that reads that member.
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_crystal.BuildDivider(*this);
    m_pll.Build(*this);
    m_sclk.BuildSwitch(*this);
    m_bus.BuildWithLimits(*this, Traits().apb1Max, Traits().apb2Max);
    m_apb3.BuildDivider(*this, Traits().apb3Max);
    m_hick.BuildWithDivider(*this, Traits().hickMHz);
    New_twoDividerClockOut(ClockOutSources(), ClockOutPins());
    New_sclkEntryWithMaximum();
    New_toperipheral();
    m_bus.BuildFactors(*this);
    m_can.Build(*this, "can", "can clock sel", CanClock::Sources());
    // The bus result rows followed by the APB3 row; UpdateResultControls shows exactly this list.
    m_resultBoxes = BusOutputRows() << m_apb3.Result(Traits().apb3Max);
}

void CanPllPage::New_toperipheral()
{
    BusOutputs outputs;
    outputs.ahbBoxes = {{"dma", "dma (MHz)"}, {"gpio", "gpio (MHz)"}};
    // The four lists are, in order, the APB1 peripherals, APB1 timers, APB2 peripherals and APB2
    // timers.
    outputs.peripheralLists[0] = QStringList{"DAC", "SPI2", "USART2", "I2C1", "I2C2", "CAN1"};
    outputs.peripheralLists[1] = QStringList{"TMR3", "TMR4", "TMR6", "TMR7"};
    outputs.peripheralLists[2] = QStringList{"SPI1", "SCFG", "ADC", "USART1", "OP", "CMP"};
    outputs.peripheralLists[3] = QStringList{"TMR1", "TMR9", "TMR10", "TMR11"};
    New_busOutputs(outputs);
    m_apb3.BuildOutput(*this);
    m_can.BuildOutput(*this, "can");
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> CanPllPage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = SystemClockSettings(kDefaultCrystal);
    // Appended after the system-clock settings, so a file is read in that order.
    settings += {m_apb3.Setting(*m), m_hick.ToSclkSetting(*m)};
    // Only the pins of the list: PC9 or PE4 from a file would drive a pin the page does not show.
    settings += TwoDividerClockOutSettings(ClockOutPins());
    return settings + CanClock::Settings(m_can, *m);
}

// ---- Display of the paths in use ----------------------------------------------

void CanPllPage::UI_Display()
{
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    clkout_UI_Display(paths);
    m_can.Show();
}

// ---- Checks -------------------------------------------------------------------------

bool CanPllPage::PassPageLimitChecks()
{
    // The second list is empty: this page has no further limits beyond the bus and PLL ones.
    return PassLimitChecks(BusAndPllLimits(), {});
}

// Code generation checks APB3 where a save checks APB2.
bool CanPllPage::PassGenerationLimitChecks()
{
    QVector<HardLimit> limits = BusAndPllLimits();
    // Entry 2 is the one replaced; QT_TR_NOOP only marks the message for translation here.
    limits[2] = {QT_TR_NOOP("Can not support apb3clk greater than"), m_KV58ClockConf->Get_APB3CLKValue(),
                 Traits().apb3Max};
    return PassLimitChecks(limits, {});
}

bool CanPllPage::GenerateCodeCheck()
{
    // Short-circuit: the APB3 check runs only when the base check has passed.
    return ClockTreePage::GenerateCodeCheck() &&
           Apb3Bus::PassClockCheck(*this, *m_KV58ClockConf, Traits().apb3Max);
}

// ---- Result display ---------------------------------------------------------------

void CanPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // The model is only read here; the result rows come first, then the APB dividers and the APB3
    // write-back.
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    m_apb3.WriteBack(*model);
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    const KV58ClockPaths paths = Paths();
    // Paths are taken again, after the result rows, for the clock output's two dividers.
    ShowClockOutput(paths, ClockOutClocks::TwoDividers(*model, paths));
    m_can.ShowClock(KernelClockShown(paths.Can(1), Traits().sysclkMax));
}
