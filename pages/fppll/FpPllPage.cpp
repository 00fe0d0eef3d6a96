/*
 * Lays out and drives a SystemClockPage for designs whose FlexiblePll has the FP and FU output
 * dividers. Design supplies the crystal and NS defaults and says whether a USB high-speed PHY box
 * exists. NewAllControl builds the widgets in drawing order, Settings binds them to the
 * KV58ConfigCLK model, and ReadOrder gives the order of the keys. A new system-clock source is
 * stored, redisplayed, checked and then recalculated. UpdateResultControls then repaints every box
 * from the model, and the PHY box only when the design has one.
 */
#include "FpPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using PageKit::Frequency;

namespace
{
// The only crystal value the PHY box shows green and the PHY check passes without asking, and only
// in a design with usbHsPhy.
const double kUsbHsPhyMHz = 12.0;
const int kDefaultMs = 1;
const int kDefaultFp = 4;
const int kDefaultFu = 18;

// Only NS depends on the design; MS 1 and FP 4 are shared by every series.
FlexiblePll::Options PllOptions(const FpPllPage::Design& design)
{
    FlexiblePll::Options options;
    options.divider = FlexiblePll::OutputDivider::FP;
    options.defaultMs = kDefaultMs;
    options.defaultNs = design.defaultNs;
    options.defaultDivider = kDefaultFp;
    options.outputLabelPointSize = 10;
    options.colourOutput = false;
    // The FP list only follows the model after a search: its own road would recalculate once more.
    options.dividerFollowsSilently = true;
    return options;
}

SystemClockPage::Roads DesignRoads()
{
    SystemClockPage::Roads roads;
    roads.resultsFollowRtc = true;
    roads.rtcFromHeldCrystal = true;
    roads.searchShowsTakenCrystal = true;
    roads.clockOutUsbSource = CLKOUT_USBFS;
    roads.radiosActWhenChecked = true;
    roads.wantedClockAfterCrystal = true;
    roads.crystalEntryReportsRecalculation = true;
    roads.refreshDespiteRefusedChecks = true;
    roads.wantedClockFromZero = true;
    return roads;
}
} // namespace

// ---- The series of the design ------------------------------------------------

FpPllPage::Design FpPllPage::F716Tree()
{
    // The field order is defaultCrystal, defaultNs, usbHsPhy: an 8 MHz crystal, NS 108 and no PHY
    // box, so 8 × 108 = 864.
    return {8.0, 108, false};
}

FpPllPage::Design FpPllPage::F718Tree()
{
    // A 12 MHz crystal, NS 72 and the PHY box; 12 × 72 = 864, the same product as the F716 tree,
    // and the crystal meets kUsbHsPhyMHz.
    return {12.0, 72, true};
}

FpPllPage::FpPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, DesignRoads()), m_design(design), m_pll(PllOptions(design))
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void FpPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_lowSpeed.BuildRtcDivider(*this);
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_crystal.BuildDivider(*this);
    New_pll();
    m_sclk.BuildSwitch(*this);
    m_bus.BuildWithLimits(*this, Traits().apb1Max, Traits().apb2Max);
    m_fu.Build(*this);
    New_usb({}, true, 10);
    m_hick.BuildWithDivider(*this, Traits().hickMHz);
    New_twoDividerClockOut({{CLKOUT_SCLK, "sclk", "sclk"},
                            {CLKOUT_HEXT, "hext", "hext"},
                            {CLKOUT_PLL, "pll", "pll"},
                            {CLKOUT_USBFS, "usbfs", "usbfs"},
                            {CLKOUT_ADCCLK, "adc", "adc"},
                            {CLKOUT_HICK, "hick", "hick"},
                            {CLKOUT_LICK, "lick", "lick"},
                            {CLKOUT_LEXT, "lext", "lext"}},
                           PageKit::Range(CLKOUTPIN_NONE, CLKOUTPIN_PC9));
    New_sclkEntryWithMaximum();
    New_toperipheral();
    m_bus.BuildFactors(*this);
    m_i2sf5.Build(*this, "i2sf5", "i2sf5 clock sel",
                  {{"pclk", "pllp", I2SF5_CLOCK_SOURCE_PCLK},
                   {"sclk", "sclk", I2SF5_CLOCK_SOURCE_SCLK},
                   {"hick", "hick", I2SF5_CLOCK_SOURCE_HICK},
                   {"external", "external", I2SF5_CLOCK_SOURCE_EXTERNAL}});
    // Only the bus rows; this design adds no APB3 row.
    m_resultBoxes = BusOutputRows();
}

// The PLL's widgets in the order of this design's drawing.
void FpPllPage::New_pll()
{
    m_pll.BuildReference(*this);
    m_pll.BuildMs(*this);
    m_pll.BuildNs(*this);
    m_pll.BuildOutputDivider(*this);
    m_pll.BuildOutputLabel(*this);
    m_pll.BuildRegister(*this);
}

void FpPllPage::New_toperipheral()
{
    BusOutputs outputs;
    outputs.ahbBoxes = {{"dma", "dma (MHz)"}, {"xmc", "xmc (MHz)"}, {"gpio", "gpio (MHz)"}};
    outputs.peripheralLists[0] = QStringList{"SPI2",   "SPI3",   "USART2", "USART3", "USART4", "USART5",
                                             "USART7", "USART8", "I2C1",   "I2C2",   "I2C3",   "CAN1"};
    outputs.peripheralLists[1] = QStringList{"TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR13", "TMR14"};
    outputs.peripheralLists[2] = QStringList{"ACC", "I2SF5", "SPI1", "SCFG", "ADC1", "USART1", "USART6"};
    outputs.peripheralLists[3] = QStringList{"TMR1", "TMR9", "TMR10", "TMR11"};
    New_busOutputs(outputs);
    m_i2sf5.BuildOutput(*this, "i2sf5");
    // The box exists only with usbHsPhy; otherwise m_tousbhsphy_lineEdit stays null, which is why
    // each later use tests the same flag.
    if (m_design.usbHsPhy) {
        NewLabel("m_tousbhsphy_hext_Label", "hext", 9, 0);
        m_tousbhsphy_lineEdit = NewBox("m_tousbhsphy_lineEdit");
        NewLabel("m_tousbhsphy_Label", "usbhs phy(MHz)", 9, 0);
        // Shows 0 until the first result display writes the crystal into it.
        m_tousbhsphy_lineEdit->setText("0");
    }
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> FpPllPage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    // A new design takes the crystal of its Design: 8 MHz for the F716 tree and 12 MHz for the
    // F718 tree.
    QVector<PageSetting> settings = SystemClockSettings(m_design.defaultCrystal);
    settings +=
        {m_fu.Setting(*m, kDefaultFu), UsbSourceSetting(), UsbSwitchSetting(), m_hick.ToSclkSetting(*m)};
    settings += TwoDividerClockOutSettings(PageKit::Range(CLKOUTPIN_NONE, CLKOUTPIN_PC9));
    return settings + I2sf5Settings(m_i2sf5);
}

QStringList FpPllPage::ReadOrder() const
{
    return {"lextbypass",    "rtcsel",      "rtcswitch",       "rtcdiv",  "hext",       "hextbypass",
            "hextdiv",       "hickdiv",     "pllrcs",          "pllms",   "pllns",      "pllfp",
            "sclkselect",    "ahbdiv",      "apb1div",         "apb2div", "pllfu",      "hicktosclk",
            "hicktousb",     "tousbswitch", "clkoutpinselect", "clkout",  "clkoutdiv1", "clkoutdiv2",
            "i2sf5clocksel", "i2sf5switch"};
}

// ---- Display of the paths in use ----------------------------------------------

void FpPllPage::UI_Display()
{
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    clkout_UI_Display(paths);
    usb_UI_Display(paths);
    m_fu.ShowInUse(paths.PllUsbOutputInUse());
    m_i2sf5.Show();
}

// ---- Checks and recalculation ---------------------------------------------------

// The radio losing the choice does nothing: the one gaining it, which signals
// right after, finds every widget in its final state.
void FpPllPage::SystemClockSourceToggled(int, bool checked)
{
    if (!checked)
        return;
    // The choice is stored first, so the displays after it work from the new source.
    Store("sclkselect");
    UI_Display();
    ShowSclkEntryState();
    // The check takes the crystal when the new source needs it.
    if (!TextBox_Input_Valid_Check())
        return;
    // From the PLL, the search looks for the clock the PLL gives now.
    m_KV58ClockConf->CalculateCLK();
    UpdateParam_From_ResultCLK();
}

bool FpPllPage::PassPageLimitChecks()
{
    // Raised only in a PHY design whose crystal misses 12 MHz: an F718 design with an 8 MHz
    // crystal asks, while an F716 design never does.
    const LimitWarning phyWarning = {
        m_design.usbHsPhy && !PageKit::AtTarget(m_KV58ClockConf->Get_Hext_Input_Value(), kUsbHsPhyMHz),
        QT_TR_NOOP("USBHS PHY clock must be 12MHz. But the PHY clock of current config is wrong.  please "
                   "confirm whether to continue?")};
    return PassLimitChecks(BusLimits(), {UsbWarning(), phyWarning});
}

// ---- Result display ---------------------------------------------------------------

void FpPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    {
        // The lists follow the model, which may have raised the APB1 divider.
        const QSignalBlocker apb1(m_bus.m_apb1div_ComboBox);
        // The blockers end at the closing brace, so only UpdateAPBControls runs with the two
        // lists' signals held, and their slots do not fire for values coming from the model.
        const QSignalBlocker apb2(m_bus.m_apb2div_ComboBox);
        UpdateAPBControls();
    }
    ShowUsbClock();
    m_fu.ShowHeld(*model);
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    const KV58ClockPaths paths = Paths();
    ShowClockOutput(paths, ClockOutClocks::TwoDividers(*model, paths));
    m_i2sf5.ShowClock(I2sf5Clock(paths));
    ShowRtcClock(paths);
    if (m_design.usbHsPhy)
        ShowUsbHsPhyClock();
}

void FpPllPage::ShowUsbHsPhyClock()
{
    const double crystal = m_KV58ClockConf->Get_Hext_Input_Value();
    // Green at 12 MHz and red otherwise, so an 8 MHz crystal shows red; the text is the crystal
    // frequency itself.
    SetLineEditColor(m_tousbhsphy_lineEdit,
                     PageKit::AtTarget(crystal, kUsbHsPhyMHz) ? Qt::darkGreen : Qt::red);
    m_tousbhsphy_lineEdit->setText(Frequency(crystal));
}
