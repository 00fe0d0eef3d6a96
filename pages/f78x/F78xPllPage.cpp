#include "F78xPllPage.h"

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
const double kHickDivided = 8.0;
const QChar kMsPrefix('/');
const QChar kNsPrefix('*');
const char* const kNsQuestion = QT_TRANSLATE_NOOP(
    "F78xPllPage", "pll_ns input error, is it adjusted automatically?\n\nThe following condition "
                   "must be met: \n500MHz <= pll_input * pll_ns / pll_ms <= 1200MHz");

const quint32 kRegisterUsbFromPll = 1u << 29;
const quint32 kRegisterFromHext = 1u << 30;

const QVector<int>& HextDividers()
{
    static const QVector<int> values = {1, 2, 4, 8, 16, 32};
    return values;
}

// The USB dividers in the order of their register codes 0 to 6.
const QVector<int>& FuDividers()
{
    static const QVector<int> values = {11, 13, 12, 14, 16, 18, 20};
    return values;
}

const QVector<int>& ClockOutPins()
{
    static const QVector<int> values = {CLKOUTPIN_NONE, CLKOUTPIN_PA8, CLKOUTPIN_PA9,
                                        CLKOUTPIN_PB13, CLKOUTPIN_PC9, CLKOUTPIN_PE4};
    return values;
}

// The model's fields of one CAN clock.
struct CanFields {
    CAN_CLOCK_SOURCE (KV58ConfigCLK::*source)() const;
    void (KV58ConfigCLK::*setSource)(CAN_CLOCK_SOURCE);
    bool (KV58ConfigCLK::*on)() const;
    void (KV58ConfigCLK::*setOn)(bool);
};
const CanFields kCanFields[3] = {
    {&KV58ConfigCLK::Get_can1_Clock_Source, &KV58ConfigCLK::Set_can1_Clock_Source,
     &KV58ConfigCLK::Get_CAN1_Switch, &KV58ConfigCLK::Set_CAN1_Switch},
    {&KV58ConfigCLK::Get_can2_Clock_Source, &KV58ConfigCLK::Set_can2_Clock_Source,
     &KV58ConfigCLK::Get_CAN2_Switch, &KV58ConfigCLK::Set_CAN2_Switch},
    {&KV58ConfigCLK::Get_can3_Clock_Source, &KV58ConfigCLK::Set_can3_Clock_Source,
     &KV58ConfigCLK::Get_CAN3_Switch, &KV58ConfigCLK::Set_CAN3_Switch},
};

FlexiblePll::Options PllOptions()
{
    FlexiblePll::Options options;
    options.divider = FlexiblePll::OutputDivider::FP;
    options.defaultMs = 1;
    options.defaultNs = 144;
    options.defaultDivider = 6;
    options.registerValue = &F78xPllPage::RegisterValue;
    options.nsQuestion = kNsQuestion;
    options.outputLabelPointSize = 10;
    options.colourOutput = false;
    return options;
}
} // namespace

// ---- The series of the design ------------------------------------------------

F78xPllPage::Design F78xPllPage::F781Tree()
{
    Design design;
    design.emacClock = false;
    design.apb1ListSpacing = 3;
    return design;
}

F78xPllPage::F78xPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_design(design), m_pll(PllOptions())
{
    BuildPage();
}

quint32 F78xPllPage::RegisterValue(const KV58ConfigCLK& model)
{
    const int fpCode = PageKit::IndexOf(FlexiblePll::FpDividers(), model.Get_PLL_FP());
    const int fuCode = PageKit::IndexOf(FuDividers(), model.Get_PLL_FU());
    quint32 value = quint32(model.Get_PLL_MS()) | quint32(model.Get_PLL_NS()) << 6 | quint32(fpCode) << 16 |
                    quint32(fuCode) << 20;
    if (model.UsbFromPll())
        value |= kRegisterUsbFromPll;
    if ((int(model.Get_PLLRC()) & 1) == 0)
        value |= kRegisterFromHext;
    return value;
}

// ---- Widgets -------------------------------------------------------------------

void F78xPllPage::NewAllControl()
{
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    New_rtcdiv();
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    New_hextdiv();
    m_pll.Build(*this);
    New_sclkselect();
    New_busdividers();
    New_pll_fu();
    New_hicktousb();
    New_hicktosclk();
    New_hick();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    New_clocksel();
    m_resultBoxes = ResultBoxes();
}

void F78xPllPage::New_rtcdiv()
{
    m_rtcdiv_Label = NewLabel("m_rtcdiv_Label", "ertcdiv", 10, 0);
    m_rtcdiv_ComboBox = NewCombo("m_rtcdiv_ComboBox", PageKit::ValueItems("  /", PageKit::Range(2, 31)));
}

void F78xPllPage::New_hextdiv()
{
    m_hextdiv_Label = NewLabel("m_hextdiv_Label", "hextdiv", 10, 0);
    m_hextdiv_ComboBox = NewCombo("m_hextdiv_ComboBox", PageKit::ValueItems("  /", HextDividers()));
}

void F78xPllPage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void F78xPllPage::New_busdividers()
{
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    const auto apb = [this](const QString& bus, int maximum) {
        NewLabel("m_" + bus + "div_Label", bus + "div", 10, 0);
        NewLabel("m_" + bus + "max_Label", QString::number(maximum) + "MHz max", 10, 0);
        return NewCombo("m_" + bus + "div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    };
    m_apb1div_ComboBox = apb("apb1", Traits().apb1Max);
    m_apb2div_ComboBox = apb("apb2", Traits().apb2Max);
    m_apb3div_ComboBox = apb("apb3", Traits().apb3Max);
}

void F78xPllPage::New_pll_fu()
{
    m_pll_fu_Label = NewLabel("m_pll_fu_Label", "pll_fu", 10, 0);
    m_pll_fu_ComboBox = NewCombo("m_pll_fu_ComboBox", PageKit::ValueItems("  /", FuDividers()));
}

void F78xPllPage::New_hicktousb()
{
    m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
    m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
    m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
    NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", 10, 70);
}

void F78xPllPage::New_hicktosclk()
{
    m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
    m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
    m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
    NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

void F78xPllPage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
    m_hickdiv_Label = NewLabel("m_hickdiv_Label", "hickdiv", 10, 0);
    m_hickdiv_ComboBox = NewCombo("m_hickdiv_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void F78xPllPage::New_clockout()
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
    m_clockoutpin_ComboBox = NewCombo("m_clockoutpin_ComboBox", {"none", "PA8", "PA9", "PB13", "PC9", "PE4"});
    m_clockout.NewSources(*this, "m_clockout",
                          {{CLKOUT_SCLK, "sclk", "sclk"},
                           {CLKOUT_HEXT, "hext", "hext"},
                           {CLKOUT_PLL, "pll", "pll"},
                           {CLKOUT_USB, "usbfs", "usb"},
                           {CLKOUT_ADCCLK, "adc", "adc"},
                           {CLKOUT_HICK, "hick", "hick"},
                           {CLKOUT_LICK, "lick", "lick"},
                           {CLKOUT_LEXT, "lext", "lext"}},
                          "clkout");
}

void F78xPllPage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(" + QString::number(Traits().sysclkMax) + "MHz max)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(m_hext_lineEdit->validator());
}

void F78xPllPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    for (const char* stem : {"sdio", "dma", "xmc", "gpio", "aes", "trng", "qspi"})
        m_ahbClockBoxes.append(box(stem, QString(stem) + " (MHz)"));
    if (m_design.emacClock)
        m_ahbClockBoxes.append(box("emac", "emac (MHz)"));
    m_ahbClockBoxes.append(box("adc", "adc (MHz)"));
    m_toapb1peripheral_lineEdit = box("apb1peripheral", "apb1 peripheral (MHz)");
    NewPeripheralList(0,
                      {"SPI2", "SPI3", "USART2", "USART3", "USART4", "USART5", "USART7", "USART8", "I2C1",
                       "I2C2", "I2C3", "CAN1", "CAN2", "CAN3", "DAC"},
                      m_design.apb1ListSpacing);
    m_toapb1tmr_lineEdit = box("apb1tmr", "apb1 tmr (MHz)");
    NewPeripheralList(1, {"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"}, 4);
    m_toapb2peripheral_lineEdit = box("apb2peripheral", "apb2 peripheral (MHz)");
    NewPeripheralList(2, {"SPI1", "SPI4", "USART1", "USART6", "SCFG"}, 4);
    m_toapb2tmr_lineEdit = box("apb2tmr", "apb2 tmr (MHz)");
    NewPeripheralList(3, {"TMR1", "TMR8", "TMR9", "TMR10", "TMR11"}, 2);
    m_toapb3peripheral_lineEdit = box("apb3peripheral", "apb3 peripheral (MHz)");
    const auto kernelBox = [this](PeripheralClock& clock, const QString& stem) {
        clock.box = NewBox("m_to" + stem + "_lineEdit");
        clock.unit = NewLabel("m_to" + stem + "_Label", "(MHz)", 9, 0);
        clock.box->setText("0");
    };
    kernelBox(m_can[0], "can1");
    kernelBox(m_can[1], "can2");
    kernelBox(m_can[2], "can3");
    kernelBox(m_i2sf5, "i2sf5");
}

void F78xPllPage::New_totmrmultiply()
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

void F78xPllPage::New_clocksel()
{
    const QVector<ClockSelectorSource> canSources = {{"hext", "hext", CAN_CLOCK_SOURCE_HEXT},
                                                     {"pllu", "pllu", CAN_CLOCK_SOURCE_PLL},
                                                     {"pclk", "pclk", CAN_CLOCK_SOURCE_PCLK}};
    for (int n = 0; n < 3; ++n) {
        const QString can = "can" + QString::number(n + 1);
        m_can[n].selector.Build(*this, can, can + " clock sel", canSources);
    }
    m_i2sf5.selector.Build(*this, "i2sf5", "i2sf5 clock sel",
                           {{"pclk", "pllp", I2SF5_CLOCK_SOURCE_PCLK},
                            {"sclk", "sclk", I2SF5_CLOCK_SOURCE_SCLK},
                            {"hick", "hick", I2SF5_CLOCK_SOURCE_HICK},
                            {"external", "external", I2SF5_CLOCK_SOURCE_EXTERNAL}});
}

QVector<ResultRow> F78xPllPage::ResultBoxes() const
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
        {m_toapb3peripheral_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_APB3CLKValue(); },
         double(Traits().apb3Max)},
    };
    return rows;
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> F78xPllPage::Settings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings.append(Combo(
                        "rtcdiv", m_rtcdiv_ComboBox, PageKit::Range(2, 31), 2, 0,
                        [m] { return m->Get_RTC_DIV(); }, [m](int v) { m->Set_RTC_DIV(v); })
                        .EditedBy(SLOT(rtcdiv_ComboBox_currentIndexChanged(int))));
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
    };
    return settings + UsbSettings() + ClockOutSettings() + PeripheralClockSettings();
}

// pllfu, hicktousb, tousbswitch and hicktosclk.
QVector<PageSetting> F78xPllPage::UsbSettings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
        Combo(
            "pllfu", m_pll_fu_ComboBox, FuDividers(), 16, 0, [m] { return m->Get_PLL_FU(); },
            [m](int v) { m->Set_PLL_FU(v); })
            .EditedBy(SLOT(pllfu_ComboBox_currentIndexChanged(int))),
        Radios(
            "hicktousb", {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton},
            {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE}, HICK_TO_USB_DISABLE, 0,
            [m] { return int(m->Get_HICK_TO_USB()); },
            [m](int v) {
                m->Set_HICK_TO_USB(v);
                // The model computes the USB clock of the PLL path only.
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
    };
}

// clkout, clkoutdiv1, clkoutdiv2 and clkoutpinselect.
QVector<PageSetting> F78xPllPage::ClockOutSettings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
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
        // A pin the list does not offer (PF2 among them) reads as "none".
        Combo(
            "clkoutpinselect", m_clockoutpin_ComboBox, ClockOutPins(), CLKOUTPIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT_PinSelect()); }, [m](int v) { m->Set_CLKOUT_PinSelect(v); })
            .EditedBy(SLOT(clockoutPinSelectComboBox_currentIndexChanged(int))),
    };
}

// Source and switch of CAN1, CAN2, CAN3, then of I2SF5; a source not offered reads as the first.
QVector<PageSetting> F78xPllPage::PeripheralClockSettings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    const char* const sourceSlots[3] = {SLOT(can1clocksel_RadioButton_checkSlot(bool)),
                                        SLOT(can2clocksel_RadioButton_checkSlot(bool)),
                                        SLOT(can3clocksel_RadioButton_checkSlot(bool))};
    const char* const switchSlots[3] = {SLOT(can1switch_ComboBox_currentIndexChanged(int)),
                                        SLOT(can2switch_ComboBox_currentIndexChanged(int)),
                                        SLOT(can3switch_ComboBox_currentIndexChanged(int))};
    QVector<PageSetting> settings;
    for (int n = 0; n < 3; ++n) {
        const CanFields f = kCanFields[n];
        const QString can = "can" + QString::number(n + 1);
        settings += {
            m_can[n]
                .selector
                .SourceSetting(
                    can + "clocksel", CAN_CLOCK_SOURCE_HEXT, 0, [m, f] { return int((m->*f.source)()); },
                    [m, f](int v) { (m->*f.setSource)(CAN_CLOCK_SOURCE(v)); })
                .EditedBy(sourceSlots[n]),
            m_can[n]
                .selector
                .SwitchSetting(
                    can + "switch", [m, f] { return int((m->*f.on)()); },
                    [m, f](int v) { (m->*f.setOn)(v != 0); })
                .EditedBy(switchSlots[n]),
        };
    }
    settings += {
        m_i2sf5.selector
            .SourceSetting(
                "i2sf5clocksel", I2SF5_CLOCK_SOURCE_PCLK, 0, [m] { return int(m->Get_i2sf5_Clock_Source()); },
                [m](int v) { m->Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE(v)); })
            .EditedBy(SLOT(i2sf5clocksel_RadioButton_checkSlot(bool))),
        m_i2sf5.selector
            .SwitchSetting(
                "i2sf5switch", [m] { return int(m->Get_I2SF5_Switch()); },
                [m](int v) { m->Set_I2SF5_Switch(v != 0); })
            .EditedBy(SLOT(i2sf5switch_ComboBox_currentIndexChanged(int))),
    };
    return settings;
}

void F78xPllPage::SetOtherDefaults()
{
    m_pll.SetOtherDefaults(*m_KV58ClockConf);
    m_tosystick_div->setText("/ 8");
}

void F78xPllPage::ValuesSet()
{
    ShowSclkEntryState();
}

void F78xPllPage::RefreshAll()
{
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

void F78xPllPage::ConnectOthers()
{
    using Page = F78xPllPage;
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

double F78xPllPage::LowestWantedClock() const
{
    return 0.0;
}

// ---- Conditions -------------------------------------------------------------

bool F78xPllPage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool F78xPllPage::UsbFromPll() const
{
    return UsbOn() && m_tousb_pll_RadioButton->isChecked();
}

// A new crystal or FU then needs another PLL setting for a 48 MHz USB clock.
bool F78xPllPage::UsbFromPllWithoutPllSystemClock() const
{
    return !m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll();
}

bool F78xPllPage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool F78xPllPage::ClockOutFrom(int source) const
{
    return ClockOutOn() && m_clockout.Radio(source)->isChecked();
}

bool F78xPllPage::I2sf5FromPllp() const
{
    return m_i2sf5.selector.On() && m_i2sf5.selector.Source() == I2SF5_CLOCK_SOURCE_PCLK;
}

bool F78xPllPage::CanFrom(int source) const
{
    for (const PeripheralClock& can : m_can) {
        if (can.selector.On() && can.selector.Source() == source)
            return true;
    }
    return false;
}

bool F78xPllPage::PllUserOutsideCan() const
{
    return m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() || ClockOutFrom(CLKOUT_PLL) ||
           I2sf5FromPllp();
}

bool F78xPllPage::PllUsed() const
{
    return PllUserOutsideCan() || CanFrom(CAN_CLOCK_SOURCE_PLL);
}

// The crystal in use as the display shows it: also for the ERTC and the CAN clocks.
bool F78xPllPage::HextShown() const
{
    if (m_sclkselect_hext_RadioButton->isChecked() || ClockOutFrom(CLKOUT_HEXT))
        return true;
    if (m_lowSpeed.m_tortc_ComboBox->currentIndex() == 1 && m_lowSpeed.FromHext())
        return true;
    if (PllUserOutsideCan())
        return m_pll.FromHext();
    return CanFrom(CAN_CLOCK_SOURCE_HEXT) || CanFrom(CAN_CLOCK_SOURCE_PLL);
}

// The crystal entry a recalculation takes: the system clock and the clock output
// straight from the crystal, or the crystal into a PLL the system clock, USB or
// the clock output uses.
bool F78xPllPage::HextCheckedBeforeRecalculation() const
{
    const bool pllUsed =
        m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() || ClockOutFrom(CLKOUT_PLL);
    return m_sclkselect_hext_RadioButton->isChecked() || ClockOutFrom(CLKOUT_HEXT) ||
           (pllUsed && m_pll.FromHext());
}

bool F78xPllPage::HickReachesClockOutUndivided() const
{
    return (UsbOn() && m_tousb_hick_RadioButton->isChecked()) ||
           (m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
           (m_sclkselect_pll_RadioButton->isChecked() && !m_pll.FromHext());
}

// ---- Display of the paths in use ----------------------------------------------

void F78xPllPage::UI_Display()
{
    const bool sclkFromHick = m_sclkselect_hick_RadioButton->isChecked();
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    Show_rtcdiv(m_lowSpeed.RtcOn() && m_lowSpeed.FromHext());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    Show_hextdiv(m_sclkselect_hext_RadioButton->isChecked());
    Show_hickdiv(sclkFromHick);
    Show_hick(true);
    m_pll.ShowInUse(PllUsed());
    Show_hicktosclk(sclkFromHick);
    clkout_UI_Display();
    usb_UI_Display();
    Show_pll_fu(UsbFromPll() || CanFrom(CAN_CLOCK_SOURCE_PLL));
    for (PeripheralClock& can : m_can)
        ShowPeripheralClockInUse(can);
    ShowPeripheralClockInUse(m_i2sf5);
}

void F78xPllPage::clkout_UI_Display()
{
    Show_clkout(ClockOutOn());
    if (ClockOutOn())
        Show_clkoutfromusbfs(UsbOn());
}

void F78xPllPage::usb_UI_Display()
{
    Show_hicktousb(UsbOn());
    Show_clkoutfromusbfs(UsbOn() && ClockOutOn());
    m_usbclock_Label->setVisible(UsbOn());
}

void F78xPllPage::Show_rtcdiv(bool on)
{
    m_rtcdiv_Label->setEnabled(on);
    m_rtcdiv_ComboBox->setEnabledStatus(on);
}

void F78xPllPage::Show_hextdiv(bool on)
{
    m_hextdiv_Label->setEnabled(on);
    m_hextdiv_ComboBox->setEnabledStatus(on);
}

void F78xPllPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void F78xPllPage::Show_hickdiv(bool on)
{
    m_hickdiv_Label->setEnabled(on);
    m_hickdiv_ComboBox->setEnabledStatus(on);
}

void F78xPllPage::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void F78xPllPage::Show_hicktousb(bool on)
{
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

void F78xPllPage::Show_pll_fu(bool on)
{
    m_pll_fu_Label->setEnabled(on);
    m_pll_fu_ComboBox->setEnabledStatus(on);
}

void F78xPllPage::Show_clkout(bool on)
{
    PageKit::SetEnabled({m_clockoutdiv1_Label, m_clockoutdiv2_Label}, on);
    m_clockoutdiv1_ComboBox->setEnabledStatus(on);
    m_clockoutdiv2_ComboBox->setEnabledStatus(on);
    m_clockout.SetEnabled(on);
}

// The USB source of the clock output; greyed while USB is off, when the output moves to the system clock.
void F78xPllPage::Show_clkoutfromusbfs(bool on)
{
    const ClockOutRow usb = m_clockout.Rows().at(m_clockout.Sources().indexOf(CLKOUT_USB));
    PageKit::SetEnabled({usb.name, usb.radio, usb.value}, on);
    PageKit::SetRadiosStyle({usb.radio}, on);
    if (!on && usb.radio->isChecked() && !UsbOn())
        m_clockout.Radio(CLKOUT_SCLK)->setChecked(true);
}

void F78xPllPage::ShowPeripheralClockInUse(PeripheralClock& clock)
{
    const bool on = clock.selector.On();
    clock.selector.Show(on);
    PageKit::SetEnabled({clock.unit, clock.box}, on);
    if (!on)
        SetLineEditColor(clock.box, Qt::gray);
}

void F78xPllPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::Applied : PageStyle::White);
}

// ---- Checks and recalculation ---------------------------------------------------

bool F78xPllPage::TextBox_Input_Valid_Check()
{
    if (HextCheckedBeforeRecalculation()) {
        if (!TakeCrystalEntry())
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    }
    return !PllUsed() || m_pll.CheckEntries();
}

bool F78xPllPage::CrystalPreCheck()
{
    return !m_pll.FromHext() || TakeCrystalEntry();
}

bool F78xPllPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

// After a new PLL input or system-clock source: the search for the wanted
// system clock, or for a 48 MHz USB clock, or a recalculation of the PLL as set.
void F78xPllPage::UpdateParam_From_ResultCLK()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    if (m_sclkselect_pll_RadioButton->isChecked()) {
        model->CalculateParam_From_SYSCLK();
    } else if (UsbFromPll()) {
        model->CalculateParam_From_USBCLK();
    } else {
        // No search: the PLL entries in use go through their checks, as in every recalculation.
        if (UpdateCalculateResult())
            m_pll.WriteBack(*model);
        return;
    }
    // Every clock follows from the settings found, as the device will run them.
    model->CalculateCLK();
    m_pll.WriteBack(*model);
    UpdateResultControls();
}

void F78xPllPage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
}

void F78xPllPage::ReSolveForUsbClock()
{
    if (!CrystalPreCheck())
        return;
    SearchForUsbClock();
    UpdateResultControls();
}

void F78xPllPage::UpdateRTCParam()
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

void F78xPllPage::ShowRtcClock()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    if (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext())
        m_lowSpeed.ShowRtcClock(Frequency(model->Get_Hext_Input_Value() * 1000.0 / model->Get_RTC_DIV()));
}

bool F78xPllPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    if (UsbFromPllWithoutPllSystemClock())
        SearchForUsbClock();
    UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return true;
}

bool F78xPllPage::ApplyWantedSystemClock()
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

// Enter in the MS or NS entry: its range, then a recalculation, which takes the
// entry into the model when the model accepts it.
void F78xPllPage::ApplyPllEntry(QLineEdit* entry, QChar prefix, bool ms)
{
    const int value = FlexiblePll::EntryValue(entry, prefix);
    if (!(ms ? FlexiblePll::MsInRange(value) : FlexiblePll::NsInRange(value))) {
        ShowError(Text(ms ? "pll_ms input error!" : "pll_ns input error!"));
        return;
    }
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
    if (ms)
        m_pll.ShowMsTextState(entry->text());
    else
        m_pll.ShowNsTextState(entry->text());
}

bool F78xPllPage::ApplyPendingEntries()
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
    return UpdateCalculateResult();
}

// Code generation checks the APB3 clock first, then what a save checks.
bool F78xPllPage::PassGenerationLimitChecks()
{
    if (!PageKit::AboveLimit(m_KV58ClockConf->Get_APB3CLKValue(), Traits().apb3Max))
        return PassPageLimitChecks();
    ShowError(Text("apb3div input error!"));
    return false;
}

bool F78xPllPage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const QVector<HardLimit> limits = {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), Traits().sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), Traits().apb1Max},
        {QT_TR_NOOP("Can not support apb2clk greater than"), model->Get_APB2CLKValue(), Traits().apb2Max},
    };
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

void F78xPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    const double usb = model->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
    // A new FU runs its slot, which recalculates and repaints before this repaint goes on.
    m_pll_fu_ComboBox->setCurrentIndex(PageKit::IndexOf(FuDividers(), model->Get_PLL_FU()));
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    ShowRtcClock();
    Update_CLKOUT_Result();
    for (PeripheralClock& can : m_can)
        ShowPeripheralClock(can, CanClock(can));
    ShowPeripheralClock(m_i2sf5, I2sf5Clock());
}

void F78xPllPage::UpdateAPBControls()
{
    m_apb1div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB2TMR_MUL()));
}

void F78xPllPage::Update_CLKOUT_Result()
{
    const double hick = HickReachesClockOutUndivided() ? Traits().hickMHz : kHickDivided;
    m_clockout.Show(ClockOutOn(), *m_KV58ClockConf, ClockOutClocks::TwoDividers(*m_KV58ClockConf, hick));
}

// A peripheral clock switched off shows "0", greyed.
void F78xPllPage::ShowPeripheralClock(PeripheralClock& clock, const KernelClock& shown)
{
    const bool on = clock.selector.On();
    if (on)
        SetLineEditColor(clock.box, shown.overLimit ? Qt::red : Qt::darkGreen);
    const QString text = on ? shown.text : QString("0");
    if (clock.box->text() != text)
        clock.box->setText(text);
    clock.unit->setText(on ? shown.unit : QString("(MHz)"));
}

F78xPllPage::KernelClock F78xPllPage::CanClock(const PeripheralClock& can) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double sysclkMax = Traits().sysclkMax;
    switch (can.selector.Source()) {
    case CAN_CLOCK_SOURCE_PLL: {
        // The PLL's USB output; the design colours it by the system clock.
        const double pllu = model->Get_PLLCLKValue() * model->Get_PLL_FP() / model->Get_PLL_FU();
        return {Frequency(pllu), PageKit::AboveLimit(model->Get_SYSCLKValue(), sysclkMax), "(MHz)"};
    }
    case CAN_CLOCK_SOURCE_PCLK:
        return {Frequency(model->Get_APB1CLKValue()),
                PageKit::AboveLimit(model->Get_APB1CLKValue(), Traits().apb1Max), "(MHz)"};
    default:
        return {Frequency(model->Get_Hext_Input_Value()),
                PageKit::AboveLimit(model->Get_Hext_Input_Value(), sysclkMax), "(MHz)"};
    }
}

F78xPllPage::KernelClock F78xPllPage::I2sf5Clock() const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    const double sysclkMax = Traits().sysclkMax;
    switch (m_i2sf5.selector.Source()) {
    case I2SF5_CLOCK_SOURCE_SCLK:
        return {Frequency(model->Get_SYSCLKValue()), PageKit::AboveLimit(model->Get_SYSCLKValue(), sysclkMax),
                "(MHz)"};
    case I2SF5_CLOCK_SOURCE_HICK:
        // The I2SF5 clock takes HICK undivided, whatever divides it elsewhere.
        return {Frequency(Traits().hickMHz), false, "(MHz)"};
    case I2SF5_CLOCK_SOURCE_EXTERNAL:
        return {Text("Actual value"), false, QString()};
    default:
        return {Frequency(model->Get_PLLCLKValue()), PageKit::AboveLimit(model->Get_PLLCLKValue(), sysclkMax),
                "(MHz)"};
    }
}

// ---- Slots -------------------------------------------------------------------------

void F78xPllPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    UpdateResultControls();
}

void F78xPllPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    UpdateResultControls();
}

void F78xPllPage::rtcdiv_ComboBox_currentIndexChanged(int)
{
    Store("rtcdiv");
    UpdateRTCParam();
}

void F78xPllPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void F78xPllPage::hextdiv_ComboBox_currentIndexChanged(int)
{
    Store("hextdiv");
    UpdateCalculateResult();
}

void F78xPllPage::hickdiv_ComboBox_currentIndexChanged(int)
{
    Store("hickdiv");
    UpdateCalculateResult();
}

void F78xPllPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void F78xPllPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void F78xPllPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void F78xPllPage::pllms_LineEdit_returnPressed()
{
    ApplyPllEntry(m_pll.m_pllms_lineEdit, kMsPrefix, true);
}

void F78xPllPage::pllms_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowMsTextState(text);
}

void F78xPllPage::pllns_LineEdit_returnPressed()
{
    ApplyPllEntry(m_pll.m_pllns_lineEdit, kNsPrefix, false);
}

void F78xPllPage::pllns_LineEdit_textChanged(const QString& text)
{
    m_pll.ShowNsTextState(text);
}

void F78xPllPage::pllfp_ComboBox_currentIndexChanged(int)
{
    // The model takes the divider shown even when a bad crystal entry stops the recalculation.
    Store("pllfp");
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

void F78xPllPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with the PLL as set.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void F78xPllPage::sclkselecthext_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hext_RadioButton->isChecked()) {
        Store("sclkselect");
        ShowSclkEntryState();
        if (!TakeCrystalEntry())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void F78xPllPage::sclkselectpll_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_pll_RadioButton->isChecked()) {
        Store("sclkselect");
        ShowSclkEntryState();
        if (!CrystalPreCheck())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void F78xPllPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        Store("sclkselect");
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void F78xPllPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void F78xPllPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void F78xPllPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void F78xPllPage::apb3div_ComboBox_currentIndexChanged(int)
{
    Store("apb3div");
    UpdateCalculateResult();
}

void F78xPllPage::pllfu_ComboBox_currentIndexChanged(int)
{
    Store("pllfu");
    if (UsbFromPllWithoutPllSystemClock())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void F78xPllPage::usbswitch_ComboBox_currentIndexChanged(int index)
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

void F78xPllPage::hicktousb_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("hicktousb");
    if (m_tousb_pll_RadioButton->isChecked())
        ReSolveForUsbClock();
    else
        UpdateParam_From_ResultCLK();
}

void F78xPllPage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void F78xPllPage::clkout_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout");
    UpdateCalculateResult();
}

void F78xPllPage::clockoutdiv1_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv1");
    UpdateCalculateResult();
}

void F78xPllPage::clockoutdiv2_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv2");
    UpdateCalculateResult();
}

void F78xPllPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}

void F78xPllPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void F78xPllPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void F78xPllPage::can1clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("can1clocksel");
    UpdateCalculateResult();
}

void F78xPllPage::can1switch_ComboBox_currentIndexChanged(int)
{
    Store("can1switch");
    can1clocksel_RadioButton_checkSlot(true);
}

void F78xPllPage::can2clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("can2clocksel");
    UpdateCalculateResult();
}

void F78xPllPage::can2switch_ComboBox_currentIndexChanged(int)
{
    Store("can2switch");
    can2clocksel_RadioButton_checkSlot(true);
}

void F78xPllPage::can3clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("can3clocksel");
    UpdateCalculateResult();
}

void F78xPllPage::can3switch_ComboBox_currentIndexChanged(int)
{
    Store("can3switch");
    can3clocksel_RadioButton_checkSlot(true);
}

void F78xPllPage::i2sf5clocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("i2sf5clocksel");
    UpdateCalculateResult();
}

void F78xPllPage::i2sf5switch_ComboBox_currentIndexChanged(int)
{
    Store("i2sf5switch");
    i2sf5clocksel_RadioButton_checkSlot(true);
}
