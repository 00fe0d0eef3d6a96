#include "MultiplierPllPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>

using PageKit::Frequency;

namespace
{
// The crystal of a new design, also taken when a design file holds no usable one.
const double kDefaultCrystal = 8.0;
const double kHickDivided = 8.0;
const double kLickKHz = 40.0;
const double kRtcCrystalDivider = 128.0;

} // namespace

// ---- The series of the design ------------------------------------------------

MultiplierPllPage::Design MultiplierPllPage::F712Tree()
{
    Design design;
    design.defaultMultiplier = 24;
    design.hickChoices = false;
    design.preDividerChoice = false;
    design.emacClock = false;
    design.fifthAhbBox = "m_toxmc_lineEdit";
    design.fifthAhbCaption = "xmc (MHz)";
    design.clockOutSources = {{CLKOUT_NOCLK, "noclk", "no clk"},    {CLKOUT_HICK, "hick", "hick"},
                              {CLKOUT_HEXT, "hext", "hext"},        {CLKOUT_SCLK, "sclk", "sclk"},
                              {CLKOUT_USB, "usb", "usb"},           {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                              {CLKOUT_PLLDIV2, "plldiv2", "pll/2"}, {CLKOUT_PLLDIV4, "plldiv4", "pll/4"}};
    design.peripheralLists[0] = QStringList{"SPI2",  "SPI3", "SPI4", "USART2", "USART3", "UART4",
                                            "UART5", "I2C1", "I2C2", "I2C3",   "CAN1",   "DAC"};
    design.peripheralLists[1] =
        QStringList{"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"};
    design.peripheralLists[2] =
        QStringList{"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "SPI1", "USART1"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11", "TMR15"};
    design.adcWarning = nullptr;
    return design;
}

MultiplierPllPage::Design MultiplierPllPage::F726Tree()
{
    Design design = F712Tree();
    design.defaultMultiplier = 25;
    design.hickChoices = true;
    design.fifthAhbBox = "m_togpio_lineEdit";
    design.fifthAhbCaption = "gpio (MHz)";
    design.clockOutSources = {{CLKOUT_NOCLK, "noclk", "no clk"},    {CLKOUT_LICK, "lick", "lick"},
                              {CLKOUT_LEXT, "lext", "lext"},        {CLKOUT_HICK, "hick", "hick"},
                              {CLKOUT_HEXT, "hext", "hext"},        {CLKOUT_SCLK, "sclk", "sclk"},
                              {CLKOUT_USB, "usb", "usb"},           {CLKOUT_ADCCLK, "adcclk", "adcclk"},
                              {CLKOUT_PLLDIV2, "plldiv2", "pll/2"}, {CLKOUT_PLLDIV4, "plldiv4", "pll/4"}};
    design.peripheralLists[0] =
        QStringList{"SPI2", "USART2", "USART3", "UART4", "UART5", "I2C1", "I2C2", "CAN1", "CAN2"};
    design.peripheralLists[1] = QStringList{"TMR2", "TMR3", "TMR4", "TMR5"};
    design.peripheralLists[2] = QStringList{"SPI1", "USART1"};
    design.peripheralLists[3] = QStringList{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11"};
    design.adcWarning = QT_TRANSLATE_NOOP("KV58F726PLL", "The maximum ADC clock is 28 MHz. The currently "
                                                         "configured ADC clock is wrong, please confirm "
                                                         "whether to continue?");
    return design;
}

MultiplierPllPage::MultiplierPllPage(KV58MCUSERIALS MCUSerials, const Design& design, QWidget* parent)
    : SystemClockPage(MCUSerials, parent, PageStyle::AppliedRound), m_design(design),
      m_pll(design.defaultMultiplier, design.preDividerChoice)
{
    BuildPage();
}

const QVector<double>& MultiplierPllPage::UsbDividers()
{
    static const QVector<double> values = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    return values;
}

// ---- Widgets -------------------------------------------------------------------

void MultiplierPllPage::NewAllControl()
{
    New_lowspeed();
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_lineEdit");
    m_pll.Build(*this);
    New_sclkselect();
    New_busdividers();
    New_usb(PageKit::ValueItems("  /", UsbDividers()), m_design.hickChoices, 9);
    New_hick();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totadc();
    m_pll.BuildPreDivider(*this);
    if (m_design.emacClock) {
        NewLabel("m_toemac_Label", "emac (MHz)", 9, 0);
        m_ahbClockBoxes.append(NewBox("m_toemac_lineEdit"));
    }
    m_resultBoxes = ResultBoxes();
}

void MultiplierPllPage::New_lowspeed()
{
    m_lowSpeed.Build(*this, "to rtc(kHz)", "rtcsel");
}

void MultiplierPllPage::New_busdividers()
{
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    NewLabel("m_apb1div_Label", "apb1div", 9, 0);
    m_apb1div_ComboBox = NewCombo("m_apb1div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    NewLabel("m_apb2div_Label", "apb2div", 9, 0);
    m_apb2div_ComboBox = NewCombo("m_apb2div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void MultiplierPllPage::New_clockout()
{
    if (m_design.hickChoices) {
        m_clockoutdiv_Label = NewLabel("m_clockoutdiv_Label", "clockoutdiv", 10, 0);
        m_clockoutdiv_ComboBox =
            NewCombo("m_clockoutdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
        m_clockoutdiv_ComboBox->setMaxVisibleItems(5);
        m_clockout.NewValueLabel(*this, "m_clockout");
    }
    NewLabel("m_clockoutpin_Label", "select pin", 10, 0);
    m_clockoutpin_ComboBox = NewCombo("m_clockoutpin_ComboBox", {"none", "PA8"});
    if (!m_design.hickChoices)
        m_clockout.NewValueLabel(*this, "m_clockout");
    m_clockout.NewSources(*this, "m_clockout", m_design.clockOutSources, "clkout");
}

void MultiplierPllPage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(MHz)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(m_hext_lineEdit->validator());
    NewLabel("m_sclkrange_Label", "(4 - " + QString::number(Traits().sysclkMax) + ")", 9, 70);
}

void MultiplierPllPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    const auto list = [this](int i) { NewPeripheralList(i, m_design.peripheralLists[i]); };
    m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    m_ahbClockBoxes = {box("sido", "sdio (MHz)"), box("dma", "dma (MHz)")};
    NewLabel(QString(m_design.fifthAhbBox).replace("_lineEdit", "_Label"), m_design.fifthAhbCaption, 9, 0);
    m_ahbClockBoxes.append(NewBox(m_design.fifthAhbBox));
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
    const auto factorBox = [this](const char* name) {
        QLineEdit* factor = NewBox(name);
        PageKit::SetStyleSheet(factor, PageStyle::FactorBox);
        return factor;
    };
    m_tosystick_div = factorBox("m_tosystick_div");
    m_toapb1tmr_mul = factorBox("m_toapb1tmr_mul");
    m_toapb2tmr_mul = factorBox("m_toapb2tmr_mul");
}

void MultiplierPllPage::New_totadc()
{
    m_toadcdiv_Label = NewLabel("m_toadcdiv_Label", "adcdiv", 9, 0);
    m_toadcdiv_ComboBox = NewCombo("m_toadcdiv_ComboBox", PageKit::ValueItems(" /", PageKit::AdcDividers()));
    m_toadcswitch_ComboBox = NewCombo("m_toadcswitch_ComboBox", PageKit::SwitchItems());
}

QVector<ResultRow> MultiplierPllPage::ResultBoxes() const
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
        {m_toadc_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_ADCCLK_Value(); },
         double(ADC_OUTPUT_MAX_VALUE_28M), nullptr, [this] { return AdcOn(); }},
    };
    return rows;
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> MultiplierPllPage::Settings()
{
    using namespace PageSettings;
    KV58ConfigCLK* m = m_KV58ClockConf;
    const QVector<int> offOn = {0, 1};
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings += m_crystal.Settings(*m, kDefaultCrystal, kDefaultCrystal);
    settings += m_pll.Settings(*m);
    settings += SystemClockSettings();
    settings += {
        DecimalCombo(
            "usbdiv", m_usbdiv_ComboBox, UsbDividers(), 4.0, 0, 1, [m] { return m->Get_USBDIV(); },
            [m](double v) { m->Set_USBDIV(v); })
            .EditedBy(SLOT(usbdiv_ComboBox_currentIndexChanged(int))),
    };
    if (m_design.hickChoices)
        settings.append(UsbSourceSetting());
    settings.append(UsbSwitchSetting());
    if (m_design.hickChoices)
        settings.append(HickToSclkSetting());
    settings.append(m_clockout
                        .SourceSetting(
                            "clkout", CLKOUT_NOCLK, [m] { return int(m->Get_CLKOUT()); },
                            [m](int v) { m->Set_CLKOUT(v); })
                        .EditedBy(SLOT(clkout_RadioButton_checkSlot(bool))));
    if (m_design.hickChoices)
        settings.append(Combo(
                            "clkoutdiv", m_clockoutdiv_ComboBox, PageKit::AhbDividers(), 1, 0,
                            [m] { return m->Get_CLKOUT_Div(); }, [m](int v) { m->Set_CLKOUT_Div(v); })
                            .EditedBy(SLOT(clockoutdiv_ComboBox_currentIndexChanged(int))));
    settings += {
        Combo(
            "clkoutpinselect", m_clockoutpin_ComboBox, {CLKOUTPIN_NONE, CLKOUTPIN_PA8}, CLKOUTPIN_NONE, 0,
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

void MultiplierPllPage::SetOtherDefaults()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    m_pll.SetOtherDefaults(*model);
    m_tosystick_div->setText("/ 8");
    m_toapb1tmr_mul->setText("* 1");
    model->Set_APB1TMR_MUL(1);
    m_toapb2tmr_mul->setText("* 1");
    model->Set_APB2TMR_MUL(1);
    if (!m_design.hickChoices) {
        // The KV58F712 tree takes USB from the PLL and HICK undivided, without a clock-output divider.
        model->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
        model->Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
        model->Set_CLKOUT_Div(1);
    }
}

// ---- Conditions -------------------------------------------------------------

bool MultiplierPllPage::AdcOn() const
{
    return m_toadcswitch_ComboBox->currentIndex() != 0;
}

bool MultiplierPllPage::ClockOutFromPllDivider() const
{
    return ClockOutOn() &&
           (m_clockout.Radio(CLKOUT_PLLDIV2)->isChecked() || m_clockout.Radio(CLKOUT_PLLDIV4)->isChecked());
}

bool MultiplierPllPage::PllUsed() const
{
    return m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() || ClockOutFromPllDivider();
}

bool MultiplierPllPage::CrystalCheckedBeforeRecalculation() const
{
    return m_sclkselect_hext_RadioButton->isChecked() ||
           (ClockOutOn() && m_clockout.Radio(CLKOUT_HEXT)->isChecked()) || (PllUsed() && m_pll.FromHext());
}

bool MultiplierPllPage::HextShown() const
{
    return CrystalCheckedBeforeRecalculation() ||
           (m_lowSpeed.m_tortc_ComboBox->currentIndex() == 1 && m_lowSpeed.FromHext());
}

double MultiplierPllPage::RtcCrystalDivider() const
{
    return kRtcCrystalDivider;
}

bool MultiplierPllPage::ResultsFollowRtc() const
{
    // The clock output shows LEXT only while the RTC runs from it.
    return m_clockout.HasSource(CLKOUT_LEXT);
}

bool MultiplierPllPage::UsbSwitchOnSearchesPll() const
{
    return m_design.hickChoices ? UsbSourceIsPll() : !m_sclkselect_pll_RadioButton->isChecked();
}

bool MultiplierPllPage::HickReachesClockOutUndivided() const
{
    return m_design.hickChoices &&
           ((UsbOn() && m_tousb_hick_RadioButton->isChecked()) ||
            (m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
            (m_sclkselect_pll_RadioButton->isChecked() && !m_pll.FromHext()));
}

// ---- Display of the paths in use ----------------------------------------------

void MultiplierPllPage::UI_Display()
{
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    Show_hick(true);
    m_pll.ShowInUse(PllUsed());
    if (m_design.hickChoices)
        Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
    clkout_UI_Display();
    usb_UI_Display();
}

void MultiplierPllPage::clkout_UI_Display()
{
    if (!ClockOutOn()) {
        Show_clkout(false);
        return;
    }
    Show_clkout(true);
    Show_clkoutfromusb(UsbOn());
    Show_clkoutfromadc(m_toadcswitch_ComboBox->currentIndex() == 1);
}

void MultiplierPllPage::usb_UI_Display()
{
    if (!UsbOn()) {
        m_usbdiv_Label->setEnabled(false);
        m_usbdiv_ComboBox->setEnabledStatus(false);
        Show_hicktousb(false);
        Show_clkoutfromusb(false);
        m_usbclock_Label->hide();
        return;
    }
    Show_hicktousb(true);
    Show_clkoutfromusb(ClockOutOn());
    m_usbclock_Label->show();
    m_usbdiv_Label->setEnabled(UsbSourceIsPll());
    m_usbdiv_ComboBox->setEnabledStatus(UsbSourceIsPll());
}

void MultiplierPllPage::Show_adc(bool on)
{
    PageKit::SetEnabled({m_toadcdiv_Label, m_toadc_Label, m_toadc_lineEdit}, on);
    m_toadcdiv_ComboBox->setEnabledStatus(on);
    SetLineEditColor(m_toadc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void MultiplierPllPage::Show_clkout(bool on)
{
    if (m_design.hickChoices) {
        m_clockoutdiv_Label->setEnabled(on);
        m_clockoutdiv_ComboBox->setEnabledStatus(on);
    }
    m_clockout.SetEnabled(on);
}

void MultiplierPllPage::Show_clkoutfromusb(bool on)
{
    const ClockOutRow usb = m_clockout.Rows().at(m_clockout.Sources().indexOf(CLKOUT_USB));
    PageKit::SetEnabled({usb.name, usb.radio, usb.value}, on);
    PageKit::SetRadiosStyle({usb.radio}, on);
    if (!on && usb.radio->isChecked() && !UsbOn())
        m_clockout.Radio(CLKOUT_NOCLK)->setChecked(true);
}

void MultiplierPllPage::Show_clkoutfromadc(bool on)
{
    const ClockOutRow adc = m_clockout.Rows().at(m_clockout.Sources().indexOf(CLKOUT_ADCCLK));
    PageKit::SetEnabled({adc.name, adc.radio, adc.value}, on);
    PageKit::SetRadiosStyle({adc.radio}, on);
    if (!on && adc.radio->isChecked() && m_toadcswitch_ComboBox->currentIndex() != 1)
        m_clockout.Radio(CLKOUT_NOCLK)->setChecked(true);
}

// ---- Checks and recalculation ---------------------------------------------------

bool MultiplierPllPage::PLLInputSourceClockCheck()
{
    if (!m_KV58ClockConf->pll_isEnable() || !m_pll.FromHext())
        return true;
    const double input = m_KV58ClockConf->GetPllInPutValue();
    double corrected = 0.0;
    if (PageKit::BelowLimit(input, PLL_SOURCE_MIN_VALUE))
        corrected = PLL_SOURCE_MIN_VALUE * m_KV58ClockConf->Get_HEXT_DIV();
    else if (PageKit::AboveLimit(input, PLL_SOURCE_MAX_VALUE))
        corrected = PLL_SOURCE_MAX_VALUE;
    else
        return true;
    ShowError(PageText("pll input clock source range 2-16MHz!"));
    m_KV58ClockConf->Set_Hext_Input_Value(corrected);
    m_hext_lineEdit->setText(Frequency(corrected));
    hext_LineEdit_returnPressed();
    return false;
}

bool MultiplierPllPage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    QVector<HardLimit> limits = BusLimits();
    if (m_pll.OutputShown())
        limits.append({QT_TR_NOOP("Can not support pll clock greater than"), model->Get_PLLCLKValue(),
                       Traits().sysclkMax});
    const QVector<LimitWarning> warnings = {
        UsbWarning(),
        {model->Get_ToADC_Switch() &&
             PageKit::AboveLimit(model->Get_ADCCLK_Value(), ADC_OUTPUT_MAX_VALUE_28M),
         m_design.adcWarning},
    };
    return PassLimitChecks(limits, warnings);
}

// ---- Result display ---------------------------------------------------------------

void MultiplierPllPage::UpdateResultControls()
{
    if (!PLLInputSourceClockCheck())
        return;
    ShowResults(UsbDividers());
}

ClockOutText MultiplierPllPage::ClockOutValue(int source) const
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
    case CLKOUT_USB:
        return ClockOutFrequency(model->Get_USBCLKValue(), "MHz");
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

ClockOutText MultiplierPllPage::ClockOutFrequency(double frequency, const char* unit) const
{
    return ClockOutTexts(frequency, frequency / m_KV58ClockConf->Get_CLKOUT_Div(), unit);
}

// ---- Slots -------------------------------------------------------------------------

void MultiplierPllPage::pllhextdiv_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllhextdiv");
    ReSolveAfterPllInputChange();
}

void MultiplierPllPage::hextdiv_ComboBox_currentIndexChanged(int)
{
    Store("hextdiv");
    // A new divider is a new PLL input: the same re-solve as a new choice of the divided crystal.
    pllhextdiv_RadioButton_checkSlot(true);
}

void MultiplierPllPage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    ReSolveAfterPllInputChange();
}

void MultiplierPllPage::pllmult_ComboBox_currentIndexChanged(int)
{
    // The model takes the multiplier shown even when a bad crystal entry stops the recalculation.
    Store("pllmult");
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

void MultiplierPllPage::toadcswitch_ComboBox_currentIndexChanged(int)
{
    Store("adcswitch");
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
    UpdateCalculateResult();
}

void MultiplierPllPage::toadcdiv_ComboBox_currentIndexChanged(int)
{
    Store("adcdiv");
    UpdateCalculateResult();
}

void MultiplierPllPage::clockoutdiv_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv");
    UpdateCalculateResult();
}
