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
    : ClockTreePage(MCUSerials, parent), m_design(design),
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
    m_sclk.BuildSwitch(*this);
    m_bus.Build(*this);
    New_usb();
    m_hick.Build(*this, Traits().hickMHz);
    New_clockout();
    m_sclk_lineEdit = m_sclk.BuildEntry(*this, m_hext_lineEdit->validator(), Traits().sysclkMax);
    New_toperipheral();
    m_adc.Build(*this, PageKit::AdcDividers());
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

void MultiplierPllPage::New_usb()
{
    m_usbdiv_Label = NewLabel("m_usbdiv_Label", "usbdiv", 10, 0);
    m_usbdiv_ComboBox = NewCombo("m_usbdiv_ComboBox", PageKit::ValueItems("  /", UsbDividers()));
    if (m_design.hickChoices) {
        m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
        m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
        m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
        NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    }
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", 9, 70);
    if (m_design.hickChoices)
        m_hick.BuildToSclk(*this);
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

void MultiplierPllPage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        return NewOutputBox(stem, caption);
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
    m_adc.BuildOutput(*this);
    m_toapb2peripheral_lineEdit = box("apb2peripheral", "apb2 peripheral (MHz)");
    list(2);
    m_toapb2tmr_lineEdit = box("apb2tmr", "apb2 tmr (MHz)");
    list(3);
    m_bus.BuildFactors(*this);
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
        m_adc.Result(),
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
    settings.append(m_sclk.Setting(*m));
    settings += m_bus.Settings(*m);
    settings += {
        DecimalCombo(
            "usbdiv", m_usbdiv_ComboBox, UsbDividers(), 4.0, 0, 1, [m] { return m->Get_USBDIV(); },
            [m](double v) { m->Set_USBDIV(v); })
            .EditedBy(SLOT(usbdiv_ComboBox_currentIndexChanged(int))),
    };
    if (m_design.hickChoices)
        settings.append(Radios(
                            "hicktousb", {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton},
                            {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE}, HICK_TO_USB_DISABLE, 0,
                            [m] { return int(m->Get_HICK_TO_USB()); },
                            [m](int v) {
                                m->Set_HICK_TO_USB(v);
                                // The model computes the USB clock of the PLL path only.
                                if (v == HICK_TO_USB_ENABLE)
                                    m->Set_USBCLKValue(USB_OUTPUT_CLK_VALUE);
                            })
                            .EditedBy(SLOT(hicktousb_RadioButton_checkSlot(bool))));
    settings.append(Combo(
                        "tousbswitch", m_tousbswitch_ComboBox, {TO_USB_SWITCH_ENABLE, TO_USB_SWITCH_DISABLE},
                        TO_USB_SWITCH_DISABLE, 0, [m] { return int(m->Get_TO_USB_Switch()); },
                        [m](int v) { m->Set_TO_USB_Switch(v); })
                        .EditedBy(SLOT(usbswitch_ComboBox_currentIndexChanged(int))));
    if (m_design.hickChoices)
        settings.append(m_hick.ToSclkSetting(*m));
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
    };
    settings += m_adc.Settings(*m, 2);
    return settings;
}

void MultiplierPllPage::SetOtherDefaults()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    m_pll.SetOtherDefaults(*model);
    m_bus.SetOtherDefaults(*model);
    if (!m_design.hickChoices) {
        // The KV58F712 tree takes USB from the PLL and HICK undivided, without a clock-output divider.
        model->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
        model->Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
        model->Set_CLKOUT_Div(1);
    }
}

void MultiplierPllPage::ValuesSet()
{
    ShowSclkEntryState();
}

void MultiplierPllPage::RefreshAll()
{
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

void MultiplierPllPage::ConnectOthers()
{
    using Page = MultiplierPllPage;
    connect(m_hext_lineEdit, &QLineEdit::textChanged, this, &Page::hext_LineEdit_textChanged);
    m_sclk.Connect(this);
}

// ---- Conditions -------------------------------------------------------------

bool MultiplierPllPage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool MultiplierPllPage::UsbSourceIsPll() const
{
    return !m_design.hickChoices || m_tousb_pll_RadioButton->isChecked();
}

bool MultiplierPllPage::UsbFromPll() const
{
    return UsbOn() && UsbSourceIsPll();
}

bool MultiplierPllPage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool MultiplierPllPage::ClockOutFromPllDivider() const
{
    return ClockOutOn() &&
           (m_clockout.Radio(CLKOUT_PLLDIV2)->isChecked() || m_clockout.Radio(CLKOUT_PLLDIV4)->isChecked());
}

bool MultiplierPllPage::PllUsed() const
{
    return m_sclk.FromPll() || UsbFromPll() || ClockOutFromPllDivider();
}

bool MultiplierPllPage::HextCheckedBeforeRecalculation() const
{
    return m_sclk.FromHext() || (ClockOutOn() && m_clockout.Radio(CLKOUT_HEXT)->isChecked()) ||
           (PllUsed() && m_pll.FromHext());
}

bool MultiplierPllPage::HextShown() const
{
    return HextCheckedBeforeRecalculation() ||
           (m_lowSpeed.m_tortc_ComboBox->currentIndex() == 1 && m_lowSpeed.FromHext());
}

bool MultiplierPllPage::UsbSwitchOnSearchesPll() const
{
    return m_design.hickChoices ? UsbSourceIsPll() : !m_sclk.FromPll();
}

bool MultiplierPllPage::HickReachesClockOutUndivided() const
{
    return m_design.hickChoices &&
           ((UsbOn() && m_tousb_hick_RadioButton->isChecked()) || (m_sclk.FromHick() && m_hick.Undivided()) ||
            (m_sclk.FromPll() && !m_pll.FromHext()));
}

// ---- Display of the paths in use ----------------------------------------------

void MultiplierPllPage::UI_Display()
{
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    m_adc.Show(*this, m_adc.On());
    Show_clkoutfromadc(m_adc.On() && ClockOutOn());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    m_hick.Show(true);
    m_pll.ShowInUse(PllUsed());
    if (m_design.hickChoices)
        m_hick.ShowToSclk(m_sclk.FromHick());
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
    Show_clkoutfromadc(m_adc.On());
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

void MultiplierPllPage::Show_hicktousb(bool on)
{
    if (!m_design.hickChoices)
        return;
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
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
    m_clockout.SetSourceEnabled(CLKOUT_USB, on);
    if (!on && !UsbOn())
        m_clockout.LeaveSource(CLKOUT_USB);
}

void MultiplierPllPage::Show_clkoutfromadc(bool on)
{
    m_clockout.SetSourceEnabled(CLKOUT_ADCCLK, on);
    if (!on && !m_adc.On())
        m_clockout.LeaveSource(CLKOUT_ADCCLK);
}

void MultiplierPllPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclk.FromPll();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::Applied : PageStyle::White);
}

// ---- Checks and recalculation ---------------------------------------------------

bool MultiplierPllPage::TextBox_Input_Valid_Check()
{
    if (!HextCheckedBeforeRecalculation())
        return true;
    if (!TakeCrystalEntry())
        return false;
    hext_LineEdit_textChanged(m_hext_lineEdit->text());
    return true;
}

bool MultiplierPllPage::CrystalPreCheck()
{
    return !m_pll.FromHext() || TakeCrystalEntry();
}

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

bool MultiplierPllPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void MultiplierPllPage::UpdateParam_From_ResultCLK()
{
    if (m_sclk.FromPll())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    else if (UsbFromPll())
        m_KV58ClockConf->CalculateParam_From_USBCLK();
    // Every clock follows from the settings found, as the device will run them.
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
    UpdateResultControls();
}

void MultiplierPllPage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    m_KV58ClockConf->CalculateCLK();
    m_pll.WriteBack(*m_KV58ClockConf);
}

void MultiplierPllPage::ReSolveForUsbClock()
{
    if (!CrystalPreCheck())
        return;
    SearchForUsbClock();
    UpdateResultControls();
}

void MultiplierPllPage::ReSolveAfterPllInputChange()
{
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with the multiplier kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::UpdateRTCParam()
{
    m_lowSpeed.ShowRtcClockOfSource([this] {
        double crystal = 0.0;
        return Hext_Value_Valid(crystal) ? Frequency(crystal * 1000.0 / kRtcCrystalDivider) : QString("0");
    });
}

void MultiplierPllPage::ShowRtcClock()
{
    if (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext())
        m_lowSpeed.ShowRtcClock(
            Frequency(m_KV58ClockConf->Get_Hext_Input_Value() * 1000.0 / kRtcCrystalDivider));
}

bool MultiplierPllPage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    if (!m_sclk.FromPll() && UsbFromPll())
        SearchForUsbClock();
    UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return true;
}

bool MultiplierPllPage::ApplyWantedSystemClock()
{
    if (!m_sclk.FromPll())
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
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::AppliedRound);
    UpdateResultControls();
    return true;
}

bool MultiplierPllPage::ApplyPendingEntries()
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

bool MultiplierPllPage::PassPageLimitChecks()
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
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    m_bus.WriteBack(*model);
    const double usb = model->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
    m_usbdiv_ComboBox->setCurrentIndex(qMax(0, UsbDividers().indexOf(model->Get_USBDIV())));
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    ShowRtcClock();
    Update_CLKOUT_Result();
}

void MultiplierPllPage::Update_CLKOUT_Result()
{
    m_clockout.Show(ClockOutOn(), *m_KV58ClockConf,
                    HickReachesClockOutUndivided() ? Traits().hickMHz : kHickDivided,
                    m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
}

// ---- Slots -------------------------------------------------------------------------

void MultiplierPllPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (m_clockout.HasSource(CLKOUT_LEXT))
        UpdateResultControls();
}

void MultiplierPllPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (m_clockout.HasSource(CLKOUT_LEXT))
        UpdateResultControls();
}

void MultiplierPllPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void MultiplierPllPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void MultiplierPllPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void MultiplierPllPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void MultiplierPllPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void MultiplierPllPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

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

void MultiplierPllPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclk.FromHick()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::sclkselecthext_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclk.FromHext()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HEXT);
        ShowSclkEntryState();
        if (!TakeCrystalEntry())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::sclkselectpll_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclk.FromPll()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_PLL);
        ShowSclkEntryState();
        if (!CrystalPreCheck())
            return;
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void MultiplierPllPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void MultiplierPllPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void MultiplierPllPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void MultiplierPllPage::toadcswitch_ComboBox_currentIndexChanged(int)
{
    Store("adcswitch");
    m_adc.Show(*this, m_adc.On());
    Show_clkoutfromadc(m_adc.On() && ClockOutOn());
    UpdateCalculateResult();
}

void MultiplierPllPage::toadcdiv_ComboBox_currentIndexChanged(int)
{
    Store("adcdiv");
    UpdateCalculateResult();
}

void MultiplierPllPage::usbdiv_ComboBox_currentIndexChanged(int)
{
    Store("usbdiv");
    if (!m_sclk.FromPll() && UsbFromPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void MultiplierPllPage::usbswitch_ComboBox_currentIndexChanged(int index)
{
    Store("tousbswitch");
    UI_Display();
    if (index != TO_USB_SWITCH_ENABLE)
        UpdateParam_From_ResultCLK();
    else if (UsbSwitchOnSearchesPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void MultiplierPllPage::hicktousb_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("hicktousb");
    if (!m_tousb_pll_RadioButton->isChecked())
        UpdateParam_From_ResultCLK();
    else
        ReSolveForUsbClock();
}

void MultiplierPllPage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void MultiplierPllPage::clkout_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout");
    UpdateCalculateResult();
}

void MultiplierPllPage::clockoutdiv_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv");
    UpdateCalculateResult();
}

void MultiplierPllPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}
