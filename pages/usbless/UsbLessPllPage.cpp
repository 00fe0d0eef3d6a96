#include "UsbLessPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
// The crystal reaches the PLL's divided input through a fixed /2.
const int kCrystalPllDivider = 2;
const double kHickDivided = 8.0;
const double kLickKHz = 40.0;
const double kRtcCrystalDivider = 32.0;
const int kMultiplierOutputMin = 16;
// The USART and I2C1 source "hick48".
const double kHick48 = 48.0;

FlexiblePll::Options FlexibleDefaults(const UsbLessPllPage::Design& design)
{
    FlexiblePll::Options options;
    options.defaultMs = 1;
    options.defaultNs = design.defaultNs;
    options.defaultDivider = design.defaultFr;
    return options;
}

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
    Design design;
    design.defaultMultiplier = 15;
    design.defaultNs = 120;
    design.defaultFr = 8;
    design.adcDividers = PageKit::AdcDividers();
    design.defaultAdcDivider = 2;
    design.pins = QStringList{"none", "PA8", "PA9"};
    design.hickOutText = "hick";
    design.hickOutAlways48 = false;
    design.peripheralLists[0] = QStringList{"SPI2", "USART2", "I2C1", "I2C2"};
    design.peripheralLists[1] = QStringList{"TMR3", "TMR6", "TMR14"};
    design.peripheralLists[2] = QStringList{"SPI1", "USART1", "SCFG", "CMP"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR15", "TMR16", "TMR17"};
    design.kernelClockSelectors = false;
    return design;
}

UsbLessPllPage::Design UsbLessPllPage::L608Tree()
{
    Design design = F745Tree();
    design.defaultMultiplier = 10;
    design.defaultNs = 80;
    design.adcDividers = {2, 3, 4, 5, 6, 8, 12, 16};
    design.pins.append("PB13");
    design.hickOutText = "hick48";
    design.hickOutAlways48 = true;
    design.peripheralLists[0] = QStringList{"SPI2", "USART3", "USART4", "I2C2", "CAN1"};
    design.peripheralLists[2] = QStringList{"SCFG", "ADC1", "SPI1"};
    design.kernelClockSelectors = true;
    return design;
}

UsbLessPllPage::UsbLessPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_design(design),
      m_pll(design.defaultMultiplier, FlexibleDefaults(design))
{
    BuildPage();
}

// ---- Widgets -------------------------------------------------------------------

void UsbLessPllPage::NewAllControl()
{
    New_lowspeed();
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_LineEdit");
    m_pll.Build(*this);
    New_sclkselect();
    New_busdividers();
    New_hicktosclk();
    New_hick();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    New_totadc();
    if (m_design.kernelClockSelectors)
        New_kernelclocks();
    m_resultBoxes = ResultBoxes();
}

void UsbLessPllPage::New_lowspeed()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
}

void UsbLessPllPage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void UsbLessPllPage::New_busdividers()
{
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    NewLabel("m_apb1div_Label", "apb1div", 9, 0);
    m_apb1div_ComboBox = NewCombo("m_apb1div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    NewLabel("m_apb2div_Label", "apb2div", 9, 0);
    m_apb2div_ComboBox = NewCombo("m_apb2div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void UsbLessPllPage::New_hicktosclk()
{
    m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
    m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
    m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
    NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

void UsbLessPllPage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
}

void UsbLessPllPage::New_clockout()
{
    m_clockoutdiv_Label = NewLabel("m_clockoutdiv_Label", "clockoutdiv", 10, 0);
    m_clockoutdiv_ComboBox =
        NewCombo("m_clockoutdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    m_clockoutdiv_ComboBox->setMaxVisibleItems(5);
    m_clockout.NewValueLabel(*this, "m_clockout");
    NewLabel("m_clockoutpin_Label", "select pin", 10, 0);
    m_clockoutpin_ComboBox = NewCombo("m_clockoutpin_ComboBox", m_design.pins);
    m_clockout.NewSources(*this, "m_clockout",
                          {{CLKOUT_NOCLK, "noclk", "no clk"},
                           {CLKOUT_LICK, "lick", "lick"},
                           {CLKOUT_LEXT, "lext", "lext"},
                           {CLKOUT_HICK, "hick", m_design.hickOutText},
                           {CLKOUT_HEXT, "hext", "hext"},
                           {CLKOUT_SCLK, "sclk", "sclk"},
                           {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                           {CLKOUT_PLLDIV2, "plldiv2", "pll/2"},
                           {CLKOUT_PLLDIV4, "plldiv4", "pll/4"}},
                          "clkout");
}

void UsbLessPllPage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(MHz)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(m_hext_lineEdit->validator());
    NewLabel("m_sclkrange_Label", "(4 - " + QString::number(Traits().sysclkMax) + ")", 9, 70);
}

void UsbLessPllPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    const auto list = [this](int i) { NewPeripheralList(i, m_design.peripheralLists[i]); };
    m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    m_todma_lineEdit = box("dma", "dma (MHz)");
    m_togpio_lineEdit = box("gpio", "gpio (MHz)");
    m_toapb1peripheral_lineEdit = box("apb1peripheral", "apb1 peripheral (MHz)");
    list(0);
    m_toapb1tmr_lineEdit = box("apb1tmr", "apb1 tmr (MHz)");
    list(1);
    m_toadc_lineEdit = NewBox("m_toadc_lineEdit");
    m_toadc_Label = NewLabel("m_toadc_Label", "adc (MHz)", 9, 0);
    m_toapb2peripheral_lineEdit = box("apb2peripheral", "apb2 peripheral (MHz)");
    list(2);
    m_toapb2tmr_lineEdit = box("apb2tmr", "apb2 tmr (MHz)");
    list(3);
    if (m_design.kernelClockSelectors) {
        m_usart1.BuildOutput(*this, "usart1");
        m_usart2.BuildOutput(*this, "usart2");
        m_i2c1.BuildOutput(*this, "i2c1");
    }
}

void UsbLessPllPage::New_totmrmultiply()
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

void UsbLessPllPage::New_totadc()
{
    m_toadcdiv_Label = NewLabel("m_toadcdiv_Label", "adcdiv", 9, 0);
    m_toadcdiv_ComboBox = NewCombo("m_toadcdiv_ComboBox", PageKit::ValueItems(" /", m_design.adcDividers));
    m_toadcswitch_ComboBox = NewCombo("m_toadcswitch_ComboBox", PageKit::SwitchItems());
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

QVector<ResultRow> UsbLessPllPage::ResultBoxes() const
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
        {m_toadc_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_ADCCLK_Value(); },
         double(ADC_OUTPUT_MAX_VALUE_28M), nullptr, [this] { return AdcOn(); }},
    };
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> UsbLessPllPage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings += m_crystal.Settings(*m, kDefaultCrystal, kDefaultCrystal);
    settings += m_pll.Settings(*m);
    settings += BusSettings();
    settings += ClockOutAndAdcSettings();
    if (m_design.kernelClockSelectors)
        settings += SelectorSettings();
    return settings;
}

QVector<PageSetting> UsbLessPllPage::BusSettings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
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
    };
}

QVector<PageSetting> UsbLessPllPage::ClockOutAndAdcSettings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
        Radios(
            "hicktosclk", {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton},
            {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, HICK_TO_SCLK_DIV6, 0,
            [m] { return int(m->Get_HICK_TO_SCLK()); }, [m](int v) { m->Set_HICK_TO_SCLK(v); })
            .EditedBy(SLOT(hicktosclk_RadioButton_checkSlot(bool))),
        m_clockout
            .SourceSetting(
                "clkout", CLKOUT_NOCLK, [m] { return int(m->Get_CLKOUT()); },
                [m](int v) { m->Set_CLKOUT(v); })
            .EditedBy(SLOT(clkout_RadioButton_checkSlot(bool))),
        Combo(
            "clkoutdiv", m_clockoutdiv_ComboBox, PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT_Div(); }, [m](int v) { m->Set_CLKOUT_Div(v); })
            .EditedBy(SLOT(clockoutdiv_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkoutpinselect", m_clockoutpin_ComboBox,
            PageKit::Range(CLKOUTPIN_NONE, m_design.pins.size() - 1), CLKOUTPIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT_PinSelect()); }, [m](int v) { m->Set_CLKOUT_PinSelect(v); })
            .EditedBy(SLOT(clockoutPinSelectComboBox_currentIndexChanged(int))),
        Combo(
            "adcswitch", m_toadcswitch_ComboBox, {0, 1}, 0, 1, [m] { return int(m->Get_ToADC_Switch()); },
            [m](int v) { m->Set_ToADC_Switch(v != 0); })
            .EditedBy(SLOT(toadcswitch_ComboBox_currentIndexChanged(int))),
        Combo(
            "adcdiv", m_toadcdiv_ComboBox, m_design.adcDividers, m_design.defaultAdcDivider, 0,
            [m] { return m->Get_ToADCDIV(); }, [m](int v) { m->Set_ToADCDIV(v); })
            .EditedBy(SLOT(toadcdiv_ComboBox_currentIndexChanged(int))),
    };
}

QVector<PageSetting> UsbLessPllPage::SelectorSettings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    // A source not offered reads as the last one: lext for the USARTs, hick48 for I2C1.
    return {
        m_usart1
            .SourceSetting(
                "usart1clocksel", USART_CLOCK_SOURCE_PCLK, 3,
                [m] { return int(m->Get_usart1_Clock_Source()); },
                [m](int v) { m->Set_usart1_Clock_Source(USART_CLOCK_SOURCE(v)); })
            .EditedBy(SLOT(usart1clocksel_RadioButton_checkSlot(bool))),
        m_usart2
            .SourceSetting(
                "usart2clocksel", USART_CLOCK_SOURCE_PCLK, 3,
                [m] { return int(m->Get_usart2_Clock_Source()); },
                [m](int v) { m->Set_usart2_Clock_Source(USART_CLOCK_SOURCE(v)); })
            .EditedBy(SLOT(usart2clocksel_RadioButton_checkSlot(bool))),
        m_i2c1
            .SourceSetting(
                "i2c1clocksel", I2C1_CLOCK_SOURCE_PCLK, 2, [m] { return int(m->Get_i2c1_Clock_Source()); },
                [m](int v) { m->Set_i2c1_Clock_Source(I2C1_CLOCK_SOURCE(v)); })
            .EditedBy(SLOT(i2c1clocksel_RadioButton_checkSlot(bool))),
        m_usart1
            .SwitchSetting(
                "usart1switch", [m] { return int(m->Get_USART1_Switch()); },
                [m](int v) { m->Set_USART1_Switch(v != 0); })
            .EditedBy(SLOT(usart1switch_ComboBox_currentIndexChanged(int))),
        m_usart2
            .SwitchSetting(
                "usart2switch", [m] { return int(m->Get_USART2_Switch()); },
                [m](int v) { m->Set_USART2_Switch(v != 0); })
            .EditedBy(SLOT(usart2switch_ComboBox_currentIndexChanged(int))),
        m_i2c1
            .SwitchSetting(
                "i2c1switch", [m] { return int(m->Get_I2C1_Switch()); },
                [m](int v) { m->Set_I2C1_Switch(v != 0); })
            .EditedBy(SLOT(i2c1switch_ComboBox_currentIndexChanged(int))),
    };
}

void UsbLessPllPage::SetOtherDefaults()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    model->Set_HEXT_DIV(kCrystalPllDivider);
    m_tosystick_div->setText("/ 8");
    m_toapb1tmr_mul->setText("* 1");
    model->Set_APB1TMR_MUL(1);
    m_toapb2tmr_mul->setText("* 1");
    model->Set_APB2TMR_MUL(1);
}

void UsbLessPllPage::ValuesSet()
{
    m_pll.ShowMode(*this, *m_KV58ClockConf, m_pll.m_pllmode_ComboBox->currentIndex());
    ShowSclkEntryState();
}

void UsbLessPllPage::DesignFileRead()
{
    // Reading a design works the RTC clock out, whatever the page showed before.
    m_rtcClockShown = true;
}

void UsbLessPllPage::RefreshAll()
{
    UI_Display();
    if (m_rtcClockShown)
        UpdateRTCParam();
    UpdateCalculateResult();
}

void UsbLessPllPage::ConnectOthers()
{
    using Page = UsbLessPllPage;
    FlexiblePll& flexible = m_pll.Parameters();
    connect(m_hext_lineEdit, &QLineEdit::textChanged, this, &Page::hext_LineEdit_textChanged);
    connect(flexible.m_pllms_lineEdit, &QLineEdit::textChanged, this, &Page::pllms_LineEdit_textChanged);
    connect(flexible.m_pllns_lineEdit, &QLineEdit::textChanged, this, &Page::pllns_LineEdit_textChanged);
    connect(m_sclkselect_hext_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselecthext_RadioButton_checkSlot);
    connect(m_sclkselect_pll_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselectpll_RadioButton_checkSlot);
    connect(m_sclkselect_hick_RadioButton, &QRadioButton::toggled, this,
            &Page::sclkselecthick_RadioButton_checkSlot);
    connect(m_sclk_lineEdit, &QLineEdit::returnPressed, this, &Page::sclk_LineEdit_returnPressed);
    connect(m_sclk_lineEdit, &QLineEdit::textChanged, this, &Page::sclk_LineEdit_textChanged);
}

// ---- Conditions -------------------------------------------------------------

bool UsbLessPllPage::AdcOn() const
{
    return m_toadcswitch_ComboBox->currentIndex() != 0;
}

bool UsbLessPllPage::PinChosen() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool UsbLessPllPage::PllUsed() const
{
    return m_sclkselect_pll_RadioButton->isChecked() ||
           (PinChosen() &&
            (m_clockout.Radio(CLKOUT_PLLDIV2)->isChecked() || m_clockout.Radio(CLKOUT_PLLDIV4)->isChecked()));
}

bool UsbLessPllPage::LextUsed() const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const auto usartFromLext = [](const ClockSelector& usart, bool on) {
        return on && usart.From(USART_CLOCK_SOURCE_LEXT);
    };
    return (m_lowSpeed.RtcOn() && m_lowSpeed.FromLext()) ||
           (m_design.kernelClockSelectors && (usartFromLext(m_usart1, model->Get_USART1_Switch()) ||
                                              usartFromLext(m_usart2, model->Get_USART2_Switch())));
}

// The crystal counts for the checks before a recalculation when the system
// clock, the clock output or the PLL in use takes it; the ERTC does not.
bool UsbLessPllPage::HextCheckedBeforeRecalculation() const
{
    return m_sclkselect_hext_RadioButton->isChecked() ||
           (PinChosen() && m_clockout.Radio(CLKOUT_HEXT)->isChecked()) ||
           (PllUsed() && m_pll.Parameters().FromHext());
}

bool UsbLessPllPage::HextShown() const
{
    return HextCheckedBeforeRecalculation() || (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext());
}

bool UsbLessPllPage::HickReachesClockOutUndivided() const
{
    return m_design.hickOutAlways48 ||
           (m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
           (m_sclkselect_pll_RadioButton->isChecked() && !m_pll.Parameters().FromHext());
}

// ---- Display of the paths in use ----------------------------------------------

void UsbLessPllPage::UI_Display()
{
    m_lowSpeed.ShowLext(LextUsed());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    adc_UI_Display();
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    Show_hick(true);
    const bool pllUsed = PllUsed();
    m_pll.ShowInUse(pllUsed);
    if (!pllUsed)
        m_pll.Parameters().ShowHeldEntries(*m_KV58ClockConf);
    Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
    Show_clkout(PinChosen());
    if (PinChosen())
        Show_clkoutfromadc(AdcOn());
    if (m_design.kernelClockSelectors) {
        m_usart1.Show(*this, m_usart1.On());
        m_usart2.Show(*this, m_usart2.On());
        m_i2c1.Show(*this, m_i2c1.On());
    }
}

void UsbLessPllPage::adc_UI_Display()
{
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && PinChosen());
}

void UsbLessPllPage::Show_adc(bool on)
{
    PageKit::SetEnabled({m_toadcdiv_Label, m_toadc_Label, m_toadc_lineEdit}, on);
    m_toadcdiv_ComboBox->setEnabledStatus(on);
    SetLineEditColor(m_toadc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void UsbLessPllPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, PageStyle::FrameOn);
}

void UsbLessPllPage::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void UsbLessPllPage::Show_clkout(bool on)
{
    m_clockoutdiv_Label->setEnabled(on);
    m_clockoutdiv_ComboBox->setEnabledStatus(on);
    m_clockout.SetEnabled(on);
}

void UsbLessPllPage::Show_clkoutfromadc(bool on)
{
    m_clockout.SetSourceEnabled(CLKOUT_ADCCLK, on);
    if (!on && !AdcOn())
        m_clockout.LeaveSource(CLKOUT_ADCCLK);
}

void UsbLessPllPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::SclkFromPll : PageStyle::SclkFromOscillator);
}

// ---- Checks and recalculation ---------------------------------------------------

bool UsbLessPllPage::CrystalGuard()
{
    return !m_pll.Parameters().FromHext() || ApplyCrystalEntry();
}

bool UsbLessPllPage::ApplyCrystalEntry()
{
    if (!TakeCrystalEntry())
        return false;
    ShowRtcClockFromCrystal();
    return true;
}

bool UsbLessPllPage::TextBox_Input_Valid_Check()
{
    if (HextCheckedBeforeRecalculation()) {
        if (!ApplyCrystalEntry())
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    }
    if (!m_pll.Flexible() || !PllUsed())
        return true;
    FlexiblePll& flexible = m_pll.Parameters();
    if (!flexible.CheckEntries())
        return false;
    // The numbers typed are the model's now: the entries show them applied.
    flexible.ShowMsTextState(flexible.m_pllms_lineEdit->text());
    flexible.ShowNsTextState(flexible.m_pllns_lineEdit->text());
    return true;
}

bool UsbLessPllPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void UsbLessPllPage::UpdateParam_From_ResultCLK()
{
    if (m_sclkselect_pll_RadioButton->isChecked())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    // Every clock follows from the settings found, as the device will run them.
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
    UpdateResultControls();
}

void UsbLessPllPage::ReSolveForWantedClock()
{
    if (!CrystalGuard())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted))
        return;
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void UsbLessPllPage::UpdateRTCParam()
{
    m_rtcClockShown = true;
    if (!m_lowSpeed.RtcOn()) {
        m_lowSpeed.ShowRtcClock("0");
    } else if (m_lowSpeed.FromLick()) {
        m_lowSpeed.ShowRtcClock("40");
    } else if (m_lowSpeed.FromLext()) {
        m_lowSpeed.ShowRtcClock("32.768");
    } else {
        double crystal = 0.0;
        m_lowSpeed.ShowRtcClock(Hext_Value_Valid(crystal) ? Frequency(crystal * 1000.0 / kRtcCrystalDivider)
                                                          : QString("0"));
    }
}

void UsbLessPllPage::ShowRtcClockFromCrystal()
{
    if (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext())
        m_lowSpeed.ShowRtcClock(
            Frequency(m_KV58ClockConf->Get_Hext_Input_Value() * 1000.0 / kRtcCrystalDivider));
}

bool UsbLessPllPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return true;
}

bool UsbLessPllPage::ApplyWantedSystemClock()
{
    if (!m_sclkselect_pll_RadioButton->isChecked())
        return false;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted))
        return false;
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    if (!CrystalGuard())
        return false;
    m_KV58ClockConf->CalculateParam_From_SYSCLK();
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::AppliedRound);
    UpdateResultControls();
    return true;
}

void UsbLessPllPage::ApplyPllEntry(QLineEdit* entry, bool ms)
{
    const int value = FlexiblePll::EntryValue(entry, ms ? '/' : '*');
    if (!(ms ? FlexiblePll::MsInRange(value) : FlexiblePll::NsInRange(value))) {
        ShowError(PageText(ms ? "pll_ms input error!" : "pll_ns input error!"));
        return;
    }
    if (!CrystalGuard())
        return;
    UpdateCalculateResult();
    if (ms)
        pllms_LineEdit_textChanged(entry->text());
    else
        pllns_LineEdit_textChanged(entry->text());
}

bool UsbLessPllPage::ApplyPendingEntries()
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
    // The recalculation takes MS and NS typed without Enter.
    return UpdateCalculateResult();
}

bool UsbLessPllPage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const int sysclkMax = Traits().sysclkMax;
    QVector<HardLimit> limits = {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), Traits().apb1Max},
        {QT_TR_NOOP("Can not support apb2clk greater than"), model->Get_APB2CLKValue(), Traits().apb2Max},
    };
    if (m_pll.OutputShown()) {
        limits.append(
            {QT_TR_NOOP("Can not support pll clock greater than"), model->Get_PLLCLKValue(), sysclkMax});
        if (!m_pll.Flexible())
            limits.append({QT_TR_NOOP("Can not support pll clock less than"), model->Get_PLLCLKValue(),
                           kMultiplierOutputMin, true});
    }
    const QVector<LimitWarning> warnings = {
        {model->Get_ToADC_Switch() &&
             PageKit::AboveLimit(model->Get_ADCCLK_Value(), ADC_OUTPUT_MAX_VALUE_28M),
         QT_TR_NOOP("The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, please "
                    "confirm whether to continue?")},
    };
    return PassLimitChecks(limits, warnings);
}

// ---- Result display ---------------------------------------------------------------

void UsbLessPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    if (m_design.kernelClockSelectors)
        ShowKernelClocks();
    UpdateAPBControls();
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    Update_CLKOUT_Result();
}

void UsbLessPllPage::UpdateAPBControls()
{
    m_apb1div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB2TMR_MUL()));
}

void UsbLessPllPage::ShowKernelClocks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    m_usart1.ShowClock(*this, UsartClock(m_usart1.Source(), model->Get_APB2CLKValue()));
    m_usart2.ShowClock(*this, UsartClock(m_usart2.Source(), model->Get_APB1CLKValue()));
    // I2C1 takes the sources of USART2 but LEXT, with the same values.
    m_i2c1.ShowClock(*this, UsartClock(m_i2c1.Source(), model->Get_APB1CLKValue()));
}

// The clock of a USART (or I2C1, whose source values are the same) from
// `source`, where the APB clock it hangs on is `pclk`.
PeripheralClock UsbLessPllPage::UsartClock(int source, double pclk) const
{
    const double limit = Traits().sysclkMax;
    switch (source) {
    case USART_CLOCK_SOURCE_SCLK: {
        const double sysclk = m_KV58ClockConf->Get_SYSCLKValue();
        return {sysclk, "MHz", PageKit::LimitColour(sysclk, limit)};
    }
    case USART_CLOCK_SOURCE_HICK48:
        return {kHick48, "MHz", Qt::darkGreen};
    case USART_CLOCK_SOURCE_LEXT:
        return {m_KV58ClockConf->Get_Lext_Input_Value(), "kHz", Qt::darkGreen};
    default:
        return {pclk, "MHz", PageKit::LimitColour(pclk, limit)};
    }
}

void UsbLessPllPage::Update_CLKOUT_Result()
{
    m_clockout.Show(PinChosen(), [this](int source) { return ClockOutValue(source); });
}

ClockOutText UsbLessPllPage::ClockOutValue(int source) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    switch (source) {
    case CLKOUT_LICK:
        return ClockOutFrequency(kLickKHz, "kHz");
    case CLKOUT_LEXT:
        if (m_lowSpeed.RtcOn() && m_lowSpeed.FromLext())
            return ClockOutFrequency(model->Get_Lext_Input_Value(), "kHz");
        return {};
    case CLKOUT_HICK:
        return ClockOutFrequency(HickReachesClockOutUndivided() ? Traits().hickMHz : kHickDivided, "MHz");
    case CLKOUT_HEXT:
        return ClockOutFrequency(model->Get_Hext_Input_Value(), "MHz");
    case CLKOUT_SCLK:
        return ClockOutFrequency(model->Get_SYSCLKValue(), "MHz");
    case CLKOUT_ADCCLK:
        return ClockOutFrequency(model->Get_ADCCLK_Value(), "MHz");
    case CLKOUT_PLLDIV2:
        return ClockOutFrequency(model->Get_PLLCLKValue() / 2, "MHz");
    case CLKOUT_PLLDIV4:
        return ClockOutFrequency(model->Get_PLLCLKValue() / 4, "MHz");
    default:
        return {};
    }
}

ClockOutText UsbLessPllPage::ClockOutFrequency(double frequency, const char* unit) const
{
    const QString suffix = QString(" ") + unit + ")";
    const double divider = m_KV58ClockConf->Get_CLKOUT_Div();
    return {"(" + Frequency(frequency) + suffix, "(" + Frequency(frequency / divider) + suffix};
}

// ---- Slots -------------------------------------------------------------------------

void UsbLessPllPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    UpdateResultControls();
}

void UsbLessPllPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    UpdateResultControls();
}

void UsbLessPllPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void UsbLessPllPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void UsbLessPllPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void UsbLessPllPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void UsbLessPllPage::pllhextdiv_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllhextdiv");
    ReSolveForWantedClock();
}

void UsbLessPllPage::pllmode_ComboBox_currentIndexChanged(int index)
{
    Store("pllmode");
    m_pll.ShowMode(*this, *m_KV58ClockConf, index);
    ReSolveForWantedClock();
}

void UsbLessPllPage::pllmult_ComboBox_currentIndexChanged(int)
{
    // The model takes the multiplier shown even when a bad crystal entry stops the recalculation.
    Store("pllmult");
    if (!CrystalGuard())
        return;
    UpdateCalculateResult();
}

void UsbLessPllPage::pllms_LineEdit_returnPressed()
{
    ApplyPllEntry(m_pll.Parameters().m_pllms_lineEdit, true);
}

void UsbLessPllPage::pllms_LineEdit_textChanged(const QString& text)
{
    m_pll.Parameters().ShowMsTextState(text);
}

void UsbLessPllPage::pllns_LineEdit_returnPressed()
{
    ApplyPllEntry(m_pll.Parameters().m_pllns_lineEdit, false);
}

void UsbLessPllPage::pllns_LineEdit_textChanged(const QString& text)
{
    m_pll.Parameters().ShowNsTextState(text);
}

void UsbLessPllPage::pllfr_ComboBox_currentIndexChanged(int)
{
    // As the multiplier: the model takes the divider shown first.
    Store("pllfr");
    if (!CrystalGuard())
        return;
    UpdateCalculateResult();
}

void UsbLessPllPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    ReSolveForWantedClock();
}

void UsbLessPllPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void UsbLessPllPage::sclkselecthext_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hext_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HEXT);
        ShowSclkEntryState();
        if (!ApplyCrystalEntry())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void UsbLessPllPage::sclkselectpll_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_pll_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_PLL);
        ShowSclkEntryState();
        if (!CrystalGuard())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void UsbLessPllPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void UsbLessPllPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void UsbLessPllPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void UsbLessPllPage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void UsbLessPllPage::clkout_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout");
    UpdateCalculateResult();
}

void UsbLessPllPage::clockoutdiv_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv");
    UpdateCalculateResult();
}

void UsbLessPllPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}

void UsbLessPllPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void UsbLessPllPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void UsbLessPllPage::toadcswitch_ComboBox_currentIndexChanged(int)
{
    Store("adcswitch");
    adc_UI_Display();
    UpdateCalculateResult();
}

void UsbLessPllPage::toadcdiv_ComboBox_currentIndexChanged(int)
{
    Store("adcdiv");
    UpdateCalculateResult();
}

void UsbLessPllPage::usart1clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("usart1clocksel");
    UpdateCalculateResult();
}

void UsbLessPllPage::usart1switch_ComboBox_currentIndexChanged(int)
{
    Store("usart1switch");
    UI_Display();
    usart1clocksel_RadioButton_checkSlot(true);
}

void UsbLessPllPage::usart2clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("usart2clocksel");
    UpdateCalculateResult();
}

void UsbLessPllPage::usart2switch_ComboBox_currentIndexChanged(int)
{
    Store("usart2switch");
    UI_Display();
    usart2clocksel_RadioButton_checkSlot(true);
}

void UsbLessPllPage::i2c1clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("i2c1clocksel");
    UpdateCalculateResult();
}

void UsbLessPllPage::i2c1switch_ComboBox_currentIndexChanged(int)
{
    Store("i2c1switch");
    UI_Display();
    i2c1clocksel_RadioButton_checkSlot(true);
}
