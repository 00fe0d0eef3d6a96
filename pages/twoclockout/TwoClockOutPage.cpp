#include "TwoClockOutPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58Series.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegExpValidator>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
const double kHickDivided = 8.0;
const double kLickKHz = 40.0;
const double kLextKHz = 32.768;
// Above this system clock the device runs only under the limits the page notes.
const double kUsageLimitMHz = 240.0;

const char* const kUsageNotes[3] = {
    QT_TRANSLATE_NOOP("TwoClockOutPage", "Useage limited:"),
    QT_TRANSLATE_NOOP("TwoClockOutPage", "Temperature range - 40~85 degree. "),
    QT_TRANSLATE_NOOP("TwoClockOutPage", "VDD must over 3.0V. ")};
const char* const kNsQuestion = QT_TRANSLATE_NOOP(
    "TwoClockOutPage", "pll_ns input error, is it adjusted automatically?\n\nThe following condition "
                       "must be met: \n500MHz <= pll_input * pll_ns / pll_ms <= 1200MHz");

FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    options.defaultMs = 1;
    options.defaultNs = 144;
    options.defaultDivider = 4;
    options.nsQuestion = kNsQuestion;
    options.outputLabelPointSize = 10;
    return options;
}

const QVector<ClockOutSource>& ClockOut1Sources()
{
    static const QVector<ClockOutSource> sources = {{CLKOUT1_HICK, "hick", "hick"},
                                                    {CLKOUT1_LEXT, "lext", "lext"},
                                                    {CLKOUT1_HEXT, "hext", "hext"},
                                                    {CLKOUT1_PLL, "pll", "pll"}};
    return sources;
}

const QVector<ClockOutSource>& ClockOut2Sources()
{
    static const QVector<ClockOutSource> sources = {
        {CLKOUT2_SCLK, "sclk", "sclk"}, {CLKOUT2_HEXT, "hext", "hext"}, {CLKOUT2_PLL, "pll", "pll"},
        {CLKOUT2_USB, "usb", "usb"},    {CLKOUT2_HICK, "hick", "hick"}, {CLKOUT2_ADCCLK, "adcclk", "adcclk"},
        {CLKOUT2_LICK, "lick", "lick"}, {CLKOUT2_LEXT, "lext", "lext"}};
    return sources;
}

const QStringList kPeripheralLists[4] = {
    {"SPI2", "SPI3", "USART2", "USART3", "UART4", "UART5", "UART7", "UART8", "I2C1", "I2C2", "I2C3", "CAN1",
     "CAN2", "DAC"},
    {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"},
    {"SPI1", "SPI4", "USART1", "USART6", "SCFG"},
    {"TMR1", "TMR8", "TMR9", "TMR10", "TMR11", "TMR20"}};
} // namespace

TwoClockOutPage::TwoClockOutPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_design(design), m_pll(PllOptions())
{
    BuildPage();
}

const QVector<double>& TwoClockOutPage::UsbDividers()
{
    static const QVector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0};
    return values;
}

QString TwoClockOutPage::SeriesText(const char* sourceText) const
{
    // While the page is built its class is still this design's, not the series'.
    const QByteArray context = (KV58SeriesName(Traits().series) + "PLL").toLatin1();
    return QCoreApplication::translate(context.constData(), sourceText);
}

// ---- Widgets -------------------------------------------------------------------

void TwoClockOutPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    New_rtcdiv();
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_pll.Build(*this);
    New_sclkselect();
    New_busdividers();
    New_usb();
    New_hicktosclk();
    New_hick();
    New_clockoutdividers();
    New_clockoutsources();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    m_resultBoxes = ResultBoxes();
}

void TwoClockOutPage::New_rtcdiv()
{
    m_rtcdiv_Label = NewLabel("m_rtcdiv_Label", "ertcdiv", 10, 0);
    m_rtcdiv_ComboBox = NewCombo("m_rtcdiv_ComboBox", PageKit::ValueItems("  /", PageKit::Range(2, 31)));
}

void TwoClockOutPage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void TwoClockOutPage::New_busdividers()
{
    const QString apbLimit = QString::number(Traits().apb1Max) + "MHz max";
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    NewLabel("m_apb1div_Label", "apb1div", 10, 0);
    NewLabel("m_apb1max_Label", apbLimit, 10, 0);
    m_apb1div_ComboBox = NewCombo("m_apb1div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    NewLabel("m_apb2div_Label", "apb2div", 10, 0);
    NewLabel("m_apb2max_Label", apbLimit, 10, 0);
    m_apb2div_ComboBox = NewCombo("m_apb2div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void TwoClockOutPage::New_usb()
{
    m_usbdiv_Label = NewLabel("m_usbdiv_Label", "usbdiv", 10, 0);
    m_usbdiv_ComboBox = NewCombo("m_usbdiv_ComboBox", PageKit::ValueItems("  /", UsbDividers()));
    m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
    m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
    m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
    NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", 10, 70);
}

void TwoClockOutPage::New_hicktosclk()
{
    m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
    m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
    m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
    NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

void TwoClockOutPage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
}

void TwoClockOutPage::New_clockoutdividers()
{
    const QVector<int> firstDividers = PageKit::Range(1, 5);
    m_clockout1.NewDivider(*this, "m_clockout1div1", "clockout1div1", firstDividers);
    m_clockout1.NewDivider(*this, "m_clockout1div2", "clockout1div2", PageKit::AhbDividers());
    m_clockout1.NewValueLabel(*this, "m_clockout1", 10);
    m_clockout1.NewPin(*this, "m_clockout1", {"none", "PA8", "PE4"});
    m_clockout2.NewDivider(*this, "m_clockout2div1", "clockout2div1", firstDividers);
    m_clockout2.NewDivider(*this, "m_clockout2div2", "clockout2div2", PageKit::AhbDividers());
    m_clockout2.NewValueLabel(*this, "m_clockout2", 10);
    m_clockout2.NewPin(*this, "m_clockout2", {"none", "PC9"});
}

void TwoClockOutPage::New_clockoutsources()
{
    m_clockout1.NewSources(*this, "m_clockout1", ClockOut1Sources(), "clkout1");
    m_clockout2.NewSources(*this, "m_clockout2", ClockOut2Sources(), "clkout2");
}

void TwoClockOutPage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(4 - " + QString::number(Traits().sysclkMax) + " MHz)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(new QRegExpValidator(QRegExp("[0-9\\.]+$"), this));
    const char* const names[3] = {"m_sclkWarning1_QLabel", "m_sclkWarning2_QLabel", "m_sclkWarning3_QLabel"};
    for (int i = 0; i < 3; ++i)
        m_sclkWarning_QLabel[i] = NewLabel(names[i], SeriesText(kUsageNotes[i]), 10, i == 0 ? 75 : 0);
}

void TwoClockOutPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    const auto list = [this](int i) { NewPeripheralList(i, kPeripheralLists[i]); };
    m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    m_ahbClockBoxes = {box("sido", "sdio (MHz)"), box("dma", "dma (MHz)"), box("xmc", "xmc (MHz)"),
                       box("gpio", "gpio (MHz)"), box("dvp", "dvp (MHz)"), box("qspi", "qspi (MHz)")};
    if (m_design.emacClock)
        m_ahbClockBoxes.append(box("emac", "emac (MHz)"));
    m_ahbClockBoxes.append(NewBox("m_toadc_lineEdit"));
    NewLabel("m_toadc_Label", "adc (MHz)", 9, 0);
    m_toapb1peripheral_lineEdit = box("apb1peripheral", "apb1 peripheral (MHz)");
    list(0);
    m_toapb1tmr_lineEdit = box("apb1tmr", "apb1 tmr (MHz)");
    list(1);
    m_toapb2peripheral_lineEdit = box("apb2peripheral", "apb2 peripheral (MHz)");
    list(2);
    m_toapb2tmr_lineEdit = box("apb2tmr", "apb2 tmr (MHz)");
    list(3);
}

void TwoClockOutPage::New_totmrmultiply()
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

QVector<ResultRow> TwoClockOutPage::ResultBoxes() const
{
    const double sysclkMax = Traits().sysclkMax;
    const auto sysclk = [](const KV58ConfigCLK& m) { return m.Get_SYSCLKValue(); };
    const auto ahb = [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue(); };
    QVector<ResultRow> rows = {
        {m_sclk_lineEdit, sysclk, sysclkMax},
        {m_toi2s_lineEdit, sysclk, sysclkMax},
        {m_tosystick_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue() / 8; }, sysclkMax,
         ahb},
    };
    for (QLineEdit* box : m_ahbClockBoxes)
        rows.append({box, ahb, sysclkMax});
    rows += {
        {m_toapb1peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1CLKValue(); },
         double(Traits().apb1Max)},
        {m_toapb1tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB1TMRCLK_Value(); }, sysclkMax},
        {m_toapb2peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2CLKValue(); },
         double(Traits().apb2Max)},
        {m_toapb2tmr_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB2TMRCLK_Value(); }, sysclkMax},
    };
    return rows;
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> TwoClockOutPage::Settings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings.append(Combo(
                        "rtcdiv", m_rtcdiv_ComboBox, PageKit::Range(2, 31), 2, 0,
                        [m] { return m->Get_RTC_DIV(); }, [m](int v) { m->Set_RTC_DIV(v); })
                        .EditedBy(SLOT(rtcdiv_ComboBox_currentIndexChanged(int))));
    settings += m_crystal.Settings(*m, kDefaultCrystal, kDefaultCrystal);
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
        DecimalCombo(
            "usbdiv", m_usbdiv_ComboBox, UsbDividers(), 6.0, 0, 1, [m] { return m->Get_USBDIV(); },
            [m](double v) { m->Set_USBDIV(v); })
            .EditedBy(SLOT(usbdiv_ComboBox_currentIndexChanged(int))),
        Radios(
            "hicktousb", {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton},
            {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE}, HICK_TO_USB_DISABLE, 0,
            [m] { return int(m->Get_HICK_TO_USB()); },
            [m](int v) {
                m->Set_HICK_TO_USB(v);
                // The model computes the USB clock of the PLL path only; HICK gives 48 MHz.
                if (v == HICK_TO_USB_ENABLE)
                    m->Set_USBCLKValue(USB_OUTPUT_CLK_VALUE);
            })
            .EditedBy(SLOT(hicktousb_RadioButton_checkSlot(bool))),
        Combo(
            "tousbswitch", m_tousbswitch_ComboBox, {TO_USB_SWITCH_ENABLE, TO_USB_SWITCH_DISABLE},
            TO_USB_SWITCH_DISABLE, 0, [m] { return int(m->Get_TO_USB_Switch()); },
            [m](int v) { m->Set_TO_USB_Switch(v); })
            .EditedBy(SLOT(usbswitch_ComboBox_currentIndexChanged(int))),
        Radios(
            "hicktosclk", {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton},
            {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, HICK_TO_SCLK_DIV6, 0,
            [m] { return int(m->Get_HICK_TO_SCLK()); }, [m](int v) { m->Set_HICK_TO_SCLK(v); })
            .EditedBy(SLOT(hicktosclk_RadioButton_checkSlot(bool))),
        m_clockout1
            .SourceSetting(
                "clkout1", CLKOUT1_HICK, [m] { return int(m->Get_CLKOUT1()); },
                [m](int v) { m->Set_CLKOUT1(v); })
            .EditedBy(SLOT(clkout1_RadioButton_checkSlot(bool))),
        Combo(
            "clkout1div1", m_clockout1.Divider(0), PageKit::Range(1, 5), 1, 0,
            [m] { return m->Get_CLKOUT1_Div1(); }, [m](int v) { m->Set_CLKOUT1_Div1(v); })
            .EditedBy(SLOT(clockout1div1_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkout1div2", m_clockout1.Divider(1), PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT1_Div2(); }, [m](int v) { m->Set_CLKOUT1_Div2(v); })
            .EditedBy(SLOT(clockout1div2_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkout1pinselect", m_clockout1.Pin(), {CLKOUT1PIN_NONE, CLKOUT1PIN_PA8, CLKOUT1PIN_PE4},
            CLKOUT1PIN_NONE, 0, [m] { return int(m->Get_CLKOUT1_PinSelect()); },
            [m](int v) { m->Set_CLKOUT1_PinSelect(v); })
            .EditedBy(SLOT(clockout1PinSelectComboBox_currentIndexChanged(int))),
        m_clockout2
            .SourceSetting(
                "clkout2", CLKOUT2_SCLK, [m] { return int(m->Get_CLKOUT2()); },
                [m](int v) { m->Set_CLKOUT2(v); })
            .EditedBy(SLOT(clkout2_RadioButton_checkSlot(bool))),
        Combo(
            "clkout2div1", m_clockout2.Divider(0), PageKit::Range(1, 5), 1, 0,
            [m] { return m->Get_CLKOUT2_Div1(); }, [m](int v) { m->Set_CLKOUT2_Div1(v); })
            .EditedBy(SLOT(clockout2div1_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkout2div2", m_clockout2.Divider(1), PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT2_Div2(); }, [m](int v) { m->Set_CLKOUT2_Div2(v); })
            .EditedBy(SLOT(clockout2div2_ComboBox_currentIndexChanged(int))),
        Combo(
            "clkout2pinselect", m_clockout2.Pin(), {CLKOUT2PIN_NONE, CLKOUT2PIN_PC9}, CLKOUT2PIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT2_PinSelect()); }, [m](int v) { m->Set_CLKOUT2_PinSelect(v); })
            .EditedBy(SLOT(clockout2PinSelectComboBox_currentIndexChanged(int))),
    };
    return settings;
}

void TwoClockOutPage::SetOtherDefaults()
{
    m_pll.SetOtherDefaults(*m_KV58ClockConf);
    m_tosystick_div->setText("/ 8");
}

void TwoClockOutPage::ValuesSet()
{
    ShowSclkEntryState();
}

void TwoClockOutPage::RefreshAll()
{
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

void TwoClockOutPage::ConnectOthers()
{
    using Page = TwoClockOutPage;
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

// ---- Conditions -------------------------------------------------------------

bool TwoClockOutPage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool TwoClockOutPage::UsbFromPll() const
{
    return UsbOn() && m_tousb_pll_RadioButton->isChecked();
}

bool TwoClockOutPage::PllUsed() const
{
    return m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() ||
           (m_clockout1.On() && m_clockout1.Checked(CLKOUT1_PLL)) ||
           (m_clockout2.On() && m_clockout2.Checked(CLKOUT2_PLL));
}

bool TwoClockOutPage::HextCheckedBeforeRecalculation() const
{
    return m_sclkselect_hext_RadioButton->isChecked() ||
           (m_clockout1.On() && m_clockout1.Checked(CLKOUT1_HEXT)) ||
           (m_clockout2.On() && m_clockout2.Checked(CLKOUT2_HEXT)) || (PllUsed() && m_pll.FromHext());
}

bool TwoClockOutPage::HextShown() const
{
    return HextCheckedBeforeRecalculation() ||
           (m_lowSpeed.m_tortc_ComboBox->currentIndex() == 1 && m_lowSpeed.FromHext());
}

bool TwoClockOutPage::HickUndividedToClockOut() const
{
    return (UsbOn() && m_tousb_hick_RadioButton->isChecked()) ||
           (m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
           (m_sclkselect_pll_RadioButton->isChecked() && !m_pll.FromHext());
}

// ---- Display of the paths in use ----------------------------------------------

void TwoClockOutPage::UI_Display()
{
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    Show_rtcdiv(m_lowSpeed.m_tortc_ComboBox->currentIndex() == 1 && m_lowSpeed.FromHext());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    Show_hick(true);
    m_pll.ShowInUse(PllUsed());
    Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
    m_clockout1.SetEnabled(m_clockout1.On());
    clkout2_UI_Display();
    usb_UI_Display();
}

void TwoClockOutPage::clkout2_UI_Display()
{
    m_clockout2.SetEnabled(m_clockout2.On());
    if (m_clockout2.On())
        Show_clkout2fromusb(UsbOn());
}

void TwoClockOutPage::usb_UI_Display()
{
    if (!UsbOn()) {
        Show_usbdiv(false);
        Show_hicktousb(false);
        Show_clkout2fromusb(false);
        PageKit::SetShownWithHolder(m_usbclock_Label, false);
        return;
    }
    Show_hicktousb(true);
    Show_clkout2fromusb(m_clockout2.On());
    PageKit::SetShownWithHolder(m_usbclock_Label, true);
    Show_usbdiv(m_tousb_pll_RadioButton->isChecked());
}

void TwoClockOutPage::Show_rtcdiv(bool on)
{
    m_rtcdiv_Label->setEnabled(on);
    m_rtcdiv_ComboBox->setEnabledStatus(on);
}

void TwoClockOutPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void TwoClockOutPage::Show_hicktosclk(bool on)
{
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void TwoClockOutPage::Show_hicktousb(bool on)
{
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

void TwoClockOutPage::Show_usbdiv(bool on)
{
    m_usbdiv_Label->setEnabled(on);
    m_usbdiv_ComboBox->setEnabledStatus(on);
}

void TwoClockOutPage::Show_clkout2fromusb(bool on)
{
    m_clockout2.ShowSource(CLKOUT2_USB, on);
    if (!on && !UsbOn())
        m_clockout2.Replace(CLKOUT2_USB, CLKOUT2_SCLK);
}

void TwoClockOutPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::Applied : PageStyle::White);
}

// ---- Checks and recalculation ---------------------------------------------------

bool TwoClockOutPage::TextBox_Input_Valid_Check()
{
    if (HextCheckedBeforeRecalculation()) {
        if (!TakeCrystalEntry())
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    }
    return !PllUsed() || m_pll.CheckEntries();
}

bool TwoClockOutPage::CrystalStep()
{
    return !m_pll.FromHext() || TakeCrystalEntry();
}

bool TwoClockOutPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void TwoClockOutPage::UpdateParam_From_ResultCLK()
{
    if (m_sclkselect_pll_RadioButton->isChecked())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    else if (UsbFromPll())
        m_KV58ClockConf->CalculateParam_From_USBCLK();
    // Every clock follows from the settings found, as the device will run them.
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
    UpdateResultControls();
}

void TwoClockOutPage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
}

void TwoClockOutPage::ReSolveForUsbClock()
{
    if (!CrystalStep())
        return;
    SearchForUsbClock();
    UpdateResultControls();
}

void TwoClockOutPage::SearchForSystemClock()
{
    m_KV58ClockConf->CalculateParam_From_SYSCLK();
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
}

void TwoClockOutPage::UpdateRTCParam()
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

bool TwoClockOutPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        SearchForUsbClock();
    const bool recalculated = UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return recalculated;
}

bool TwoClockOutPage::ApplyWantedSystemClock()
{
    if (!m_sclkselect_pll_RadioButton->isChecked())
        return false;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted))
        return false;
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    if (!CrystalStep())
        return false;
    SearchForSystemClock();
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::Applied);
    UpdateResultControls();
    return true;
}

// Enter in the MS (`ms`) or NS entry: its range, then the recalculation that takes it into the model.
bool TwoClockOutPage::ApplyPllEntry(bool ms)
{
    QLineEdit* entry = ms ? m_pll.m_pllms_lineEdit : m_pll.m_pllns_lineEdit;
    const int value = FlexiblePll::EntryValue(entry, ms ? '/' : '*');
    if (!(ms ? FlexiblePll::MsInRange(value) : FlexiblePll::NsInRange(value))) {
        ShowError(PageText(ms ? "pll_ms input error!" : "pll_ns input error!"));
        return false;
    }
    const bool recalculated = CrystalStep() && UpdateCalculateResult();
    if (ms)
        m_pll.ShowMsTextState(entry->text());
    else
        m_pll.ShowNsTextState(entry->text());
    return recalculated;
}

bool TwoClockOutPage::ApplyPendingEntries()
{
    // The wanted system clock first: its search takes a typed crystal along and replaces MS and NS.
    const KV58ConfigCLK* model = m_KV58ClockConf;
    if (m_sclk_lineEdit->isEnabled() &&
        !PageKit::ShowsValue(m_sclk_lineEdit->text(), model->Get_SYSCLKValue(), 3) &&
        !ApplyWantedSystemClock())
        return false;
    if (m_hext_lineEdit->isEnabled() &&
        !PageKit::ShowsValue(m_hext_lineEdit->text(), model->Get_Hext_Input_Value(), 5) && !ApplyHextEntry())
        return false;
    return UpdateCalculateResult();
}

bool TwoClockOutPage::PassPageLimitChecks()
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
    const QVector<LimitWarning> warnings = {
        {model->Get_TO_USB_Switch() == TO_USB_SWITCH_ENABLE &&
             !PageKit::AtTarget(model->Get_USBCLKValue(), USB_OUTPUT_CLK_VALUE),
         QT_TR_NOOP(
             "USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm whether "
             "to continue?")},
    };
    return PassLimitChecks(limits, warnings);
}

// ---- Result display ---------------------------------------------------------------

void TwoClockOutPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    const bool usageLimited = PageKit::AboveLimit(model->Get_SYSCLKValue(), kUsageLimitMHz);
    for (QLabel* note : m_sclkWarning_QLabel)
        PageKit::SetShownWithHolder(note, usageLimited);
    UpdateAPBControls();
    const double usb = model->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
    m_usbdiv_ComboBox->setCurrentIndex(qMax(0, UsbDividers().indexOf(model->Get_USBDIV())));
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    ShowRtcClock();
    Update_CLKOUT1_Result();
    Update_CLKOUT2_Result();
}

void TwoClockOutPage::UpdateAPBControls()
{
    m_apb1div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB2TMR_MUL()));
}

// The ERTC clock from the crystal the model holds.
void TwoClockOutPage::ShowRtcClock()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    if (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext())
        m_lowSpeed.ShowRtcClock(Frequency(model->Get_Hext_Input_Value() * 1000.0 / model->Get_RTC_DIV()));
}

void TwoClockOutPage::Update_CLKOUT1_Result()
{
    m_clockout1.Show(m_clockout1.On(), [this](int source) { return ClockOut1Value(source); });
}

void TwoClockOutPage::Update_CLKOUT2_Result()
{
    m_clockout2.Show(m_clockout2.On(), [this](int source) { return ClockOut2Value(source); });
}

double TwoClockOutPage::HickToClockOut() const
{
    return HickUndividedToClockOut() ? Traits().hickMHz : kHickDivided;
}

ClockOutText TwoClockOutPage::ClockOut1Value(int source) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double divider = double(model->Get_CLKOUT1_Div1()) * model->Get_CLKOUT1_Div2();
    switch (source) {
    case CLKOUT1_LEXT:
        return ClockOutputPart::Frequency(kLextKHz, "kHz", divider);
    case CLKOUT1_HICK:
        return ClockOutputPart::Frequency(HickToClockOut(), "MHz", divider);
    case CLKOUT1_HEXT:
        return ClockOutputPart::Frequency(model->Get_Hext_Input_Value(), "MHz", divider);
    case CLKOUT1_PLL:
        return ClockOutputPart::Frequency(model->Get_PLLCLKValue(), "MHz", divider);
    default:
        return {};
    }
}

ClockOutText TwoClockOutPage::ClockOut2Value(int source) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double divider = double(model->Get_CLKOUT2_Div1()) * model->Get_CLKOUT2_Div2();
    switch (source) {
    case CLKOUT2_LICK:
        return ClockOutputPart::Frequency(kLickKHz, "kHz", divider);
    case CLKOUT2_LEXT:
        return ClockOutputPart::Frequency(kLextKHz, "kHz", divider);
    case CLKOUT2_HICK:
        return ClockOutputPart::Frequency(HickToClockOut(), "MHz", divider);
    case CLKOUT2_HEXT:
        return ClockOutputPart::Frequency(model->Get_Hext_Input_Value(), "MHz", divider);
    case CLKOUT2_SCLK:
        return ClockOutputPart::Frequency(model->Get_SYSCLKValue(), "MHz", divider);
    case CLKOUT2_USB:
        return ClockOutputPart::Frequency(model->Get_USBCLKValue(), "MHz", divider);
    case CLKOUT2_PLL:
        return ClockOutputPart::Frequency(model->Get_PLLCLKValue(), "MHz", divider);
    default: // the ADC clock has no frequency on this tree
        return {};
    }
}

// ---- Slots -------------------------------------------------------------------------

void TwoClockOutPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    UpdateResultControls();
}

void TwoClockOutPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    UpdateResultControls();
}

void TwoClockOutPage::rtcdiv_ComboBox_currentIndexChanged(int)
{
    Store("rtcdiv");
    UpdateRTCParam();
}

void TwoClockOutPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void TwoClockOutPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void TwoClockOutPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void TwoClockOutPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void TwoClockOutPage::pllms_LineEdit_returnPressed()
{
    ApplyPllEntry(true);
}

void TwoClockOutPage::pllms_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowMsTextState(text);
}

void TwoClockOutPage::pllns_LineEdit_returnPressed()
{
    ApplyPllEntry(false);
}

void TwoClockOutPage::pllns_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowNsTextState(text);
}

void TwoClockOutPage::pllfr_ComboBox_currentIndexChanged(int)
{
    // The model takes the divider shown even when a bad crystal entry stops the recalculation.
    Store("pllfr");
    if (!CrystalStep())
        return;
    UpdateCalculateResult();
}

void TwoClockOutPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    if (!CrystalStep())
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

void TwoClockOutPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void TwoClockOutPage::sclkselecthext_RadioButton_checkSlot(bool)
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

void TwoClockOutPage::sclkselectpll_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_pll_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_PLL);
        ShowSclkEntryState();
        if (!CrystalStep())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void TwoClockOutPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void TwoClockOutPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void TwoClockOutPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void TwoClockOutPage::usbdiv_ComboBox_currentIndexChanged(int)
{
    Store("usbdiv");
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void TwoClockOutPage::usbswitch_ComboBox_currentIndexChanged(int index)
{
    Store("tousbswitch");
    UI_Display();
    if (index != TO_USB_SWITCH_ENABLE)
        UpdateParam_From_ResultCLK();
    else if (m_tousb_pll_RadioButton->isChecked())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void TwoClockOutPage::hicktousb_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("hicktousb");
    if (m_tousb_pll_RadioButton->isChecked())
        ReSolveForUsbClock();
    else
        UpdateParam_From_ResultCLK();
}

void TwoClockOutPage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void TwoClockOutPage::clkout1_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout1");
    UpdateCalculateResult();
}

void TwoClockOutPage::clkout2_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout2");
    UpdateCalculateResult();
}

void TwoClockOutPage::clockout1div1_ComboBox_currentIndexChanged(int)
{
    Store("clkout1div1");
    UpdateCalculateResult();
}

void TwoClockOutPage::clockout1div2_ComboBox_currentIndexChanged(int)
{
    Store("clkout1div2");
    UpdateCalculateResult();
}

void TwoClockOutPage::clockout1PinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkout1pinselect");
    UpdateCalculateResult();
}

void TwoClockOutPage::clockout2div1_ComboBox_currentIndexChanged(int)
{
    Store("clkout2div1");
    UpdateCalculateResult();
}

void TwoClockOutPage::clockout2div2_ComboBox_currentIndexChanged(int)
{
    Store("clkout2div2");
    UpdateCalculateResult();
}

void TwoClockOutPage::clockout2PinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkout2pinselect");
    UpdateCalculateResult();
}

void TwoClockOutPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void TwoClockOutPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}
