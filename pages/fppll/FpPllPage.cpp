#include "FpPllPage.h"

#include "ClockSettings.h"
#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QSignalBlocker>

using PageKit::Frequency;

namespace
{
const double kHickDivided = 8.0;
const double kUsbHsPhyMHz = 12.0;
const int kDefaultMs = 1;
const int kDefaultFp = 4;
const int kDefaultFu = 18;

const QChar kMsPrefix('/');
const QChar kNsPrefix('*');

FlexiblePll::Options PllOptions(const FpPllPage::Design& design)
{
    FlexiblePll::Options options;
    options.divider = FlexiblePll::OutputDivider::FP;
    options.defaultMs = kDefaultMs;
    options.defaultNs = design.defaultNs;
    options.defaultDivider = kDefaultFp;
    options.outputLabelPointSize = 10;
    options.colourOutput = false;
    return options;
}
} // namespace

// ---- The series of the design ------------------------------------------------

FpPllPage::Design FpPllPage::F716Tree()
{
    return {8.0, 108, false};
}

FpPllPage::Design FpPllPage::F718Tree()
{
    return {12.0, 72, true};
}

FpPllPage::FpPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_design(design), m_pll(PllOptions(design))
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void FpPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    New_rtcdiv();
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    New_hextdiv();
    m_pll.BuildReference(*this);
    m_pll.BuildMs(*this);
    m_pll.BuildNs(*this);
    m_pll.BuildOutputDivider(*this);
    m_pll.BuildOutputLabel(*this);
    m_pll.BuildRegister(*this);
    New_sclkselect();
    New_busdividers();
    m_fu.Build(*this);
    New_hicktousb();
    New_hicktosclk();
    New_hick();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    New_i2sf5clocksel();
    m_resultBoxes = ResultBoxes();
}

void FpPllPage::New_rtcdiv()
{
    m_rtcdiv_Label = NewLabel("m_rtcdiv_Label", "ertcdiv", 10, 0);
    m_rtcdiv_ComboBox = NewCombo("m_rtcdiv_ComboBox", PageKit::ValueItems("  /", PageKit::Range(2, 31)));
}

void FpPllPage::New_hextdiv()
{
    m_hextdiv_Label = NewLabel("m_hextdiv_Label", "hextdiv", 10, 0);
    m_hextdiv_ComboBox = NewCombo("m_hextdiv_ComboBox", PageKit::ValueItems("  /", PageKit::HextDividers()));
}

void FpPllPage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void FpPllPage::New_busdividers()
{
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    NewLabel("m_apb1div_Label", "apb1div", 10, 0);
    NewLabel("m_apb1max_Label", QString::number(Traits().apb1Max) + "MHz max", 10, 0);
    m_apb1div_ComboBox = NewCombo("m_apb1div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    NewLabel("m_apb2div_Label", "apb2div", 10, 0);
    NewLabel("m_apb2max_Label", QString::number(Traits().apb2Max) + "MHz max", 10, 0);
    m_apb2div_ComboBox = NewCombo("m_apb2div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void FpPllPage::New_hicktousb()
{
    m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
    m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
    m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
    NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", 10, 70);
}

void FpPllPage::New_hicktosclk()
{
    m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
    m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
    m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
    NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

void FpPllPage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
    m_hickdiv_Label = NewLabel("m_hickdiv_Label", "hickdiv", 10, 0);
    m_hickdiv_ComboBox = NewCombo("m_hickdiv_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void FpPllPage::New_clockout()
{
    m_clockoutdiv1_Label = NewLabel("m_clockoutdiv1_Label", "clockoutdiv1", 10, 0);
    m_clockoutdiv1_ComboBox =
        NewCombo("m_clockoutdiv1_ComboBox", PageKit::ValueItems("  /", PageKit::Range(1, 5)));
    m_clockoutdiv2_Label = NewLabel("m_clockoutdiv2_Label", "clockoutdiv2", 10, 0);
    m_clockoutdiv2_ComboBox =
        NewCombo("m_clockoutdiv2_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    m_clockoutdiv2_ComboBox->setMaxVisibleItems(5);
    m_clockout.NewValueLabel(*this, "m_clockout", 10);
    NewLabel("m_clockoutpin_Label", "select pin", 10, 0);
    m_clockoutpin_ComboBox = NewCombo("m_clockoutpin_ComboBox", {"none", "PA8", "PA9", "PB13", "PC9"});
    m_clockout.NewSources(*this, "m_clockout",
                          {{CLKOUT_SCLK, "sclk", "sclk"},
                           {CLKOUT_HEXT, "hext", "hext"},
                           {CLKOUT_PLL, "pll", "pll"},
                           {CLKOUT_USBFS, "usbfs", "usbfs"},
                           {CLKOUT_ADCCLK, "adc", "adc"},
                           {CLKOUT_HICK, "hick", "hick"},
                           {CLKOUT_LICK, "lick", "lick"},
                           {CLKOUT_LEXT, "lext", "lext"}},
                          "clkout");
}

void FpPllPage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(" + QString::number(Traits().sysclkMax) + "MHz max)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(new QRegExpValidator(QRegExp("[0-9\\.]+$"), this));
}

void FpPllPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    m_todma_lineEdit = box("dma", "dma (MHz)");
    m_toxmc_lineEdit = box("xmc", "xmc (MHz)");
    m_togpio_lineEdit = box("gpio", "gpio (MHz)");
    m_toapb1peripheral_lineEdit = box("apb1peripheral", "apb1 peripheral (MHz)");
    NewPeripheralList(0, {"SPI2", "SPI3", "USART2", "USART3", "USART4", "USART5", "USART7", "USART8", "I2C1",
                          "I2C2", "I2C3", "CAN1"});
    m_toapb1tmr_lineEdit = box("apb1tmr", "apb1 tmr (MHz)");
    NewPeripheralList(1, {"TMR2", "TMR3", "TMR4", "TMR6", "TMR7", "TMR13", "TMR14"});
    m_toapb2peripheral_lineEdit = box("apb2peripheral", "apb2 peripheral (MHz)");
    NewPeripheralList(2, {"ACC", "I2SF5", "SPI1", "SCFG", "ADC1", "USART1", "USART6"});
    m_toapb2tmr_lineEdit = box("apb2tmr", "apb2 tmr (MHz)");
    NewPeripheralList(3, {"TMR1", "TMR9", "TMR10", "TMR11"});
    m_toi2sf5_lineEdit = NewBox("m_toi2sf5_lineEdit");
    m_toi2sf5_Label = NewLabel("m_toi2sf5_Label", "(MHz)", 9, 0);
    m_toi2sf5_lineEdit->setText("0");
    if (m_design.usbHsPhy) {
        NewLabel("m_tousbhsphy_hext_Label", "hext", 9, 0);
        m_tousbhsphy_lineEdit = NewBox("m_tousbhsphy_lineEdit");
        NewLabel("m_tousbhsphy_Label", "usbhs phy(MHz)", 9, 0);
        m_tousbhsphy_lineEdit->setText("0");
    }
}

void FpPllPage::New_totmrmultiply()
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

void FpPllPage::New_i2sf5clocksel()
{
    m_i2sf5.Build(*this, "i2sf5", "i2sf5 clock sel",
                  {{"pclk", "pllp", I2SF5_CLOCK_SOURCE_PCLK},
                   {"sclk", "sclk", I2SF5_CLOCK_SOURCE_SCLK},
                   {"hick", "hick", I2SF5_CLOCK_SOURCE_HICK},
                   {"external", "external", I2SF5_CLOCK_SOURCE_EXTERNAL}});
}

QVector<ResultRow> FpPllPage::ResultBoxes() const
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
        {m_toxmc_lineEdit, ahb, sysclkMax},
        {m_togpio_lineEdit, ahb, sysclkMax},
        {m_toapb1peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1CLKValue(); },
         double(Traits().apb1Max)},
        {m_toapb1tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1TMRCLK_Value(); }, sysclkMax},
        {m_toapb2peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2CLKValue(); },
         double(Traits().apb2Max)},
        {m_toapb2tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2TMRCLK_Value(); }, sysclkMax},
    };
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> FpPllPage::Settings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings.append(Combo(
                        "rtcdiv", m_rtcdiv_ComboBox, PageKit::Range(2, 31), 2, 0,
                        [m] { return m->Get_RTC_DIV(); }, [m](int v) { m->Set_RTC_DIV(v); })
                        .EditedBy(SLOT(rtcdiv_ComboBox_currentIndexChanged(int))));
    settings += m_crystal.Settings(*m, m_design.defaultCrystal, m_design.defaultCrystal);
    settings += {
        Combo(
            "hextdiv", m_hextdiv_ComboBox, PageKit::HextDividers(), 1, 0, [m] { return m->Get_HEXT_DIV(); },
            [m](int v) { m->Set_HEXT_DIV(v); })
            .EditedBy(SLOT(hextdiv_ComboBox_currentIndexChanged(int))),
        Combo(
            "hickdiv", m_hickdiv_ComboBox, PageKit::ApbDividers(), 1, 0,
            [m] { return m->Get_SCLKHICK_DIV(); }, [m](int v) { m->Set_SCLKHICK_DIV(v); })
            .EditedBy(SLOT(hickdiv_ComboBox_currentIndexChanged(int))),
    };
    settings += m_pll.Settings(*m);
    settings.append(ClockSettings::SystemClockSource(
        *m, m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton));
    settings += ClockSettings::BusDividers(*m, m_ahbdiv_ComboBox, m_apb1div_ComboBox, m_apb2div_ComboBox);
    settings += {
        m_fu.Setting(*m, kDefaultFu),
        ClockSettings::UsbSource(*m, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton),
        ClockSettings::UsbSwitch(*m, m_tousbswitch_ComboBox),
        ClockSettings::HickToSystemClock(*m, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton),
        m_clockout
            .SourceSetting(
                "clkout", CLKOUT_SCLK, [m] { return int(m->Get_CLKOUT()); }, [m](int v) { m->Set_CLKOUT(v); })
            .EditedBy(SLOT(clkout_RadioButton_checkSlot(bool))),
        Combo(
            "clkoutdiv1", m_clockoutdiv1_ComboBox, PageKit::Range(1, 5), 1, 0,
            [m] { return m->Get_CLKOUT_Div1(); }, [m](int v) { m->Set_CLKOUT_Div1(v); })
            .EditedBy(SLOT(clockoutdiv1_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkoutdiv2", m_clockoutdiv2_ComboBox, PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT_Div2(); }, [m](int v) { m->Set_CLKOUT_Div2(v); })
            .EditedBy(SLOT(clockoutdiv2_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkoutpinselect", m_clockoutpin_ComboBox,
            {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9, CLKOUTPIN_PB13, CLKOUTPIN_PC9}, CLKOUTPIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT_PinSelect()); }, [m](int v) { m->Set_CLKOUT_PinSelect(v); })
            .EditedBy(SLOT(clockoutPinSelectComboBox_currentIndexChanged(int))),
        m_i2sf5
            .SourceSetting(
                "i2sf5clocksel", I2SF5_CLOCK_SOURCE_PCLK, 0, [m] { return int(m->Get_i2sf5_Clock_Source()); },
                [m](int v) { m->Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE(v)); })
            .EditedBy(SLOT(i2sf5clocksel_RadioButton_checkSlot(bool))),
        m_i2sf5
            .SwitchSetting(
                "i2sf5switch", [m] { return int(m->Get_I2SF5_Switch()); },
                [m](int v) { m->Set_I2SF5_Switch(v != 0); })
            .EditedBy(SLOT(i2sf5switch_ComboBox_currentIndexChanged(int))),
    };
    return settings;
}

QStringList FpPllPage::ReadOrder() const
{
    return {"lextbypass",    "rtcsel",      "rtcswitch",       "rtcdiv",  "hext",       "hextbypass",
            "hextdiv",       "hickdiv",     "pllrcs",          "pllms",   "pllns",      "pllfp",
            "sclkselect",    "ahbdiv",      "apb1div",         "apb2div", "pllfu",      "hicktosclk",
            "hicktousb",     "tousbswitch", "clkoutpinselect", "clkout",  "clkoutdiv1", "clkoutdiv2",
            "i2sf5clocksel", "i2sf5switch"};
}

void FpPllPage::SetOtherDefaults()
{
    m_pll.SetOtherDefaults(*m_KV58ClockConf);
    m_tosystick_div->setText("/ 8");
}

void FpPllPage::ValuesSet()
{
    ShowSclkEntryState();
}

void FpPllPage::RefreshAll()
{
    UI_Display();
    // The check may correct MS and NS; where the user declines, every frequency still
    // follows the values set, as they will be saved.
    TextBox_Input_Valid_Check();
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
}

void FpPllPage::ConnectOthers()
{
    using Page = FpPllPage;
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

double FpPllPage::LowestWantedClock() const
{
    return 0.0;
}

// ---- Conditions -------------------------------------------------------------

bool FpPllPage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool FpPllPage::UsbFromPll() const
{
    return UsbOn() && m_tousb_pll_RadioButton->isChecked();
}

bool FpPllPage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != CLKOUTPIN_NONE;
}

bool FpPllPage::ClockOutFrom(int source) const
{
    return ClockOutOn() && m_clockout.Radio(source)->isChecked();
}

bool FpPllPage::PllUsed() const
{
    return m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() || ClockOutFrom(CLKOUT_PLL) ||
           (m_KV58ClockConf->Get_I2SF5_Switch() && m_i2sf5.Source() == I2SF5_CLOCK_SOURCE_PCLK);
}

bool FpPllPage::CrystalUsedByClocks() const
{
    return m_sclkselect_hext_RadioButton->isChecked() || ClockOutFrom(CLKOUT_HEXT) ||
           (PllUsed() && m_pll.FromHext());
}

bool FpPllPage::HextShown() const
{
    return CrystalUsedByClocks() || (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext());
}

bool FpPllPage::UsbSearchCondition() const
{
    return !m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll();
}

double FpPllPage::GetHickOutValue() const
{
    const bool undivided =
        (UsbOn() && m_tousb_hick_RadioButton->isChecked()) ||
        (m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
        (m_sclkselect_pll_RadioButton->isChecked() && !m_pll.FromHext());
    return undivided ? Traits().hickMHz : kHickDivided;
}

// ---- Display of the paths in use ----------------------------------------------

void FpPllPage::UI_Display()
{
    const bool rtcOn = m_lowSpeed.RtcOn();
    m_lowSpeed.ShowLext(rtcOn && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, rtcOn);
    Show_rtcdiv(rtcOn && m_lowSpeed.FromHext());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    Show_hextdiv(m_sclkselect_hext_RadioButton->isChecked());
    Show_hickdiv(m_sclkselect_hick_RadioButton->isChecked());
    Show_hick(true);
    m_pll.ShowInUse(PllUsed());
    Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
    clkout_UI_Display();
    usb_UI_Display();
    Show_i2sf5ClockSel(m_i2sf5.On());
}

void FpPllPage::clkout_UI_Display()
{
    if (!ClockOutOn()) {
        Show_clkout(false);
        return;
    }
    Show_clkout(true);
    Show_clkoutfromusbfs(UsbOn());
}

void FpPllPage::usb_UI_Display()
{
    if (!UsbOn()) {
        m_fu.ShowInUse(false);
        Show_hicktousb(false);
        Show_clkoutfromusbfs(false);
        m_usbclock_Label->hide();
        return;
    }
    Show_hicktousb(true);
    Show_clkoutfromusbfs(ClockOutOn());
    m_usbclock_Label->show();
    m_fu.ShowInUse(m_tousb_pll_RadioButton->isChecked());
}

void FpPllPage::Show_rtcdiv(bool on)
{
    m_rtcdiv_Label->setEnabled(on);
    m_rtcdiv_ComboBox->setEnabledStatus(on);
}

void FpPllPage::Show_hextdiv(bool on)
{
    m_hextdiv_Label->setEnabled(on);
    m_hextdiv_ComboBox->setEnabledStatus(on);
}

void FpPllPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void FpPllPage::Show_hickdiv(bool on)
{
    m_hickdiv_Label->setEnabled(on);
    m_hickdiv_ComboBox->setEnabledStatus(on);
}

void FpPllPage::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void FpPllPage::Show_hicktousb(bool on)
{
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

void FpPllPage::Show_clkout(bool on)
{
    PageKit::SetEnabled({m_clockoutdiv1_Label, m_clockoutdiv2_Label}, on);
    m_clockoutdiv1_ComboBox->setEnabledStatus(on);
    m_clockoutdiv2_ComboBox->setEnabledStatus(on);
    m_clockout.SetEnabled(on);
}

void FpPllPage::Show_clkoutfromusbfs(bool on)
{
    const ClockOutRow usbfs = m_clockout.Rows().at(m_clockout.Sources().indexOf(CLKOUT_USBFS));
    PageKit::SetRadiosStyle({usbfs.radio}, on);
    // A clock output from a USB clock that is off takes the system clock.
    if (!on && usbfs.radio->isChecked() && !UsbOn())
        m_clockout.Radio(CLKOUT_SCLK)->setChecked(true);
    PageKit::SetEnabled({usbfs.radio, usbfs.value, usbfs.name}, on);
}

void FpPllPage::Show_i2sf5ClockSel(bool on)
{
    m_i2sf5.Show(on);
    PageKit::SetEnabled({m_toi2sf5_Label, m_toi2sf5_lineEdit}, on);
    SetLineEditColor(m_toi2sf5_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void FpPllPage::ShowSclkEntryState()
{
    ShowSclkEntryEnabled(m_sclkselect_pll_RadioButton->isChecked());
}

// ---- Checks and recalculation ---------------------------------------------------

bool FpPllPage::TextBox_Input_Valid_Check()
{
    if (CrystalUsedByClocks() && !TakeCrystal())
        return false;
    return !PllUsed() || m_pll.CheckEntries();
}

bool FpPllPage::TakeCrystal()
{
    if (!TakeCrystalEntry())
        return false;
    // The text taken is the crystal applied now.
    hext_LineEdit_textChanged(m_hext_lineEdit->text());
    return true;
}

bool FpPllPage::CrystalPreCheck()
{
    return !m_pll.FromHext() || TakeCrystal();
}

void FpPllPage::SystemClockSourceChosen()
{
    UI_Display();
    Store("sclkselect");
    ShowSclkEntryState();
    // The check takes the crystal when the new source needs it.
    if (!TextBox_Input_Valid_Check())
        return;
    // From the PLL, the search looks for the clock the PLL gives now.
    m_KV58ClockConf->CalculateCLK();
    UpdateParam_From_ResultCLK();
}

bool FpPllPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void FpPllPage::UpdateParam_From_ResultCLK()
{
    if (m_sclkselect_pll_RadioButton->isChecked())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    else if (UsbFromPll())
        m_KV58ClockConf->CalculateParam_From_USBCLK();
    TakeSearchResult();
    UpdateResultControls();
}

void FpPllPage::SearchForUsbClock()
{
    if (!CrystalPreCheck())
        return;
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    TakeSearchResult();
    UpdateResultControls();
}

void FpPllPage::TakeSearchResult()
{
    // Every clock follows from the setting found, as the device will run it.
    m_KV58ClockConf->CalculateCLK();
    Update_Flexible_Controls();
}

void FpPllPage::Update_Flexible_Controls()
{
    // The FP list only follows the model here: its own road would recalculate once more.
    const QSignalBlocker silent(m_pll.m_plldivider_ComboBox);
    m_pll.WriteBack(*m_KV58ClockConf);
}

void FpPllPage::UpdateRTCParam()
{
    if (!m_lowSpeed.RtcOn())
        m_lowSpeed.ShowRtcClock("0");
    else if (m_lowSpeed.FromLick())
        m_lowSpeed.ShowRtcClock("40");
    else if (m_lowSpeed.FromLext())
        m_lowSpeed.ShowRtcClock("32.768");
    else
        m_lowSpeed.ShowRtcClock(
            Frequency(m_KV58ClockConf->Get_Hext_Input_Value() * 1000.0 / m_KV58ClockConf->Get_RTC_DIV()));
}

bool FpPllPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    if (UsbSearchCondition()) {
        m_KV58ClockConf->CalculateParam_From_USBCLK();
        TakeSearchResult();
    }
    const bool calculated = UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return calculated;
}

bool FpPllPage::ApplyWantedSystemClock()
{
    if (!m_sclkselect_pll_RadioButton->isChecked())
        return false;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted) || !CrystalPreCheck())
        return false;
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    m_KV58ClockConf->CalculateParam_From_SYSCLK();
    TakeSearchResult();
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::Applied);
    UpdateResultControls();
    return true;
}

bool FpPllPage::ApplyPllEntry(QLineEdit* entry, bool ms)
{
    const int value = FlexiblePll::EntryValue(entry, ms ? kMsPrefix : kNsPrefix);
    if (!(ms ? FlexiblePll::MsInRange(value) : FlexiblePll::NsInRange(value))) {
        ShowError(PageText(ms ? "pll_ms input error!" : "pll_ns input error!"));
        return false;
    }
    if (!CrystalPreCheck())
        return false;
    UpdateCalculateResult();
    if (ms)
        m_pll.ShowMsTextState(entry->text());
    else
        m_pll.ShowNsTextState(entry->text());
    return true;
}

bool FpPllPage::ApplyPendingEntries()
{
    // The wanted system clock first: its search takes a typed crystal along.
    if (WantedClockPending() && !ApplyWantedSystemClock())
        return false;
    if (CrystalPending() && !ApplyHextEntry())
        return false;
    return UpdateCalculateResult();
}

bool FpPllPage::PassPageLimitChecks()
{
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
    UpdateAPBControls();
    ShowUsbClock();
    m_fu.ShowHeld(*model);
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    Update_CLKOUT_Result();
    ShowI2sf5Clock();
    UpdateRTCParam();
    if (m_design.usbHsPhy)
        ShowUsbHsPhyClock();
}

void FpPllPage::UpdateAPBControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    {
        // The lists follow the model, which may have raised the APB1 divider.
        const QSignalBlocker apb1(m_apb1div_ComboBox);
        const QSignalBlocker apb2(m_apb2div_ComboBox);
        m_apb1div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model->Get_APB1DIV()));
        m_apb2div_ComboBox->setCurrentIndex(PageKit::IndexOf(PageKit::ApbDividers(), model->Get_APB2DIV()));
    }
    m_toapb1tmr_mul->setText("* " + QString::number(model->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(model->Get_APB2TMR_MUL()));
}

void FpPllPage::ShowUsbClock()
{
    const double usb = m_KV58ClockConf->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
}

void FpPllPage::ShowI2sf5Clock()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // Switched off, the greyed box reads 0 as on a new design.
    if (!model->Get_I2SF5_Switch()) {
        m_toi2sf5_lineEdit->setText("0");
        m_toi2sf5_Label->setText("(MHz)");
        return;
    }
    const double limit = Traits().sysclkMax;
    switch (m_i2sf5.Source()) {
    case I2SF5_CLOCK_SOURCE_PCLK:
        PageKit::ShowResult(this, m_toi2sf5_lineEdit, model->Get_PLLCLKValue(), limit);
        break;
    case I2SF5_CLOCK_SOURCE_SCLK:
        PageKit::ShowResult(this, m_toi2sf5_lineEdit, model->Get_SYSCLKValue(), limit);
        break;
    case I2SF5_CLOCK_SOURCE_HICK:
        PageKit::ShowResult(this, m_toi2sf5_lineEdit, GetHickOutValue(), limit);
        break;
    default:
        SetLineEditColor(m_toi2sf5_lineEdit, Qt::darkGreen);
        m_toi2sf5_lineEdit->setText(PageText("Actual value"));
        m_toi2sf5_Label->clear();
        return;
    }
    m_toi2sf5_Label->setText("(MHz)");
}

void FpPllPage::ShowUsbHsPhyClock()
{
    const double crystal = m_KV58ClockConf->Get_Hext_Input_Value();
    SetLineEditColor(m_tousbhsphy_lineEdit,
                     PageKit::AtTarget(crystal, kUsbHsPhyMHz) ? Qt::darkGreen : Qt::red);
    m_tousbhsphy_lineEdit->setText(Frequency(crystal));
}

void FpPllPage::Update_CLKOUT_Result()
{
    m_clockout.Show(ClockOutOn(), *m_KV58ClockConf,
                    ClockOutClocks::TwoDividers(*m_KV58ClockConf, GetHickOutValue()));
}

// ---- Slots -------------------------------------------------------------------------

void FpPllPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateResultControls();
}

void FpPllPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateResultControls();
}

void FpPllPage::rtcdiv_ComboBox_currentIndexChanged(int)
{
    Store("rtcdiv");
    UpdateRTCParam();
}

void FpPllPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void FpPllPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void FpPllPage::hextdiv_ComboBox_currentIndexChanged(int)
{
    Store("hextdiv");
    UpdateCalculateResult();
}

void FpPllPage::hickdiv_ComboBox_currentIndexChanged(int)
{
    Store("hickdiv");
    UpdateCalculateResult();
}

void FpPllPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void FpPllPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void FpPllPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with MS, NS and FP kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void FpPllPage::pllms_LineEdit_returnPressed()
{
    ApplyPllEntry(m_pll.m_pllms_lineEdit, true);
}

void FpPllPage::pllms_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowMsTextState(text);
}

void FpPllPage::pllns_LineEdit_returnPressed()
{
    ApplyPllEntry(m_pll.m_pllns_lineEdit, false);
}

void FpPllPage::pllns_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowNsTextState(text);
}

void FpPllPage::pllfp_ComboBox_currentIndexChanged(int)
{
    // Stored first: the list and the model agree even when the crystal entry stops the recalculation.
    Store("pllfp");
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

// The radio losing the choice does nothing: the one gaining it, which signals
// right after, finds every widget in its final state.
void FpPllPage::sclkselecthext_RadioButton_checkSlot(bool checked)
{
    if (checked)
        SystemClockSourceChosen();
}

void FpPllPage::sclkselectpll_RadioButton_checkSlot(bool checked)
{
    if (checked)
        SystemClockSourceChosen();
}

void FpPllPage::sclkselecthick_RadioButton_checkSlot(bool checked)
{
    if (checked)
        SystemClockSourceChosen();
}

void FpPllPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void FpPllPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void FpPllPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void FpPllPage::pllfu_ComboBox_currentIndexChanged(int)
{
    Store("pllfu");
    if (UsbSearchCondition())
        SearchForUsbClock();
    else
        UpdateCalculateResult();
}

void FpPllPage::usbswitch_ComboBox_currentIndexChanged(int index)
{
    Store("tousbswitch");
    UI_Display();
    if (index != TO_USB_SWITCH_ENABLE)
        UpdateParam_From_ResultCLK();
    else if (m_tousb_pll_RadioButton->isChecked())
        SearchForUsbClock();
    else
        UpdateCalculateResult();
}

void FpPllPage::hicktousb_RadioButton_checkSlot(bool checked)
{
    if (!checked)
        return;
    UI_Display();
    Store("hicktousb");
    if (m_tousb_pll_RadioButton->isChecked())
        SearchForUsbClock();
    else
        UpdateParam_From_ResultCLK();
}

void FpPllPage::hicktosclk_RadioButton_checkSlot(bool checked)
{
    if (!checked)
        return;
    Store("hicktosclk");
    UpdateCalculateResult();
}

void FpPllPage::clkout_RadioButton_checkSlot(bool checked)
{
    if (!checked)
        return;
    UI_Display();
    Store("clkout");
    UpdateCalculateResult();
}

void FpPllPage::clockoutdiv1_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv1");
    UpdateCalculateResult();
}

void FpPllPage::clockoutdiv2_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv2");
    UpdateCalculateResult();
}

void FpPllPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}

void FpPllPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void FpPllPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void FpPllPage::i2sf5clocksel_RadioButton_checkSlot(bool checked)
{
    if (!checked)
        return;
    UI_Display();
    Store("i2sf5clocksel");
    UpdateCalculateResult();
}

void FpPllPage::i2sf5switch_ComboBox_currentIndexChanged(int)
{
    // Stored first: whether the PLL is in use depends on the model's switch.
    Store("i2sf5switch");
    i2sf5clocksel_RadioButton_checkSlot(true);
}
