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
    static const QVector<int> values = {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9, CLKOUTPIN_PB13,
                                        CLKOUTPIN_PF2};
    return values;
}

FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    options.defaultMs = 1;
    options.defaultNs = 90;
    options.defaultDivider = 4;
    options.outputLabelPointSize = 10;
    return options;
}

SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    roads.rtcFollowsTakenCrystal = SystemClockPage::RtcFollowsTakenCrystal::InRecalculation;
    return roads;
}
} // namespace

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
    m_resultBoxes = BusOutputRows() << m_apb3.Result(Traits().apb3Max);
}

void CanPllPage::New_toperipheral()
{
    BusOutputs outputs;
    outputs.ahbBoxes = {{"dma", "dma (MHz)"}, {"gpio", "gpio (MHz)"}};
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
    settings += {m_apb3.Setting(*m), m_hick.ToSclkSetting(*m)};
    // Only the pins of the list: PC9 or PE4 from a file would drive a pin the page does not show.
    settings += TwoDividerClockOutSettings(ClockOutPins());
    return settings + CanClock::Settings(m_can, *m);
}

double CanPllPage::LowestWantedClock() const
{
    // No lower bound: the entry takes no sign, so zero passes; a text that is no number is refused.
    return 0.0;
}

// ---- Conditions -------------------------------------------------------------

bool CanPllPage::CanFromPll() const
{
    return m_can.On() && m_can.Source() == CAN_CLOCK_SOURCE_PLL;
}

bool CanPllPage::PllUsed() const
{
    return m_sclk.FromPll() || ClockOutFrom(CLKOUT_PLL) || CanFromPll();
}

bool CanPllPage::RtcFromCrystal() const
{
    return m_lowSpeed.RtcOn() && m_lowSpeed.FromHext();
}

// The CAN clock through the PLL counts like every other user of the PLL: the
// model starts the crystal for it, so its value must have been checked.
bool CanPllPage::CrystalCheckedBeforeRecalculation() const
{
    return m_sclk.FromHext() || ClockOutFrom(CLKOUT_HEXT) || (PllUsed() && m_pll.FromHext());
}

bool CanPllPage::CrystalInUse() const
{
    return CrystalCheckedBeforeRecalculation() || RtcFromCrystal();
}

// ---- Display of the paths in use ----------------------------------------------

void CanPllPage::UI_Display()
{
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    m_lowSpeed.ShowRtcDivider(RtcFromCrystal());
    m_crystal.Show(*this, *m_KV58ClockConf, CrystalInUse());
    m_crystal.ShowDivider(m_sclk.FromHext());
    m_hick.Show(true);
    m_hick.ShowDivider(m_sclk.FromHick());
    const bool pllUsed = PllUsed();
    m_pll.ShowInUse(pllUsed);
    // Greyed, MS and NS show what the model holds, not a text left unapplied.
    if (!pllUsed)
        m_pll.WriteBack(*m_KV58ClockConf);
    m_hick.ShowToSclk(m_sclk.FromHick());
    clkout_UI_Display();
    m_can.Show(m_can.On());
}

// ---- Checks -------------------------------------------------------------------------

bool CanPllPage::PassPageLimitChecks()
{
    return PassLimitChecks(BusAndPllLimits(), {});
}

// Code generation checks APB3 where a save checks APB2.
bool CanPllPage::PassGenerationLimitChecks()
{
    QVector<HardLimit> limits = BusAndPllLimits();
    limits[2] = {QT_TR_NOOP("Can not support apb3clk greater than"), m_KV58ClockConf->Get_APB3CLKValue(),
                 Traits().apb3Max};
    return PassLimitChecks(limits, {});
}

bool CanPllPage::GenerateCodeCheck()
{
    return ClockTreePage::GenerateCodeCheck() &&
           Apb3Bus::PassClockCheck(*this, *m_KV58ClockConf, Traits().apb3Max);
}

// ---- Result display ---------------------------------------------------------------

void CanPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    m_apb3.WriteBack(*model);
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    ShowClockOutput(ClockOutClocks::TwoDividers(*model, Traits().hickMHz));
    // The CAN clock by the source the radios show: the crystal, the system clock
    // (the PLL entry stands for the PLL's way to the system clock) or APB1.
    m_can.ShowClock(CanClock::Of(*model, m_can.Source(), Traits().sysclkMax));
}
