/*
 * Builds the single-output clock tree from its Tree description on top of SystemClockPage. The
 * constructor turns the Tree into the base page's Roads, and NewAllControl creates the widgets in
 * a fixed order. Settings lists what the design file stores. The display, check and result methods
 * hand this tree's USB dividers and ADC warning to the base page's shared routines. Model fields
 * the tree gives no control for are set in SetOtherDefaults.
 */
#include "SingleOutputTreePage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;

// Derives the road flags from the tree; any flag not set here keeps its Roads default. For
// example, a tree whose clock-output sources include CLKOUT_LEXT sets resultsFollowRtc, so an RTC
// edit repaints the results.
SystemClockPage::Roads RoadsOf(const SingleOutputTreePage::Tree& tree)
{
    SystemClockPage::Roads roads;
    roads.wantedClockApplied = PageStyle::AppliedRound;
    roads.sclkEntryFromPll = tree.sclkEntryFromPll;
    roads.sclkEntryOtherSource = tree.sclkEntryOtherSource;
    // The trees whose clock output can take LEXT repaint their results after a change of the RTC.
    for (const ClockOutSource& source : tree.clockOutSources)
        roads.resultsFollowRtc = roads.resultsFollowRtc || source.source == CLKOUT_LEXT;
    roads.usbOnSearchesBesideSystemClock = tree.usbOnAlwaysSearches;
    // Without the USB clock, a clock output that was on the USB source falls back to no clock.
    roads.clockOutWithoutUsb = CLKOUT_NOCLK;
    // A crystal divider of this tree, where there is one, is the PLL's pre-divider.
    roads.crystalDividerFeedsPll = true;
    return roads;
}
} // namespace

SingleOutputTreePage::SingleOutputTreePage(KV58MCUSERIALS MCUSerials, const Tree& tree, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, RoadsOf(tree)), m_tree(tree)
{
    m_peripheralLists.SetFocusOnClose(tree.listButtonTakesFocus);
}

// The USB divider items, shared by the combo box, its setting and the display. Item i of the combo
// shows values[i]; for example, index 2 is the divider 2.0.
const QVector<double>& SingleOutputTreePage::UsbDividers()
{
    static const QVector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    return values;
}

// ---- Widgets -------------------------------------------------------------------

void SingleOutputTreePage::NewAllControl()
{
    m_lowSpeed.Build(*this, m_tree.rtcCaption, m_tree.rtcSelectCaption);
    // The crystal entry must exist before New_sclkEntry, which gives the system-clock entry the
    // crystal entry's validator.
    m_hext_lineEdit = m_crystal.Build(*this, m_tree.crystalEntry);
    Pll().Build(*this);
    m_sclk.BuildSwitch(*this);
    m_bus.Build(*this);
    New_usb(PageKit::ValueItems("  /", UsbDividers()), m_tree.usbSourceChoice, 9);
    if (Traits().hickSclkChoice)
        m_hick.BuildToSclk(*this);
    m_hick.Build(*this, Traits().hickMHz);
    New_oneDividerClockOut(m_tree.clockOutSources, m_tree.clockOutPins, Traits().clockOutDivider);
    New_sclkEntry("sclk(MHz)");
    m_sclk.BuildRange(*this, Traits().sysclkMax);
    BusOutputs outputs = m_tree;
    outputs.adcBox = true;
    New_busOutputs(outputs);
    m_bus.BuildFactors(*this);
    m_adc.Build(*this, PageKit::AdcDividers());
    NewDesignControls();
    // The result boxes are the bus outputs followed by the ADC result, so they can be listed only
    // after New_busOutputs and the ADC block have been built.
    m_resultBoxes = BusOutputRows() << m_adc.Result();
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> SingleOutputTreePage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = SystemClockSettings(kDefaultCrystal);
    settings.append(UsbDividerSetting(UsbDividers(), m_tree.defaultUsbDivider));
    if (m_tree.usbSourceChoice)
        settings.append(UsbSourceSetting());
    settings.append(UsbSwitchSetting());
    if (Traits().hickSclkChoice)
        settings.append(m_hick.ToSclkSetting(*m));
    settings += OneDividerClockOutSettings(m_tree.clockOutPins, Traits().clockOutDivider);
    settings += m_adc.Settings(*m, 2);
    return settings;
}

void SingleOutputTreePage::SetOtherDefaults()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    Pll().SetOtherDefaults(*model);
    m_bus.SetOtherDefaults(*model);
    // What the tree offers no choice of.
    if (!m_tree.usbSourceChoice)
        model->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    if (!Traits().hickSclkChoice)
        model->Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    if (!Traits().clockOutDivider)
        model->Set_CLKOUT_Div(1);
}

// ---- Display of the paths in use ----------------------------------------------

void SingleOutputTreePage::UI_Display()
{
    const KV58ClockPaths paths = Paths();
    ShowSourcesInUse(paths);
    adc_UI_Display(paths);
    clkout_UI_Display(paths);
    usb_UI_Display(paths);
}

// ---- Checks and results ---------------------------------------------------------

bool SingleOutputTreePage::PassPageLimitChecks()
{
    return PassLimitChecks(BusAndPllLimits(), {UsbWarning(), AdcWarning(m_tree.adcWarning)});
}

void SingleOutputTreePage::UpdateResultControls()
{
    // A refused PLL input leaves every result box as it was.
    if (!PllInputAccepted())
        return;
    const KV58ClockPaths paths = ShowResults(UsbDividers());
    ShowClockOutput(paths, ClockOutClocks::OneDivider(*m_KV58ClockConf, paths));
}
