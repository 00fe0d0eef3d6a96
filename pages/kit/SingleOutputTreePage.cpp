#include "SingleOutputTreePage.h"

#include "ClockSettings.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"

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
const double kRtcCrystalDivider = 128.0;
} // namespace

SingleOutputTreePage::SingleOutputTreePage(KV58MCUSERIALS MCUSerials, const Tree& tree, QWidget* parent)
    : ClockTreePage(MCUSerials, parent), m_tree(tree)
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
    New_lowspeed();
    m_hext_lineEdit = m_crystal.Build(*this, m_tree.crystalEntry);
    Pll().Build(*this);
    New_sclkselect();
    New_busdividers();
    New_usb();
    New_hick();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totadc();
    NewDesignControls();
    m_resultBoxes = ResultBoxes();
}

void SingleOutputTreePage::New_lowspeed()
{
    m_lowSpeed.Build(*this, m_tree.rtcCaption, m_tree.rtcSelectCaption);
}

void SingleOutputTreePage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void SingleOutputTreePage::New_busdividers()
{
    NewLabel("m_ahbdiv_Label", "ahbdiv", 10, 0);
    m_ahbdiv_ComboBox = NewCombo("m_ahbdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
    NewLabel("m_apb1div_Label", "apb1div", 9, 0);
    m_apb1div_ComboBox = NewCombo("m_apb1div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
    NewLabel("m_apb2div_Label", "apb2div", 9, 0);
    m_apb2div_ComboBox = NewCombo("m_apb2div_ComboBox", PageKit::ValueItems("  /", PageKit::ApbDividers()));
}

void SingleOutputTreePage::New_usb()
{
    m_usbdiv_Label = NewLabel("m_usbdiv_Label", "usbdiv", 10, 0);
    m_usbdiv_ComboBox = NewCombo("m_usbdiv_ComboBox", PageKit::ValueItems("  /", UsbDividers()));
    if (m_tree.usbSourceChoice) {
        m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
        m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
        m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
        NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    }
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", 9, 70);
    if (m_tree.hickToSclkChoice) {
        m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
        m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
        m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
        NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
    }
}

void SingleOutputTreePage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
}

void SingleOutputTreePage::New_clockout()
{
    if (m_tree.clockOutDivider) {
        m_clockoutdiv_Label = NewLabel("m_clockoutdiv_Label", "clockoutdiv", 10, 0);
        m_clockoutdiv_ComboBox =
            NewCombo("m_clockoutdiv_ComboBox", PageKit::ValueItems("  /", PageKit::AhbDividers()));
        m_clockoutdiv_ComboBox->setMaxVisibleItems(5);
        m_clockout.NewValueLabel(*this, "m_clockout");
    }
    NewLabel("m_clockoutpin_Label", "select pin", 10, 0);
    QStringList pins;
    for (int pin : m_tree.clockOutPins)
        pins.append(pin == CLKOUTPIN_NONE ? QString("none")
                                          : KV58ConfigCLK::GetCLKOUTPINTextFromEnum(CLKOUTPIN(pin)));
    m_clockoutpin_ComboBox = NewCombo("m_clockoutpin_ComboBox", pins);
    if (!m_tree.clockOutDivider)
        m_clockout.NewValueLabel(*this, "m_clockout");
    m_clockout.NewSources(*this, "m_clockout", m_tree.clockOutSources, "clkout");
}

void SingleOutputTreePage::New_Result()
{
    NewLabel("m_sclk_Label", "sclk(MHz)", 9, 0);
    m_sclk_lineEdit = NewEntry("m_sclk_lineEdit", "");
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::SystemClockEntry);
    m_sclk_lineEdit->setMaxLength(9);
    m_sclk_lineEdit->setFont(QFont("Arial", 10, 75));
    m_sclk_lineEdit->setValidator(m_hext_lineEdit->validator());
    NewLabel("m_sclkrange_Label", "(4 - " + QString::number(Traits().sysclkMax) + ")", 9, 70);
}

void SingleOutputTreePage::New_toperipheral()
{
    const auto box = [this](const QString& stem, const QString& caption) {
        NewLabel("m_to" + stem + "_Label", caption, 9, 0);
        return NewBox("m_to" + stem + "_lineEdit");
    };
    const auto list = [this](int i) { NewPeripheralList(i, m_tree.peripheralLists[i]); };
    if (m_tree.i2sBox)
        m_toi2s_lineEdit = box("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = box("systick", "systick(MHz)");
    for (const AhbBox& ahb : m_tree.ahbBoxes)
        m_ahbClockBoxes.append(box(ahb.stem, ahb.caption));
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
    settings.append(ClockSettings::SystemClockSource(
        *m, m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton));
    settings += ClockSettings::BusDividers(*m, m_ahbdiv_ComboBox, m_apb1div_ComboBox, m_apb2div_ComboBox);
    settings.append(DecimalCombo(
                        "usbdiv", m_usbdiv_ComboBox, UsbDividers(), m_tree.defaultUsbDivider, 0, 1,
                        [m] { return m->Get_USBDIV(); }, [m](double v) { m->Set_USBDIV(v); })
                        .EditedBy(SLOT(usbdiv_ComboBox_currentIndexChanged(int))));
    if (m_tree.usbSourceChoice)
        settings.append(ClockSettings::UsbSource(*m, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton));
    settings.append(ClockSettings::UsbSwitch(*m, m_tousbswitch_ComboBox));
    if (m_tree.hickToSclkChoice)
        settings.append(
            ClockSettings::HickToSystemClock(*m, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton));
    settings.append(m_clockout
                        .SourceSetting(
                            "clkout", CLKOUT_NOCLK, [m] { return int(m->Get_CLKOUT()); },
                            [m](int v) { m->Set_CLKOUT(v); })
                        .EditedBy(SLOT(clkout_RadioButton_checkSlot(bool))));
    if (m_tree.clockOutDivider)
        settings.append(Combo(
                            "clkoutdiv", m_clockoutdiv_ComboBox, PageKit::AhbDividers(), 1, 0,
                            [m] { return m->Get_CLKOUT_Div(); }, [m](int v) { m->Set_CLKOUT_Div(v); })
                            .EditedBy(SLOT(clockoutdiv_ComboBox_currentIndexChanged(int))));
    settings += {
        Combo(
            "clkoutpinselect", m_clockoutpin_ComboBox, m_tree.clockOutPins, CLKOUTPIN_NONE, 0,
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
    m_tosystick_div->setText("/ 8");
    m_toapb1tmr_mul->setText("* 1");
    model->Set_APB1TMR_MUL(1);
    m_toapb2tmr_mul->setText("* 1");
    model->Set_APB2TMR_MUL(1);
    // What the tree offers no choice of.
    if (!m_tree.usbSourceChoice)
        model->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    if (!m_tree.hickToSclkChoice)
        model->Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    if (!m_tree.clockOutDivider)
        model->Set_CLKOUT_Div(1);
}

void SingleOutputTreePage::ValuesSet()
{
    ShowSclkEntryState();
}

void SingleOutputTreePage::RefreshAll()
{
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

void SingleOutputTreePage::ConnectOthers()
{
    using Page = SingleOutputTreePage;
    connect(m_hext_lineEdit, &QLineEdit::textChanged, this, &Page::hext_LineEdit_textChanged);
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

bool SingleOutputTreePage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool SingleOutputTreePage::UsbSourceIsPll() const
{
    return !m_tree.usbSourceChoice || m_tousb_pll_RadioButton->isChecked();
}

bool SingleOutputTreePage::UsbFromPll() const
{
    return UsbOn() && UsbSourceIsPll();
}

bool SingleOutputTreePage::AdcOn() const
{
    return m_toadcswitch_ComboBox->currentIndex() != 0;
}

bool SingleOutputTreePage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool SingleOutputTreePage::ClockOutFromPllDivider() const
{
    return ClockOutOn() &&
           (m_clockout.Radio(CLKOUT_PLLDIV2)->isChecked() || m_clockout.Radio(CLKOUT_PLLDIV4)->isChecked());
}

bool SingleOutputTreePage::PllUsed() const
{
    return m_sclkselect_pll_RadioButton->isChecked() || UsbFromPll() || ClockOutFromPllDivider();
}

bool SingleOutputTreePage::HextCheckedBeforeRecalculation() const
{
    return m_sclkselect_hext_RadioButton->isChecked() ||
           (ClockOutOn() && m_clockout.Radio(CLKOUT_HEXT)->isChecked()) || (PllUsed() && Pll().FromHext());
}

bool SingleOutputTreePage::HextShown() const
{
    return HextCheckedBeforeRecalculation() ||
           (m_lowSpeed.m_tortc_ComboBox->currentIndex() == 1 && m_lowSpeed.FromHext());
}

bool SingleOutputTreePage::UsbSwitchOnSearchesPll() const
{
    return m_tree.usbOnAlwaysSearches ? UsbSourceIsPll() : !m_sclkselect_pll_RadioButton->isChecked();
}

bool SingleOutputTreePage::HickReachesClockOutUndivided() const
{
    if (m_tree.usbSourceChoice && UsbOn() && m_tousb_hick_RadioButton->isChecked())
        return true;
    return m_tree.hickToSclkChoice &&
           ((m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
            (m_sclkselect_pll_RadioButton->isChecked() && !Pll().FromHext()));
}

// ---- Display of the paths in use ----------------------------------------------

void SingleOutputTreePage::UI_Display()
{
    m_lowSpeed.ShowLext(m_lowSpeed.RtcOn() && m_lowSpeed.FromLext());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    Show_hick(true);
    Pll().ShowInUse(PllUsed());
    if (m_tree.hickToSclkChoice)
        Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
    clkout_UI_Display();
    usb_UI_Display();
}

void SingleOutputTreePage::clkout_UI_Display()
{
    if (!ClockOutOn()) {
        Show_clkout(false);
        return;
    }
    Show_clkout(true);
    Show_clkoutfromusb(UsbOn());
    Show_clkoutfromadc(m_toadcswitch_ComboBox->currentIndex() == 1);
}

void SingleOutputTreePage::usb_UI_Display()
{
    if (!UsbOn()) {
        m_usbdiv_Label->setEnabled(false);
        m_usbdiv_ComboBox->setEnabledStatus(false);
        Show_hicktousb(false);
        Show_clkoutfromusb(false);
        ShowUsbClock(false);
        return;
    }
    Show_hicktousb(true);
    Show_clkoutfromusb(ClockOutOn());
    ShowUsbClock(true);
    m_usbdiv_Label->setEnabled(UsbSourceIsPll());
    m_usbdiv_ComboBox->setEnabledStatus(UsbSourceIsPll());
}

void SingleOutputTreePage::ShowUsbClock(bool shown)
{
    if (m_tree.hiddenLabelsLeaveNoFrame)
        PageKit::SetShownWithHolder(m_usbclock_Label, shown);
    else
        m_usbclock_Label->setVisible(shown);
}

void SingleOutputTreePage::Show_adc(bool on)
{
    PageKit::SetEnabled({m_toadcdiv_Label, m_toadc_Label, m_toadc_lineEdit}, on);
    m_toadcdiv_ComboBox->setEnabledStatus(on);
    SetLineEditColor(m_toadc_lineEdit, on ? Qt::darkGreen : Qt::gray);
}

void SingleOutputTreePage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void SingleOutputTreePage::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void SingleOutputTreePage::Show_hicktousb(bool on)
{
    if (!m_tree.usbSourceChoice)
        return;
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

void SingleOutputTreePage::Show_clkout(bool on)
{
    if (m_tree.clockOutDivider) {
        m_clockoutdiv_Label->setEnabled(on);
        m_clockoutdiv_ComboBox->setEnabledStatus(on);
    }
    m_clockout.SetEnabled(on);
}

void SingleOutputTreePage::Show_clkoutfromusb(bool on)
{
    const ClockOutRow usb = m_clockout.Rows().at(m_clockout.Sources().indexOf(CLKOUT_USB));
    PageKit::SetEnabled({usb.name, usb.radio, usb.value}, on);
    PageKit::SetRadiosStyle({usb.radio}, on);
    if (!on && usb.radio->isChecked() && !UsbOn())
        m_clockout.Radio(CLKOUT_NOCLK)->setChecked(true);
}

void SingleOutputTreePage::Show_clkoutfromadc(bool on)
{
    const ClockOutRow adc = m_clockout.Rows().at(m_clockout.Sources().indexOf(CLKOUT_ADCCLK));
    PageKit::SetEnabled({adc.name, adc.radio, adc.value}, on);
    PageKit::SetRadiosStyle({adc.radio}, on);
    if (!on && adc.radio->isChecked() && m_toadcswitch_ComboBox->currentIndex() != 1)
        m_clockout.Radio(CLKOUT_NOCLK)->setChecked(true);
}

void SingleOutputTreePage::ShowSclkEntryState()
{
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? m_tree.sclkEntryFromPll : m_tree.sclkEntryOtherSource);
}

// ---- Checks and recalculation ---------------------------------------------------

bool SingleOutputTreePage::TextBox_Input_Valid_Check()
{
    if (HextCheckedBeforeRecalculation()) {
        if (!TakeCrystalEntry())
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    }
    // The parameters the user typed into the PLL block, while the PLL is in use.
    return !PllUsed() || Pll().CheckEntries();
}

bool SingleOutputTreePage::CrystalPreCheck()
{
    return !Pll().FromHext() || TakeCrystalEntry();
}

bool SingleOutputTreePage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void SingleOutputTreePage::UpdateParam_From_ResultCLK()
{
    if (m_sclkselect_pll_RadioButton->isChecked())
        m_KV58ClockConf->CalculateParam_From_SYSCLK();
    else if (UsbFromPll())
        m_KV58ClockConf->CalculateParam_From_USBCLK();
    // Every clock follows from the settings found, as the device will run them.
    m_KV58ClockConf->CalculateCLK();
    Pll().WriteBack(*m_KV58ClockConf);
    UpdateResultControls();
}

void SingleOutputTreePage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    // The USB search moves the PLL output alone: the whole chain follows it.
    m_KV58ClockConf->CalculateCLK();
    Pll().WriteBack(*m_KV58ClockConf);
}

void SingleOutputTreePage::ReSolveForUsbClock()
{
    if (!CrystalPreCheck())
        return;
    SearchForUsbClock();
    UpdateResultControls();
}

void SingleOutputTreePage::ReSolveAfterPllInputChange()
{
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with the PLL settings kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void SingleOutputTreePage::TakePllParameter(const QString& element)
{
    Store(element);
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

void SingleOutputTreePage::UpdateRTCParam()
{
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

void SingleOutputTreePage::ShowRtcClock()
{
    if (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext())
        m_lowSpeed.ShowRtcClock(
            Frequency(m_KV58ClockConf->Get_Hext_Input_Value() * 1000.0 / kRtcCrystalDivider));
}

bool SingleOutputTreePage::ApplyHextEntry()
{
    if (!TakeCrystalEntry())
        return false;
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        SearchForUsbClock();
    UpdateCalculateResult();
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return true;
}

bool SingleOutputTreePage::ApplyWantedSystemClock()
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
    Pll().WriteBack(*m_KV58ClockConf);
    PageKit::SetStyleSheet(m_sclk_lineEdit, PageStyle::AppliedRound);
    UpdateResultControls();
    return true;
}

bool SingleOutputTreePage::ApplyPendingEntries()
{
    // The wanted system clock first: its search takes a typed crystal along.
    if (WantedClockPending() && !ApplyWantedSystemClock())
        return false;
    if (CrystalPending() && !ApplyHextEntry())
        return false;
    return UpdateCalculateResult();
}

bool SingleOutputTreePage::PassPageLimitChecks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    QVector<HardLimit> limits = BusLimits();
    if (Pll().OutputShown())
        AddPllOutputLimits(limits);
    const QVector<LimitWarning> warnings = {
        UsbWarning(),
        {model->Get_ToADC_Switch() &&
             PageKit::AboveLimit(model->Get_ADCCLK_Value(), ADC_OUTPUT_MAX_VALUE_28M),
         m_tree.adcWarning},
    };
    return PassLimitChecks(limits, warnings);
}

void SingleOutputTreePage::AddPllOutputLimits(QVector<HardLimit>& limits) const
{
    limits.append({QT_TR_NOOP("Can not support pll clock greater than"), m_KV58ClockConf->Get_PLLCLKValue(),
                   Traits().sysclkMax});
}

// ---- Result display ---------------------------------------------------------------

void SingleOutputTreePage::UpdateResultControls()
{
    if (!PllInputAccepted())
        return;
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    const double usb = model->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
    m_usbdiv_ComboBox->setCurrentIndex(qMax(0, UsbDividers().indexOf(model->Get_USBDIV())));
    Pll().ShowOutput(*this, *model, Traits().sysclkMax);
    ShowRtcClock();
    Update_CLKOUT_Result();
}

void SingleOutputTreePage::UpdateAPBControls()
{
    m_apb1div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB2TMR_MUL()));
}

void SingleOutputTreePage::Update_CLKOUT_Result()
{
    const double hick = HickReachesClockOutUndivided() ? Traits().hickMHz : kHickDivided;
    const bool lextShown = m_lowSpeed.RtcOn() && m_lowSpeed.FromLext();
    m_clockout.Show(ClockOutOn(), *m_KV58ClockConf,
                    ClockOutClocks::OneDivider(*m_KV58ClockConf, hick, lextShown));
}

// ---- Slots -------------------------------------------------------------------------

void SingleOutputTreePage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (m_clockout.HasSource(CLKOUT_LEXT))
        UpdateResultControls();
}

void SingleOutputTreePage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (m_clockout.HasSource(CLKOUT_LEXT))
        UpdateResultControls();
}

void SingleOutputTreePage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void SingleOutputTreePage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void SingleOutputTreePage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void SingleOutputTreePage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void SingleOutputTreePage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void SingleOutputTreePage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void SingleOutputTreePage::pllhextdiv_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllhextdiv");
    ReSolveAfterPllInputChange();
}

void SingleOutputTreePage::pllrcs_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("pllrcs");
    ReSolveAfterPllInputChange();
}

void SingleOutputTreePage::pllmult_ComboBox_currentIndexChanged(int)
{
    TakePllParameter("pllmult");
}

void SingleOutputTreePage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void SingleOutputTreePage::sclkselecthext_RadioButton_checkSlot(bool)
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

void SingleOutputTreePage::sclkselectpll_RadioButton_checkSlot(bool)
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

void SingleOutputTreePage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void SingleOutputTreePage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void SingleOutputTreePage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void SingleOutputTreePage::toadcswitch_ComboBox_currentIndexChanged(int)
{
    Store("adcswitch");
    Show_adc(AdcOn());
    Show_clkoutfromadc(AdcOn() && ClockOutOn());
    UpdateCalculateResult();
}

void SingleOutputTreePage::toadcdiv_ComboBox_currentIndexChanged(int)
{
    Store("adcdiv");
    UpdateCalculateResult();
}

void SingleOutputTreePage::usbdiv_ComboBox_currentIndexChanged(int)
{
    Store("usbdiv");
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void SingleOutputTreePage::usbswitch_ComboBox_currentIndexChanged(int index)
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

void SingleOutputTreePage::hicktousb_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("hicktousb");
    if (!m_tousb_pll_RadioButton->isChecked())
        UpdateParam_From_ResultCLK();
    else
        ReSolveForUsbClock();
}

void SingleOutputTreePage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void SingleOutputTreePage::clkout_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout");
    UpdateCalculateResult();
}

void SingleOutputTreePage::clockoutdiv_ComboBox_currentIndexChanged(int)
{
    Store("clkoutdiv");
    UpdateCalculateResult();
}

void SingleOutputTreePage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}
