#include "SingleOutputTreePage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
const double kHickDivided = 8.0;
const double kRtcCrystalDivider = 128.0;

SystemClockPage::Roads RoadsOf(const SingleOutputTreePage::Tree& tree)
{
    SystemClockPage::Roads roads;
    roads.wantedClockApplied = PageStyle::AppliedRound;
    roads.sclkEntryFromPll = tree.sclkEntryFromPll;
    roads.sclkEntryOtherSource = tree.sclkEntryOtherSource;
    // LEXT shows at the clock output only while the RTC takes it.
    for (const ClockOutSource& source : tree.clockOutSources)
        roads.resultsFollowRtc = roads.resultsFollowRtc || source.source == CLKOUT_LEXT;
    roads.usbOnSearchesBesideSystemClock = tree.usbOnAlwaysSearches;
    roads.usbClockLeavesNoFrame = tree.hiddenLabelsLeaveNoFrame;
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
    m_clockout.SetHoldersFollowValues(tree.hiddenLabelsLeaveNoFrame);
}

const QVector<double>& SingleOutputTreePage::UsbDividers()
{
    static const QVector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    return values;
}

// ---- Widgets -------------------------------------------------------------------

void SingleOutputTreePage::NewAllControl()
{
    m_lowSpeed.Build(*this, m_tree.rtcCaption, m_tree.rtcSelectCaption);
    m_hext_lineEdit = m_crystal.Build(*this, m_tree.crystalEntry);
    Pll().Build(*this);
    m_sclk.BuildSwitch(*this);
    m_bus.Build(*this);
    New_usb(PageKit::ValueItems("  /", UsbDividers()), m_tree.usbSourceChoice, 9);
    if (m_tree.hickToSclkChoice)
        m_hick.BuildToSclk(*this);
    m_hick.Build(*this, Traits().hickMHz);
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totadc();
    NewDesignControls();
    m_resultBoxes = ResultBoxes();
}

void SingleOutputTreePage::New_clockout()
{
    if (m_tree.clockOutDivider) {
        m_clockout.NewDivider(*this, "m_clockoutdiv", "clockoutdiv", PageKit::AhbDividers());
        m_clockout.NewValueLabel(*this, "m_clockout");
    }
    m_clockout.NewPin(*this, "m_clockout", ClockOutPinItems(m_tree.clockOutPins));
    if (!m_tree.clockOutDivider)
        m_clockout.NewValueLabel(*this, "m_clockout");
    m_clockout.NewSources(*this, "m_clockout", m_tree.clockOutSources, "clkout");
}

void SingleOutputTreePage::New_Result()
{
    New_sclkEntry("sclk(MHz)");
    m_sclk.BuildRange(*this, Traits().sysclkMax);
}

void SingleOutputTreePage::New_toperipheral()
{
    const auto list = [this](int i) { NewPeripheralList(i, m_tree.peripheralLists[i]); };
    if (m_tree.i2sBox)
        m_toi2s_lineEdit = NewOutputBox("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = NewOutputBox("systick", "systick(MHz)");
    for (const AhbBox& ahb : m_tree.ahbBoxes)
        m_ahbClockBoxes.append(NewOutputBox(ahb.stem, ahb.caption));
    m_toapb1peripheral_lineEdit = NewOutputBox("apb1peripheral", "apb1 peripheral (MHz)");
    list(0);
    m_toapb1tmr_lineEdit = NewOutputBox("apb1tmr", "apb1 tmr (MHz)");
    list(1);
    m_toadc_lineEdit = NewBox("m_toadc_lineEdit");
    m_toadc_Label = NewLabel("m_toadc_Label", "adc (MHz)", 9, 0);
    m_toapb2peripheral_lineEdit = NewOutputBox("apb2peripheral", "apb2 peripheral (MHz)");
    list(2);
    m_toapb2tmr_lineEdit = NewOutputBox("apb2tmr", "apb2 tmr (MHz)");
    list(3);
    m_bus.BuildFactors(*this);
}

void SingleOutputTreePage::New_totadc()
{
    m_toadcdiv_Label = NewLabel("m_toadcdiv_Label", "adcdiv", 9, 0);
    m_toadcdiv_ComboBox = NewCombo("m_toadcdiv_ComboBox", PageKit::ValueItems(" /", PageKit::AdcDividers()));
    m_toadcswitch_ComboBox = NewCombo("m_toadcswitch_ComboBox", PageKit::SwitchItems());
}

QVector<ResultRow> SingleOutputTreePage::ResultBoxes() const
{
    const double sysclkMax = Traits().sysclkMax;
    const auto sysclk = [](const KV58ConfigCLK& m) { return m.Get_SYSCLKValue(); };
    const auto ahb = [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue(); };
    QVector<ResultRow> rows = {{m_sclk_lineEdit, sysclk, sysclkMax}};
    if (m_toi2s_lineEdit)
        rows.append({m_toi2s_lineEdit, sysclk, sysclkMax});
    rows.append({m_tosystick_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue() / 8; },
                 sysclkMax, ahb});
    for (QLineEdit* box : m_ahbClockBoxes)
        rows.append({box, ahb, sysclkMax});
    rows += {
        {m_toapb1peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1CLKValue(); },
         double(Traits().apb1Max)},
        {m_toapb1tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1TMRCLK_Value(); }, sysclkMax},
        {m_toapb2peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2CLKValue(); },
         double(Traits().apb2Max)},
        {m_toapb2tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2TMRCLK_Value(); }, sysclkMax},
        {m_toadc_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_ADCCLK_Value(); },
         double(ADC_OUTPUT_MAX_VALUE_28M), nullptr, [this] { return AdcOn(); }},
    };
    return rows;
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> SingleOutputTreePage::Settings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    const QVector<int> offOn = {0, 1};
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings += m_crystal.Settings(*m, kDefaultCrystal, kDefaultCrystal);
    settings += Pll().Settings(*m);
    settings.append(m_sclk.Setting(*m));
    settings += m_bus.Settings(*m);
    settings.append(UsbDividerSetting(UsbDividers(), m_tree.defaultUsbDivider));
    if (m_tree.usbSourceChoice)
        settings.append(UsbSourceSetting());
    settings.append(UsbSwitchSetting());
    if (m_tree.hickToSclkChoice)
        settings.append(m_hick.ToSclkSetting(*m));
    settings.append(m_clockout
                        .SourceSetting(
                            "clkout", CLKOUT_NOCLK, [m] { return int(m->Get_CLKOUT()); },
                            [m](int v) { m->Set_CLKOUT(v); })
                        .EditedBy(SLOT(clkout_RadioButton_checkSlot(bool))));
    if (m_tree.clockOutDivider)
        settings.append(Combo(
                            "clkoutdiv", m_clockout.Divider(0), PageKit::AhbDividers(), 1, 0,
                            [m] { return m->Get_CLKOUT_Div(); }, [m](int v) { m->Set_CLKOUT_Div(v); })
                            .EditedBy(SLOT(clockoutdiv_ComboBox_currentIndexChanged(int))));
    settings += {
        Combo(
            "clkoutpinselect", m_clockout.Pin(), m_tree.clockOutPins, CLKOUTPIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT_PinSelect()); }, [m](int v) { m->Set_CLKOUT_PinSelect(v); })
            .EditedBy(SLOT(clockoutPinSelectComboBox_currentIndexChanged(int))),
        Combo(
            "adcswitch", m_toadcswitch_ComboBox, offOn, 0, 1, [m] { return int(m->Get_ToADC_Switch()); },
            [m](int v) { m->Set_ToADC_Switch(v != 0); })
            .EditedBy(SLOT(toadcswitch_ComboBox_currentIndexChanged(int))),
        Combo(
            "adcdiv", m_toadcdiv_ComboBox, PageKit::AdcDividers(), 2, 0, [m] { return m->Get_ToADCDIV(); },
            [m](int v) { m->Set_ToADCDIV(v); })
            .EditedBy(SLOT(toadcdiv_ComboBox_currentIndexChanged(int))),
    };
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
    if (!m_tree.hickToSclkChoice)
        model->Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    if (!m_tree.clockOutDivider)
        model->Set_CLKOUT_Div(1);
}

double SingleOutputTreePage::RtcCrystalDivider() const
{
    return kRtcCrystalDivider;
}

// ---- Conditions -------------------------------------------------------------

bool SingleOutputTreePage::AdcOn() const
{
    return m_toadcswitch_ComboBox->currentIndex() != 0;
}

bool SingleOutputTreePage::ClockOutFromPllDivider() const
{
    return ClockOutFrom(CLKOUT_PLLDIV2) || ClockOutFrom(CLKOUT_PLLDIV4);
}

bool SingleOutputTreePage::PllUsed() const
{
    return m_sclk.FromPll() || UsbFromPll() || ClockOutFromPllDivider();
}

bool SingleOutputTreePage::CrystalCheckedBeforeRecalculation() const
{
    return m_sclk.FromHext() || ClockOutFrom(CLKOUT_HEXT) || (PllUsed() && Pll().FromHext());
}

bool SingleOutputTreePage::HextShown() const
{
    return CrystalCheckedBeforeRecalculation() || (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext());
}

// Without the choice of HICK into the system clock, only the USB clock takes HICK undivided.
bool SingleOutputTreePage::HickReachesClockOutUndivided() const
{
    return m_tree.hickToSclkChoice ? HickRunsUndivided() : UsbOn() && !UsbSourceIsPll();
}

// ---- Display of the paths in use ----------------------------------------------

void SingleOutputTreePage::UI_Display()
{
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    m_hick.Show(true);
    Pll().ShowInUse(PllUsed());
    if (m_tree.hickToSclkChoice)
        m_hick.ShowToSclk(m_sclk.FromHick());
    clkout_UI_Display();
    usb_UI_Display();
}

void SingleOutputTreePage::clkout_UI_Display()
{
    if (!ClockOutOn()) {
        m_clockout.SetEnabled(false);
        return;
    }
    m_clockout.SetEnabled(true);
    ShowClockOutFromUsb(UsbOn());
    Show_clkoutfromadc(AdcOn());
}

void SingleOutputTreePage::Show_adc(bool on)
{
    PageKit::SetEnabled({m_toadcdiv_Label, m_toadc_Label, m_toadc_lineEdit}, on);
    m_toadcdiv_ComboBox->setEnabledStatus(on);
    SetLineEditColor(m_toadc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

// Without the ADC clock the clock output can't take it: it falls back to no clock.
void SingleOutputTreePage::Show_clkoutfromadc(bool on)
{
    m_clockout.ShowSource(CLKOUT_ADCCLK, on);
    if (!on && !AdcOn())
        m_clockout.Replace(CLKOUT_ADCCLK, CLKOUT_NOCLK);
}

// ---- Checks and results ---------------------------------------------------------

bool SingleOutputTreePage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const QVector<LimitWarning> warnings = {
        UsbWarning(),
        {model->Get_ToADC_Switch() &&
             PageKit::AboveLimit(model->Get_ADCCLK_Value(), ADC_OUTPUT_MAX_VALUE_28M),
         m_tree.adcWarning},
    };
    return PassLimitChecks(BusAndPllLimits(), warnings);
}

void SingleOutputTreePage::UpdateResultControls()
{
    if (!PllInputAccepted())
        return;
    ShowResults(UsbDividers());
    const double hick = HickReachesClockOutUndivided() ? Traits().hickMHz : kHickDivided;
    const bool lextShown = m_lowSpeed.RtcOn() && m_lowSpeed.FromLext();
    ShowClockOutput(ClockOutClocks::OneDivider(*m_KV58ClockConf, hick, lextShown));
}

// ---- Slots -------------------------------------------------------------------------

void SingleOutputTreePage::toadcswitch_ComboBox_currentIndexChanged(int)
{
    Store("adcswitch");
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
    UpdateCalculateResult();
}

void SingleOutputTreePage::toadcdiv_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("adcdiv");
}
