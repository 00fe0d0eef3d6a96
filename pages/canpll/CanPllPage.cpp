#include "CanPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
const double kLickKHz = 40.0;
const double kLextKHz = 32.768;
const QChar kMsPrefix('/');
const QChar kNsPrefix('*');
// The CAN clock shown while the CAN clock is switched off.
const char* const kCanOff = "0";

const QVector<ClockSelectorSource>& CanSources()
{
    static const QVector<ClockSelectorSource> sources = {{"hext", "hext", CAN_CLOCK_SOURCE_HEXT},
                                                         {"pll", "pll", CAN_CLOCK_SOURCE_PLL},
                                                         {"pclk", "pclk", CAN_CLOCK_SOURCE_PCLK}};
    return sources;
}

const QVector<ClockOutSource>& ClockOutSources()
{
    static const QVector<ClockOutSource> sources = {
        {CLKOUT_SCLK, "sclk", "sclk"}, {CLKOUT_HEXT, "hext", "hext"},       {CLKOUT_PLL, "pll", "pll"},
        {CLKOUT_HICK, "hick", "hick"}, {CLKOUT_ADCCLK, "adcclk", "adcclk"}, {CLKOUT_LICK, "lick", "lick"},
        {CLKOUT_LEXT, "lext", "lext"}};
    return sources;
}

const QVector<int>& HextDividers()
{
    static const QVector<int> values = {1, 2, 4, 8, 16, 32};
    return values;
}

const QVector<int>& ClockOutFirstDividers()
{
    static const QVector<int> values = PageKit::Range(1, 5);
    return values;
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
} // namespace

CanPllPage::CanPllPage(KV58MCUSERIALS MCUSerials, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_pll(PllOptions())
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void CanPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_lowSpeed.BuildRtcDivider(*this);
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    New_hextdiv();
    m_pll.Build(*this);
    New_sclkselect();
    New_busdividers();
    New_hicktosclk();
    New_hick();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    New_canclocksel();
    m_resultBoxes = ResultBoxes();
}

void CanPllPage::New_hextdiv()
{
    m_hextdiv_Label = NewLabel("m_hextdiv_Label", "hextdiv", 10, 0);
    m_hextdiv_ComboBox = NewCombo("m_hextdiv_ComboBox", PageKit::ValueItems("  /", HextDividers()));
}

void CanPllPage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void CanPllPage::New_busdividers()
{
    const auto apbDivider = [this](const QString& bus, const QString& limit) {
        NewLabel("m_" + bus + "div_Label", bus + "div", 10, 0);
        NewLabel("m_" + bus + "max_Label", limit, 10, 0);
        return NewCombo("m_" + bus + "div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    };
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    m_apb1div_ComboBox = apbDivider("apb1", QString::number(Traits().apb1Max) + "MHz max");
    m_apb2div_ComboBox = apbDivider("apb2", QString::number(Traits().apb2Max) + "MHz max");
    m_apb3div_ComboBox = apbDivider("apb3", QString::number(Traits().apb3Max) + "MHz max");
}

void CanPllPage::New_hicktosclk()
{
    m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
    m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
    m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
    NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

void CanPllPage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
    m_hickdiv_Label = NewLabel("m_hickdiv_Label", "hickdiv", 10, 0);
    m_hickdiv_ComboBox = NewCombo("m_hickdiv_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void CanPllPage::New_clockout()
{
    m_clockoutdiv1_Label = NewLabel("m_clockoutdiv1_Label", "clockoutdiv1", 10, 0);
    m_clockoutdiv1_ComboBox =
        NewCombo("m_clockoutdiv1_ComboBox", PageKit::ValueItems("  /", ClockOutFirstDividers()));
    m_clockoutdiv2_Label = NewLabel("m_clockoutdiv2_Label", "clockoutdiv2", 10, 0);
    m_clockoutdiv2_ComboBox =
        NewCombo("m_clockoutdiv2_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    m_clockoutdiv2_ComboBox->setMaxVisibleItems(5);
    m_clockout.NewValueLabel(*this, "m_clockout", 10);
    NewLabel("m_clockoutpin_Label", "select pin", 10, 0);
    m_clockoutpin_ComboBox = NewCombo("m_clockoutpin_ComboBox", {"none", "PA8", "PA9", "PB13", "PF2"});
    m_clockout.NewSources(*this, "m_clockout", ClockOutSources(), "clkout");
}

void CanPllPage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(" + QString::number(Traits().sysclkMax) + "MHz max)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(m_hext_lineEdit->validator());
}

void CanPllPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    m_todma_lineEdit = box("dma", "dma (MHz)");
    m_togpio_lineEdit = box("gpio", "gpio (MHz)");
    m_toapb1peripheral_lineEdit = box("apb1peripheral", "apb1 peripheral (MHz)");
    NewPeripheralList(0, {"DAC", "SPI2", "USART2", "I2C1", "I2C2", "CAN1"});
    m_toapb1tmr_lineEdit = box("apb1tmr", "apb1 tmr (MHz)");
    NewPeripheralList(1, {"TMR3", "TMR4", "TMR6", "TMR7"});
    m_toapb2peripheral_lineEdit = box("apb2peripheral", "apb2 peripheral (MHz)");
    NewPeripheralList(2, {"SPI1", "SCFG", "ADC", "USART1", "OP", "CMP"});
    m_toapb2tmr_lineEdit = box("apb2tmr", "apb2 tmr (MHz)");
    NewPeripheralList(3, {"TMR1", "TMR9", "TMR10", "TMR11"});
    m_toapb3peripheral_lineEdit = box("apb3peripheral", "apb3 peripheral (MHz)");
    m_tocan_lineEdit = NewBox("m_tocan_lineEdit");
    m_tocan_lineEdit->setText(kCanOff);
    m_tocan_Label = NewLabel("m_tocan_Label", "(MHz)", 9, 0);
}

void CanPllPage::New_totmrmultiply()
{
    const auto factorBox = [this](const char* name) {
        QLineEdit* factor = NewBox(name);
        PageKit::SetStyleSheet(factor, PageStyle::FactorBox);
        return factor;
    };
    m_tosystick_div = factorBox("m_tosystick_div");
    m_toapb1tmr_mul = factorBox("m_toapb1tmr_mul");
    m_toapb2tmr_mul = factorBox("m_toapb2tmr_mul");
}

void CanPllPage::New_canclocksel()
{
    m_can.Build(*this, "can", "can clock sel", CanSources());
}

QVector<ResultRow> CanPllPage::ResultBoxes() const
{
    const double sysclkMax = Traits().sysclkMax;
    const auto sysclk = [](const KV58ConfigCLK& m) { return m.Get_SYSCLKValue(); };
    const auto ahb = [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue(); };
    return {
        {m_sclk_lineEdit, sysclk, sysclkMax},
        {m_toi2s_lineEdit, sysclk, sysclkMax},
        {m_tosystick_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue() / 8; }, sysclkMax,
         ahb},
        {m_todma_lineEdit, ahb, sysclkMax},
        {m_togpio_lineEdit, ahb, sysclkMax},
        {m_toapb1peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1CLKValue(); },
         double(Traits().apb1Max)},
        {m_toapb1tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1TMRCLK_Value(); }, sysclkMax},
        {m_toapb2peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2CLKValue(); },
         double(Traits().apb2Max)},
        {m_toapb2tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2TMRCLK_Value(); }, sysclkMax},
        {m_toapb3peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB3CLKValue(); },
         double(Traits().apb3Max)},
    };
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> CanPllPage::Settings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings.append(m_lowSpeed.RtcDividerSetting(*m));
    settings += m_crystal.Settings(*m, kDefaultCrystal, kDefaultCrystal);
    settings += {
        Combo(
            "hextdiv", m_hextdiv_ComboBox, HextDividers(), 1, 0, [m] { return m->Get_HEXT_DIV(); },
            [m](int v) { m->Set_HEXT_DIV(v); })
            .EditedBy(SLOT(hextdiv_ComboBox_currentIndexChanged(int))),
        Combo(
            "hickdiv", m_hickdiv_ComboBox, PageKit::ApbDividers(), 1, 0,
            [m] { return m->Get_SCLKHICK_DIV(); }, [m](int v) { m->Set_SCLKHICK_DIV(v); })
            .EditedBy(SLOT(hickdiv_ComboBox_currentIndexChanged(int))),
    };
    settings += m_pll.Settings(*m);
    settings += {
        Radios(
            "sclkselect",
            {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton},
            {SYSCLK_HEXT, SYSCLK_PLL, SYSCLK_HICK}, SYSCLK_PLL, 0, [m] { return int(m->Get_SYSCLKSelect()); },
            [m](int v) { m->Set_SYSCLKSelect(v); }),
        Combo(
            "ahbdiv", m_ahbdiv_ComboBox, PageKit::AhbDividers(), 1, 0, [m] { return m->Get_AHBDIV(); },
            [m](int v) { m->Set_AHBDIV(v); })
            .EditedBy(SLOT(ahbdiv_ComboBox_currentIndexChanged(int))),
        Combo(
            "apb1div", m_apb1div_ComboBox, PageKit::ApbDividers(), 1, 0, [m] { return m->Get_APB1DIV(); },
            [m](int v) { m->Set_APB1DIV(v); })
            .EditedBy(SLOT(apb1div_ComboBox_currentIndexChanged(int))),
        Combo(
            "apb2div", m_apb2div_ComboBox, PageKit::ApbDividers(), 1, 0, [m] { return m->Get_APB2DIV(); },
            [m](int v) { m->Set_APB2DIV(v); })
            .EditedBy(SLOT(apb2div_ComboBox_currentIndexChanged(int))),
        Combo(
            "apb3div", m_apb3div_ComboBox, PageKit::ApbDividers(), 4, 2, [m] { return m->Get_APB3DIV(); },
            [m](int v) { m->Set_APB3DIV(v); })
            .EditedBy(SLOT(apb3div_ComboBox_currentIndexChanged(int))),
        Radios(
            "hicktosclk", {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton},
            {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, HICK_TO_SCLK_DIV6, 0,
            [m] { return int(m->Get_HICK_TO_SCLK()); }, [m](int v) { m->Set_HICK_TO_SCLK(v); })
            .EditedBy(SLOT(hicktosclk_RadioButton_checkSlot(bool))),
        m_clockout
            .SourceSetting(
                "clkout", CLKOUT_SCLK, [m] { return int(m->Get_CLKOUT()); }, [m](int v) { m->Set_CLKOUT(v); })
            .EditedBy(SLOT(clkout_RadioButton_checkSlot(bool))),
        Combo(
            "clkoutdiv1", m_clockoutdiv1_ComboBox, ClockOutFirstDividers(), 1, 0,
            [m] { return m->Get_CLKOUT_Div1(); }, [m](int v) { m->Set_CLKOUT_Div1(v); })
            .EditedBy(SLOT(clockoutdiv1_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkoutdiv2", m_clockoutdiv2_ComboBox, PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT_Div2(); }, [m](int v) { m->Set_CLKOUT_Div2(v); })
            .EditedBy(SLOT(clockoutdiv2_ComboBox_currentIndexChanged(int))),
        // Only the pins of the list: PC9 or PE4 from a file would drive a pin the page does not show.
        Combo(
            "clkoutpinselect", m_clockoutpin_ComboBox, ClockOutPins(), CLKOUTPIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT_PinSelect()); }, [m](int v) { m->Set_CLKOUT_PinSelect(v); })
            .EditedBy(SLOT(clockoutPinSelectComboBox_currentIndexChanged(int))),
        // A source the selector does not offer leaves the new design's source.
        m_can
            .SourceSetting(
                "canclocksel", CAN_CLOCK_SOURCE_HEXT, 0, [m] { return int(m->Get_can1_Clock_Source()); },
                [m](int v) { m->Set_can1_Clock_Source(CAN_CLOCK_SOURCE(v)); })
            .EditedBy(SLOT(canclocksel_RadioButton_checkSlot(bool))),
        m_can
            .SwitchSetting(
                "canswitch", [m] { return int(m->Get_CAN1_Switch()); },
                [m](int v) { m->Set_CAN1_Switch(v != 0); })
            .EditedBy(SLOT(canswitch_ComboBox_currentIndexChanged(int))),
    };
    return settings;
}

void CanPllPage::SetOtherDefaults()
{
    m_pll.SetOtherDefaults(*m_KV58ClockConf);
    m_tosystick_div->setText("/ 8");
}

void CanPllPage::ValuesSet()
{
    ShowSclkEntryState();
}

void CanPllPage::RefreshAll()
{
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

void CanPllPage::ConnectOthers()
{
    using Page = CanPllPage;
    connect(m_hext_lineEdit, &QLineEdit::textChanged, this, &Page::hext_LineEdit_textChanged);
    connect(m_pll.m_pllms_lineEdit, &QLineEdit::textChanged, this, &Page::pllms_LineEdit_textChanged);
    connect(m_pll.m_pllns_lineEdit, &QLineEdit::textChanged, this, &Page::pllns_LineEdit_textChanged);
    connect(m_sclkselect_hext_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselecthext_RadioButton_checkSlot);
    connect(m_sclkselect_pll_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselectpll_RadioButton_checkSlot);
    connect(m_sclkselect_hick_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselecthick_RadioButton_checkSlot);
    connect(m_sclk_lineEdit, &QLineEdit::returnPressed, this, &Page::sclk_LineEdit_returnPressed);
    connect(m_sclk_lineEdit, &QLineEdit::textChanged, this, &Page::sclk_LineEdit_textChanged);
}

double CanPllPage::LowestWantedClock() const
{
    // No lower bound: the entry takes no sign, so an empty or zero entry passes.
    return 0.0;
}

// ---- Conditions -------------------------------------------------------------

bool CanPllPage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool CanPllPage::ClockOutShows(int source) const
{
    return ClockOutOn() && m_clockout.Radio(source)->isChecked();
}

bool CanPllPage::CanFromPll() const
{
    return m_can.On() && m_can.Source() == CAN_CLOCK_SOURCE_PLL;
}

bool CanPllPage::PllUsed() const
{
    return m_sclkselect_pll_RadioButton->isChecked() || ClockOutShows(CLKOUT_PLL) || CanFromPll();
}

bool CanPllPage::CrystalFeedsPll() const
{
    return PllUsed() && m_pll.FromHext();
}

bool CanPllPage::RtcFromCrystal() const
{
    return m_lowSpeed.RtcOn() && m_lowSpeed.FromHext();
}

// The CAN clock through the PLL counts like every other user of the PLL: the
// model starts the crystal for it, so its value must have been checked.
bool CanPllPage::CrystalCheckedBeforeRecalculation() const
{
    return m_sclkselect_hext_RadioButton->isChecked() || ClockOutShows(CLKOUT_HEXT) || CrystalFeedsPll();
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
    Show_hextdiv(m_sclkselect_hext_RadioButton->isChecked());
    Show_hick(true);
    Show_hickdiv(m_sclkselect_hick_RadioButton->isChecked());
    const bool pllUsed = PllUsed();
    m_pll.ShowInUse(pllUsed);
    // Greyed, MS and NS show what the model holds, not a text left unapplied.
    if (!pllUsed)
        m_pll.WriteBack(*m_KV58ClockConf);
    Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
    Show_clkout(ClockOutOn());
    Show_canClockSel(m_can.On());
}

void CanPllPage::Show_hextdiv(bool on)
{
    m_hextdiv_Label->setEnabled(on);
    m_hextdiv_ComboBox->setEnabledStatus(on);
}

void CanPllPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void CanPllPage::Show_hickdiv(bool on)
{
    m_hickdiv_Label->setEnabled(on);
    m_hickdiv_ComboBox->setEnabledStatus(on);
}

void CanPllPage::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void CanPllPage::Show_clkout(bool on)
{
    PageKit::SetEnabled({m_clockoutdiv1_Label, m_clockoutdiv2_Label}, on);
    m_clockoutdiv1_ComboBox->setEnabledStatus(on);
    m_clockoutdiv2_ComboBox->setEnabledStatus(on);
    m_clockout.SetEnabled(on);
}

void CanPllPage::Show_canClockSel(bool on)
{
    m_can.Show(on);
    PageKit::SetEnabled({m_tocan_Label, m_tocan_lineEdit}, on);
    SetLineEditColor(m_tocan_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void CanPllPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::Applied : PageStyle::White);
}

// ---- Checks and recalculation ---------------------------------------------------

bool CanPllPage::TextBox_Input_Valid_Check()
{
    if (CrystalCheckedBeforeRecalculation()) {
        if (!TakeCrystalEntry())
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
        // The ERTC clock follows a crystal typed without Enter and taken here.
        if (RtcFromCrystal())
            UpdateRTCParam();
    }
    return !PllUsed() || m_pll.CheckEntries();
}

bool CanPllPage::CrystalPreCheck()
{
    return !m_pll.FromHext() || TakeCrystalEntry();
}

bool CanPllPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void CanPllPage::UpdateParam_From_ResultCLK()
{
    if (m_sclkselect_pll_RadioButton->isChecked())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    // Every clock follows from the settings found, as the device will run them.
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
    UpdateResultControls();
}

void CanPllPage::ReSolveAfterPllInputChange()
{
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with MS, NS and FR kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void CanPllPage::UpdateRTCParam()
{
    if (!m_lowSpeed.RtcOn()) {
        m_lowSpeed.ShowRtcClock("0");
    } else if (m_lowSpeed.FromLick()) {
        m_lowSpeed.ShowRtcClock("40");
    } else if (m_lowSpeed.FromLext()) {
        m_lowSpeed.ShowRtcClock("32.768");
    } else {
        double crystal = 0.0;
        m_lowSpeed.ShowRtcClock(Hext_Value_Valid(crystal)
                                    ? Frequency(crystal * 1000.0 / m_KV58ClockConf->Get_RTC_DIV())
                                    : QString("0"));
    }
}

bool CanPllPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return true;
}

bool CanPllPage::ApplyWantedSystemClock()
{
    if (!m_sclkselect_pll_RadioButton->isChecked())
        return false;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted))
        return false;
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    if (!CrystalPreCheck())
        return false;
    m_KV58ClockConf->CalculateParam_From_SYSCLK();
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::Applied);
    UpdateResultControls();
    return true;
}

bool CanPllPage::ApplyPllEntry(bool inRange, const char* error)
{
    if (!inRange) {
        ShowError(PageText(error));
        return false;
    }
    if (!CrystalPreCheck())
        return false;
    UpdateCalculateResult();
    return true;
}

bool CanPllPage::ApplyPendingEntries()
{
    // The wanted system clock first: its search takes a typed crystal along.
    const KV58ConfigCLK* model = m_KV58ClockConf;
    if (m_sclk_lineEdit->isEnabled() &&
        !PageKit::ShowsValue(m_sclk_lineEdit->text(), model->Get_SYSCLKValue(), 3) &&
        !ApplyWantedSystemClock())
        return false;
    if (m_hext_lineEdit->isEnabled() &&
        !PageKit::ShowsValue(m_hext_lineEdit->text(), model->Get_Hext_Input_Value(), 5) && !ApplyHextEntry())
        return false;
    // MS and NS typed without Enter reach the model through the recalculation's checks.
    return UpdateCalculateResult();
}

bool CanPllPage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const int sysclkMax = Traits().sysclkMax;
    QVector<HardLimit> limits = {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), Traits().apb1Max},
        {QT_TR_NOOP("Can not support apb2clk greater than"), model->Get_APB2CLKValue(), Traits().apb2Max},
    };
    if (m_pll.OutputShown())
        limits.append(
            {QT_TR_NOOP("Can not support pll clock greater than"), model->Get_PLLCLKValue(), sysclkMax});
    return PassLimitChecks(limits, {});
}

// Code generation checks APB3 where a save checks APB2.
bool CanPllPage::PassGenerationLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const int sysclkMax = Traits().sysclkMax;
    QVector<HardLimit> limits = {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), Traits().apb1Max},
        {QT_TR_NOOP("Can not support apb3clk greater than"), model->Get_APB3CLKValue(), Traits().apb3Max},
    };
    if (m_pll.OutputShown())
        limits.append(
            {QT_TR_NOOP("Can not support pll clock greater than"), model->Get_PLLCLKValue(), sysclkMax});
    return PassLimitChecks(limits, {});
}

bool CanPllPage::GenerateCodeCheck()
{
    if (!ClockTreePage::GenerateCodeCheck())
        return false;
    const KV58ConfigCLK* model = m_KV58ClockConf;
    if (PageKit::AboveLimit(model->Get_AHBCLKValue() / model->Get_APB3DIV(), Traits().apb3Max)) {
        ShowError(PageText("apb3div input error!"));
        return false;
    }
    return true;
}

// ---- Result display ---------------------------------------------------------------

void CanPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    Update_CLKOUT_Result();
    ShowCanClock();
}

void CanPllPage::UpdateAPBControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    m_apb1div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model->Get_APB2DIV()));
    m_apb3div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model->Get_APB3DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(model->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(model->Get_APB2TMR_MUL()));
}

void CanPllPage::Update_CLKOUT_Result()
{
    m_clockout.Show(ClockOutOn(), [this](int source) { return ClockOutValue(source); });
}

ClockOutText CanPllPage::ClockOutValue(int source) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    switch (source) {
    case CLKOUT_LICK:
        return ClockOutFrequency(kLickKHz, "kHz");
    case CLKOUT_LEXT:
        return ClockOutFrequency(kLextKHz, "kHz");
    case CLKOUT_HICK:
        return ClockOutFrequency(Traits().hickMHz, "MHz");
    case CLKOUT_HEXT:
        return ClockOutFrequency(model->Get_Hext_Input_Value(), "MHz");
    case CLKOUT_SCLK:
        return ClockOutFrequency(model->Get_SYSCLKValue(), "MHz");
    case CLKOUT_PLL:
        return ClockOutFrequency(model->Get_PLLCLKValue(), "MHz");
    default:
        return {};
    }
}

ClockOutText CanPllPage::ClockOutFrequency(double frequency, const char* unit) const
{
    const QString suffix = QString(" ") + unit + ")";
    const double divided =
        frequency / m_KV58ClockConf->Get_CLKOUT_Div1() / m_KV58ClockConf->Get_CLKOUT_Div2();
    return {"(" + Frequency(frequency) + suffix, "(" + Frequency(divided) + suffix};
}

// The CAN clock by the source the radios show: the crystal, the system clock
// (the PLL entry stands for the PLL's way to the system clock) or APB1.
void CanPllPage::ShowCanClock()
{
    if (!m_can.On()) {
        if (m_tocan_lineEdit->text() != kCanOff)
            m_tocan_lineEdit->setText(kCanOff);
        return;
    }
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const int source = m_can.Source();
    const double clock = source == CAN_CLOCK_SOURCE_HEXT  ? model->Get_Hext_Input_Value()
                         : source == CAN_CLOCK_SOURCE_PLL ? model->Get_SYSCLKValue()
                                                          : model->Get_APB1CLKValue();
    PageKit::ShowResult(this, m_tocan_lineEdit, clock, Traits().sysclkMax);
}

// ---- Slots -------------------------------------------------------------------------

void CanPllPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
}

void CanPllPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
}

void CanPllPage::rtcdiv_ComboBox_currentIndexChanged(int)
{
    Store("rtcdiv");
    UpdateRTCParam();
}

void CanPllPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void CanPllPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void CanPllPage::hextdiv_ComboBox_currentIndexChanged(int)
{
    Store("hextdiv");
    UpdateCalculateResult();
}

void CanPllPage::hickdiv_ComboBox_currentIndexChanged(int)
{
    Store("hickdiv");
    UpdateCalculateResult();
}

void CanPllPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void CanPllPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void CanPllPage::pllms_LineEdit_returnPressed()
{
    const int ms = FlexiblePll::EntryValue(m_pll.m_pllms_lineEdit, kMsPrefix);
    // The entry takes its colour from what the model holds afterwards.
    if (ApplyPllEntry(FlexiblePll::MsInRange(ms), QT_TR_NOOP("pll_ms input error!")))
        pllms_LineEdit_textChanged(m_pll.m_pllms_lineEdit->text());
}

void CanPllPage::pllms_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowMsTextState(text);
}

void CanPllPage::pllns_LineEdit_returnPressed()
{
    const int ns = FlexiblePll::EntryValue(m_pll.m_pllns_lineEdit, kNsPrefix);
    if (ApplyPllEntry(FlexiblePll::NsInRange(ns), QT_TR_NOOP("pll_ns input error!")))
        pllns_LineEdit_textChanged(m_pll.m_pllns_lineEdit->text());
}

void CanPllPage::pllns_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowNsTextState(text);
}

void CanPllPage::pllfr_ComboBox_currentIndexChanged(int)
{
    // The model takes the divider shown even when a bad crystal entry stops the recalculation.
    Store("pllfr");
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

void CanPllPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    ReSolveAfterPllInputChange();
}

void CanPllPage::sclkselecthext_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hext_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HEXT);
        ShowSclkEntryState();
        if (!TakeCrystalEntry())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void CanPllPage::sclkselectpll_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_pll_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_PLL);
        ShowSclkEntryState();
        if (!CrystalPreCheck())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void CanPllPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void CanPllPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void CanPllPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void CanPllPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void CanPllPage::apb3div_ComboBox_currentIndexChanged(int)
{
    Store("apb3div");
    UpdateCalculateResult();
}

void CanPllPage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void CanPllPage::clkout_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout");
    UpdateCalculateResult();
}

void CanPllPage::clockoutdiv1_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv1");
    UpdateCalculateResult();
}

void CanPllPage::clockoutdiv2_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv2");
    UpdateCalculateResult();
}

void CanPllPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}

void CanPllPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void CanPllPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void CanPllPage::canclocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("canclocksel");
    UpdateCalculateResult();
}

void CanPllPage::canswitch_ComboBox_currentIndexChanged(int)
{
    Store("canswitch");
    UI_Display();
    // The source is taken again from the radios with the switch now set.
    canclocksel_RadioButton_checkSlot(true);
}
