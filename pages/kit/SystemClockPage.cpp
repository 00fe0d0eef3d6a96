#include "SystemClockPage.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PageStyles.h"
#include "PllBlock.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using PageKit::Frequency;

SystemClockPage::SystemClockPage(KV58MCUSERIALS MCUSerials, QWidget* parent, const char* wantedClockApplied)
    : ClockTreePage(MCUSerials, parent), m_wantedClockApplied(wantedClockApplied)
{
}

// ---- Widgets -------------------------------------------------------------------

void SystemClockPage::New_sclkselect()
{
    NewLabel("m_sclkselect_Label", "sclk select", 10, 0);
    m_sclkselect_hext_RadioButton = NewRadio("m_sclkselect_hext_RadioButton");
    m_sclkselect_pll_RadioButton = NewRadio("m_sclkselect_pll_RadioButton");
    m_sclkselect_hick_RadioButton = NewRadio("m_sclkselect_hick_RadioButton");
    NewButtonGroup(
        {m_sclkselect_hext_RadioButton, m_sclkselect_pll_RadioButton, m_sclkselect_hick_RadioButton});
}

void SystemClockPage::New_hick()
{
    m_hick_Label = NewLabel("m_hick_Label", "hick(MHz)", 10, 0);
    m_hick_lineEdit = NewOscillatorBox("m_hick_lineEdit", QString::number(Traits().hickMHz));
}

void SystemClockPage::New_usb(const QStringList& dividerItems, bool sourceChoice, int usbClockPointSize)
{
    m_usbdiv_Label = NewLabel("m_usbdiv_Label", "usbdiv", 10, 0);
    m_usbdiv_ComboBox = NewCombo("m_usbdiv_ComboBox", dividerItems);
    if (sourceChoice) {
        m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
        m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
        m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
        NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    }
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", usbClockPointSize, 70);
    if (sourceChoice) {
        m_hicktosclk_Label = NewLabel("m_hicktosclk_Label", "hick to sclk", 10, 0);
        m_hicktosclk_div6_RadioButton = NewRadio("m_hicktosclk_div6_RadioButton");
        m_hicktosclk_RadioButton = NewRadio("m_hicktosclk_RadioButton");
        NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
    }
}

// ---- Settings ------------------------------------------------------------------

QVector<PageSetting> SystemClockPage::SystemClockSettings()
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

PageSetting SystemClockPage::UsbSourceSetting()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return PageSettings::Radios(
               "hicktousb", {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton},
               {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE}, HICK_TO_USB_DISABLE, 0,
               [m] { return int(m->Get_HICK_TO_USB()); },
               [m](int v) {
                   m->Set_HICK_TO_USB(v);
                   // The model computes the USB clock of the PLL path only.
                   if (v == HICK_TO_USB_ENABLE)
                       m->Set_USBCLKValue(USB_OUTPUT_CLK_VALUE);
               })
        .EditedBy(SLOT(hicktousb_RadioButton_checkSlot(bool)));
}

PageSetting SystemClockPage::UsbSwitchSetting()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return PageSettings::Combo(
               "tousbswitch", m_tousbswitch_ComboBox, {TO_USB_SWITCH_ENABLE, TO_USB_SWITCH_DISABLE},
               TO_USB_SWITCH_DISABLE, 0, [m] { return int(m->Get_TO_USB_Switch()); },
               [m](int v) { m->Set_TO_USB_Switch(v); })
        .EditedBy(SLOT(usbswitch_ComboBox_currentIndexChanged(int)));
}

PageSetting SystemClockPage::HickToSclkSetting()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return PageSettings::Radios(
               "hicktosclk", {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton},
               {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, HICK_TO_SCLK_DIV6, 0,
               [m] { return int(m->Get_HICK_TO_SCLK()); }, [m](int v) { m->Set_HICK_TO_SCLK(v); })
        .EditedBy(SLOT(hicktosclk_RadioButton_checkSlot(bool)));
}

void SystemClockPage::ValuesSet()
{
    ShowSclkEntryState();
}

void SystemClockPage::RefreshAll()
{
    UI_Display();
    UpdateRTCParam();
    UpdateCalculateResult();
}

void SystemClockPage::ConnectOthers()
{
    using Page = SystemClockPage;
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

bool SystemClockPage::UsbOn() const
{
    return m_tousbswitch_ComboBox->currentIndex() == TO_USB_SWITCH_ENABLE;
}

bool SystemClockPage::UsbSourceIsPll() const
{
    return !m_tousb_pll_RadioButton || m_tousb_pll_RadioButton->isChecked();
}

bool SystemClockPage::UsbFromPll() const
{
    return UsbOn() && UsbSourceIsPll();
}

bool SystemClockPage::ClockOutOn() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

// ---- Display of the shared paths -------------------------------------------------

void SystemClockPage::Show_hick(bool on)
{
    PageKit::SetEnabled({m_hick_Label, m_hick_lineEdit}, on);
    PageKit::SetStyleSheet(m_hick_lineEdit, on ? PageStyle::FrameOn : PageStyle::HickFrameOff);
}

void SystemClockPage::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void SystemClockPage::Show_hicktousb(bool on)
{
    if (!m_tousb_pll_RadioButton)
        return;
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

void SystemClockPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclkselect_pll_RadioButton->isChecked();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::Applied : PageStyle::White);
}

// ---- Checks and recalculation ---------------------------------------------------

bool SystemClockPage::TextBox_Input_Valid_Check()
{
    if (CrystalCheckedBeforeRecalculation()) {
        if (!TakeCrystalEntry())
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    }
    return !PllUsed() || Pll().CheckEntries();
}

bool SystemClockPage::CrystalPreCheck()
{
    return !PllFromHext() || TakeCrystalEntry();
}

bool SystemClockPage::UpdateCalculateResult()
{
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

void SystemClockPage::UpdateParam_From_ResultCLK()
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

void SystemClockPage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    m_KV58ClockConf->CalculateCLK();
    Pll().WriteBack(*m_KV58ClockConf);
}

void SystemClockPage::ReSolveForUsbClock()
{
    if (!CrystalPreCheck())
        return;
    SearchForUsbClock();
    UpdateResultControls();
}

void SystemClockPage::ReSolveAfterPllInputChange()
{
    if (!CrystalPreCheck())
        return;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with the PLL kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void SystemClockPage::UpdateRTCParam()
{
    if (!m_lowSpeed.RtcOn()) {
        m_lowSpeed.ShowRtcClock("0");
    } else if (m_lowSpeed.FromLick()) {
        m_lowSpeed.ShowRtcClock("40");
    } else if (m_lowSpeed.FromLext()) {
        m_lowSpeed.ShowRtcClock("32.768");
    } else {
        double crystal = 0.0;
        m_lowSpeed.ShowRtcClock(Hext_Value_Valid(crystal) ? Frequency(crystal * 1000.0 / RtcCrystalDivider())
                                                          : QString("0"));
    }
}

bool SystemClockPage::ApplyHextEntry()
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

bool SystemClockPage::ApplyWantedSystemClock()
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
    PageKit::SetStyleSheet(m_sclk_lineEdit, m_wantedClockApplied);
    UpdateResultControls();
    return true;
}

bool SystemClockPage::ApplyPendingEntries()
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

QVector<ClockTreePage::HardLimit> SystemClockPage::BusLimits() const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    return {
        {QT_TR_NOOP("Can not support sclk greater than"), model->Get_SYSCLKValue(), Traits().sysclkMax},
        {QT_TR_NOOP("Can not support apb1clk greater than"), model->Get_APB1CLKValue(), Traits().apb1Max},
        {QT_TR_NOOP("Can not support apb2clk greater than"), model->Get_APB2CLKValue(), Traits().apb2Max},
    };
}

ClockTreePage::LimitWarning SystemClockPage::UsbWarning() const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    return {
        model->Get_TO_USB_Switch() == TO_USB_SWITCH_ENABLE &&
            !PageKit::AtTarget(model->Get_USBCLKValue(), USB_OUTPUT_CLK_VALUE),
        QT_TR_NOOP("USB clock must be 48MHz. But the USB clock of current config is wrong.  please confirm "
                   "whether to continue?")};
}

// ---- Result display ---------------------------------------------------------------

void SystemClockPage::ShowResults(const QVector<double>& usbDividers)
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    ShowUsbClock(usbDividers);
    Pll().ShowOutput(*this, *model, Traits().sysclkMax);
    ShowRtcClock();
    Update_CLKOUT_Result();
}

void SystemClockPage::UpdateAPBControls()
{
    m_apb1div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB1DIV()));
    m_apb2div_ComboBox->setCurrentIndex(
        PageKit::IndexOf(PageKit::ApbDividers(), m_KV58ClockConf->Get_APB2DIV()));
    m_toapb1tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB1TMR_MUL()));
    m_toapb2tmr_mul->setText("* " + QString::number(m_KV58ClockConf->Get_APB2TMR_MUL()));
}

void SystemClockPage::ShowRtcClock()
{
    if (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext())
        m_lowSpeed.ShowRtcClock(
            Frequency(m_KV58ClockConf->Get_Hext_Input_Value() * 1000.0 / RtcCrystalDivider()));
}

void SystemClockPage::ShowUsbClock(const QVector<double>& dividers)
{
    const double usb = m_KV58ClockConf->Get_USBCLKValue();
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
    m_usbdiv_ComboBox->setCurrentIndex(qMax(0, dividers.indexOf(m_KV58ClockConf->Get_USBDIV())));
}

void SystemClockPage::Update_CLKOUT_Result()
{
    m_clockout.Show(ClockOutOn(), *m_KV58ClockConf, ClockOutputClocks());
}

// ---- Slots -------------------------------------------------------------------------

void SystemClockPage::rtcsel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("rtcsel");
    if (m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (ResultsFollowRtc())
        UpdateResultControls();
}

void SystemClockPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    UI_Display();
    Store("rtcswitch");
    if (index != 0 && m_lowSpeed.FromHext())
        hext_LineEdit_returnPressed();
    UpdateRTCParam();
    if (ResultsFollowRtc())
        UpdateResultControls();
}

void SystemClockPage::lextbypass_ComboBox_currentIndexChanged(int index)
{
    m_lowSpeed.ShowBypass(index);
    Store("lextbypass");
}

void SystemClockPage::hextbypass_ComboBox_currentIndexChanged(int index)
{
    m_crystal.ShowBypass(index);
    Store("hextbypass");
}

void SystemClockPage::hext_LineEdit_returnPressed()
{
    ApplyHextEntry();
}

void SystemClockPage::hext_LineEdit_textChanged(const QString& text)
{
    ShowCrystalEntryState(text);
}

void SystemClockPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void SystemClockPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void SystemClockPage::sclkselecthick_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclkselect_hick_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void SystemClockPage::sclkselecthext_RadioButton_checkSlot(bool)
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

void SystemClockPage::sclkselectpll_RadioButton_checkSlot(bool)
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

void SystemClockPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    Store("ahbdiv");
    UpdateCalculateResult();
}

void SystemClockPage::apb1div_ComboBox_currentIndexChanged(int)
{
    Store("apb1div");
    UpdateCalculateResult();
}

void SystemClockPage::apb2div_ComboBox_currentIndexChanged(int)
{
    Store("apb2div");
    UpdateCalculateResult();
}

void SystemClockPage::usbdiv_ComboBox_currentIndexChanged(int)
{
    Store("usbdiv");
    if (!m_sclkselect_pll_RadioButton->isChecked() && UsbFromPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void SystemClockPage::usbswitch_ComboBox_currentIndexChanged(int index)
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

void SystemClockPage::hicktousb_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("hicktousb");
    if (!m_tousb_pll_RadioButton->isChecked())
        UpdateParam_From_ResultCLK();
    else
        ReSolveForUsbClock();
}

void SystemClockPage::hicktosclk_RadioButton_checkSlot(bool)
{
    Store("hicktosclk");
    UpdateCalculateResult();
}

void SystemClockPage::clkout_RadioButton_checkSlot(bool checked)
{
    UI_Display();
    if (!checked)
        return;
    Store("clkout");
    UpdateCalculateResult();
}

void SystemClockPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    UI_Display();
    Store("clkoutpinselect");
    UpdateCalculateResult();
}
