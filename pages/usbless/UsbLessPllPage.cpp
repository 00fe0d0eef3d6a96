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
    design.canClockMax = 0;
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

UsbLessPllPage::Design UsbLessPllPage::F748Tree()
{
    Design design = F745Tree();
    design.defaultMultiplier = 25;
    design.defaultNs = 75;
    design.defaultFr = 4;
    design.defaultAdcDivider = 6;
    design.peripheralLists[0] = QStringList{"SPI2", "USART2", "I2C1", "I2C2", "CAN1"};
    design.peripheralLists[1] = QStringList{"TMR3", "TMR4", "TMR6"};
    design.canClockMax = 180;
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
    m_lowSpeed.Build(*this, "to ertc(kHz)", "ertcsel");
    m_hext_lineEdit = m_crystal.Build(*this, "m_hext_LineEdit");
    m_pll.Build(*this);
    m_sclk.BuildSwitch(*this);
    m_bus.Build(*this);
    if (HasApb3())
        m_apb3.BuildDivider(*this, Traits().apb3Max);
    m_hick.BuildToSclk(*this);
    m_hick.Build(*this, Traits().hickMHz);
    New_clockout();
    m_sclk_lineEdit = m_sclk.BuildEntry(*this, "sclk(MHz)", m_hext_lineEdit->validator());
    m_sclk.BuildRange(*this, Traits().sysclkMax);
    New_toperipheral();
    m_bus.BuildFactors(*this);
    m_adc.Build(*this, m_design.adcDividers);
    if (m_design.kernelClockSelectors)
        New_kernelclocks();
    if (m_design.canClockMax)
        m_can.Build(*this, "can", "can clock sel", CanClock::Sources());
    m_resultBoxes = ResultBoxes();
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
                          {{CLKOUT_NOCLK, "noclk", "no clk", false},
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

void UsbLessPllPage::New_toperipheral()
{
    const auto list = [this](int i) { NewPeripheralList(i, m_design.peripheralLists[i]); };
    m_toi2s_lineEdit = NewOutputBox("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = NewOutputBox("systick", "systick(MHz)");
    m_todma_lineEdit = NewOutputBox("dma", "dma (MHz)");
    m_togpio_lineEdit = NewOutputBox("gpio", "gpio (MHz)");
    m_toapb1peripheral_lineEdit = NewOutputBox("apb1peripheral", "apb1 peripheral (MHz)");
    list(0);
    m_toapb1tmr_lineEdit = NewOutputBox("apb1tmr", "apb1 tmr (MHz)");
    list(1);
    m_adc.BuildOutput(*this);
    m_toapb2peripheral_lineEdit = NewOutputBox("apb2peripheral", "apb2 peripheral (MHz)");
    list(2);
    m_toapb2tmr_lineEdit = NewOutputBox("apb2tmr", "apb2 tmr (MHz)");
    list(3);
    if (HasApb3())
        m_apb3.BuildOutput(*this);
    if (m_design.canClockMax)
        m_can.BuildOutput(*this, "can");
    if (m_design.kernelClockSelectors) {
        m_usart1.BuildOutput(*this, "usart1");
        m_usart2.BuildOutput(*this, "usart2");
        m_i2c1.BuildOutput(*this, "i2c1");
    }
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

bool UsbLessPllPage::HasApb3() const
{
    return Traits().apb3Max != 0;
}

QVector<ResultRow> UsbLessPllPage::ResultBoxes() const
{
    const double sysclkMax = Traits().sysclkMax;
    const auto sysclk = [](const KV58ConfigCLK& m) { return m.Get_SYSCLKValue(); };
    const auto ahb = [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue(); };
    QVector<ResultRow> rows = {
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
    };
    if (HasApb3())
        rows.append(m_apb3.Result(Traits().apb3Max));
    rows.append(m_adc.Result());
    return rows;
}

// ---- Settings and defaults -----------------------------------------------------

QVector<PageSetting> UsbLessPllPage::Settings()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    settings += m_crystal.Settings(*m, kDefaultCrystal, kDefaultCrystal);
    settings += m_pll.Settings(*m);
    settings.append(m_sclk.Setting(*m));
    settings += m_bus.Settings(*m);
    if (HasApb3())
        settings.append(m_apb3.Setting(*m));
    settings.append(m_hick.ToSclkSetting(*m));
    settings += ClockOutSettings();
    settings += m_adc.Settings(*m, m_design.defaultAdcDivider);
    if (m_design.kernelClockSelectors)
        settings += SelectorSettings();
    if (m_design.canClockMax)
        settings += {
            // A source the selector does not offer reads as the crystal, the source of a new design.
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

QVector<PageSetting> UsbLessPllPage::ClockOutSettings()
{
    using PageSettings::Combo;
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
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
    m_bus.SetOtherDefaults(*model);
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
    m_sclk.Connect(this);
}

// ---- Conditions -------------------------------------------------------------

bool UsbLessPllPage::PinChosen() const
{
    return m_clockoutpin_ComboBox->currentIndex() != 0;
}

bool UsbLessPllPage::PllUsed() const
{
    return m_sclk.FromPll() || (PinChosen() && (m_clockout.Radio(CLKOUT_PLLDIV2)->isChecked() ||
                                                m_clockout.Radio(CLKOUT_PLLDIV4)->isChecked()));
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
    return m_sclk.FromHext() || (PinChosen() && m_clockout.Radio(CLKOUT_HEXT)->isChecked()) ||
           (PllUsed() && m_pll.Parameters().FromHext());
}

bool UsbLessPllPage::HextShown() const
{
    return HextCheckedBeforeRecalculation() || (m_lowSpeed.RtcOn() && m_lowSpeed.FromHext());
}

bool UsbLessPllPage::HickReachesClockOutUndivided() const
{
    return m_design.hickOutAlways48 || (m_sclk.FromHick() && m_hick.Undivided()) ||
           (m_sclk.FromPll() && !m_pll.Parameters().FromHext());
}

// ---- Display of the paths in use ----------------------------------------------

void UsbLessPllPage::UI_Display()
{
    m_lowSpeed.ShowLext(LextUsed());
    m_lowSpeed.ShowRtc(*this, m_lowSpeed.RtcOn());
    adc_UI_Display();
    m_crystal.Show(*this, *m_KV58ClockConf, HextShown());
    m_hick.Show(true);
    const bool pllUsed = PllUsed();
    m_pll.ShowInUse(pllUsed);
    if (!pllUsed)
        m_pll.Parameters().ShowHeldEntries(*m_KV58ClockConf);
    m_hick.ShowToSclk(m_sclk.FromHick());
    Show_clkout(PinChosen());
    if (PinChosen())
        Show_clkoutfromadc(m_adc.On());
    if (m_design.kernelClockSelectors) {
        m_usart1.Show(m_usart1.On());
        m_usart2.Show(m_usart2.On());
        m_i2c1.Show(m_i2c1.On());
    }
    if (m_design.canClockMax)
        m_can.Show(m_can.On());
}

void UsbLessPllPage::adc_UI_Display()
{
    m_adc.Show(*this, m_adc.On());
    Show_clkoutfromadc(m_adc.On() && PinChosen());
}

void UsbLessPllPage::Show_clkout(bool on)
{
    m_clockoutdiv_Label->setEnabled(on);
    m_clockoutdiv_ComboBox->setEnabledStatus(on);
    m_clockout.SetEnabled(on);
}

void UsbLessPllPage::Show_clkoutfromadc(bool on)
{
    m_clockout.ShowSource(CLKOUT_ADCCLK, on);
    if (!on && !m_adc.On())
        m_clockout.Replace(CLKOUT_ADCCLK, CLKOUT_NOCLK);
}

void UsbLessPllPage::ShowSclkEntryState()
{
    const bool fromPll = m_sclk.FromPll();
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit, fromPll ? PageStyle::SolidApplied : PageStyle::SolidWhite);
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
    if (m_sclk.FromPll())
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
    m_lowSpeed.ShowRtcClockOfSource([this] {
        double crystal = 0.0;
        return Hext_Value_Valid(crystal) ? Frequency(crystal * 1000.0 / kRtcCrystalDivider) : QString("0");
    });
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
    if (!m_sclk.FromPll())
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

bool UsbLessPllPage::GenerateCodeCheck()
{
    if (!ClockTreePage::GenerateCodeCheck())
        return false;
    // The APB3 clock of the settings the code will hold: a typed wanted clock or crystal first.
    return !HasApb3() ||
           (ApplyPendingEntries() && Apb3Bus::PassClockCheck(*this, *m_KV58ClockConf, Traits().apb3Max));
}

// ---- Result display ---------------------------------------------------------------

void UsbLessPllPage::UpdateResultControls()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    ShowResultRows(this, *model, m_resultBoxes);
    if (m_design.kernelClockSelectors)
        ShowKernelClocks();
    m_bus.WriteBack(*model);
    if (HasApb3())
        m_apb3.WriteBack(*model);
    m_pll.ShowOutput(*this, *model, Traits().sysclkMax);
    const double hick = HickReachesClockOutUndivided() ? Traits().hickMHz : kHickDivided;
    const bool lextShown = m_lowSpeed.RtcOn() && m_lowSpeed.FromLext();
    m_clockout.Show(PinChosen(), *model, ClockOutClocks::OneDivider(*model, hick, lextShown));
    if (m_design.canClockMax)
        m_can.ShowClock(CanClock::Of(*model, m_can.Source(), m_design.canClockMax));
}

void UsbLessPllPage::ShowKernelClocks()
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    m_usart1.ShowClock(UsartClock(m_usart1.Source(), model->Get_APB2CLKValue()));
    m_usart2.ShowClock(UsartClock(m_usart2.Source(), model->Get_APB1CLKValue()));
    // I2C1 takes the sources of USART2 but LEXT, with the same values.
    m_i2c1.ShowClock(UsartClock(m_i2c1.Source(), model->Get_APB1CLKValue()));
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
    if (m_sclk.FromHick()) {
        m_KV58ClockConf->Set_SYSCLKSelect(SYSCLK_HICK);
        ShowSclkEntryState();
        UpdateCalculateResult();
    }
    UpdateParam_From_ResultCLK();
}

void UsbLessPllPage::sclkselecthext_RadioButton_checkSlot(bool)
{
    UI_Display();
    if (m_sclk.FromHext()) {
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
    if (m_sclk.FromPll()) {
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

void UsbLessPllPage::apb3div_ComboBox_currentIndexChanged(int)
{
    Store("apb3div");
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

void UsbLessPllPage::canclocksel_RadioButton_checkSlot(bool)
{
    UI_Display();
    Store("canclocksel");
    UpdateCalculateResult();
}

void UsbLessPllPage::canswitch_ComboBox_currentIndexChanged(int)
{
    Store("canswitch");
    UI_Display();
    canclocksel_RadioButton_checkSlot(true);
}
