/*
 * Holds what the clock-tree pages with a system-clock switch share: the USB, bus-output,
 * system-clock entry and clock-output widgets, their design-file settings, the display of the
 * paths in use, and the slots that follow edits. A slot stores its control into the model with
 * Store(element) and repaints the paths with UI_Display where they may change. It then either
 * recalculates every clock from the parameters (UpdateCalculateResult) or searches PLL parameters
 * for a wanted clock and writes them back into the PLL block. The Roads flags given at
 * construction pick between variants of these steps. A non-negative m_shownSource replaces the
 * model's system-clock source in Paths and SystemClockSource.
 */
#include "SystemClockPage.h"

#include "ClockSelector.h"
#include "CustomQControl.h"
#include "FlexiblePll.h"
#include "KV58ConfigCLK.h"
#include "KV58SeriesTraits.h"
#include "PageKit.h"
#include "PllBlock.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using PageKit::Frequency;

SystemClockPage::SystemClockPage(KV58MCUSERIALS MCUSerials, QWidget* parent, const Roads& roads)
    : ClockTreePage(MCUSerials, parent), m_roads(roads)
{
}

// ---- Widgets -------------------------------------------------------------------

void SystemClockPage::New_usb(const QStringList& dividerItems, bool sourceChoice, int usbClockPointSize)
{
    // An empty item list builds neither the divider label nor its combo box; Show_usbdiv tests for
    // the missing box.
    if (!dividerItems.isEmpty()) {
        m_usbdiv_Label = NewLabel("m_usbdiv_Label", "usbdiv", 10, 0);
        m_usbdiv_ComboBox = NewCombo("m_usbdiv_ComboBox", dividerItems);
    }
    // Only a tree with a source choice gets the two radios, put in one button group.
    // Show_hicktousb tests the PLL radio to tell whether they exist.
    if (sourceChoice) {
        m_hicktousb_Label = NewLabel("m_hicktousb_Label", "hick to usb", 10, 0);
        m_tousb_pll_RadioButton = NewRadio("m_tousb_pll_RadioButton");
        m_tousb_hick_RadioButton = NewRadio("m_tousb_hick_RadioButton");
        NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    }
    NewLabel("m_tousb_Label", "to usb", 10, 0);
    m_tousbswitch_ComboBox = NewCombo("m_tousbswitch_ComboBox", {"enable", "disable"});
    m_usbclock_Label = NewLabel("m_usbclock_Label", "", usbClockPointSize, 70);
}

void SystemClockPage::New_busOutputs(const BusOutputs& outputs)
{
    // Each peripheral list is built right after the output box it folds out from; index i picks
    // its items and spacing from outputs.
    const auto list = [this, &outputs](int i) {
        NewPeripheralList(i, outputs.peripheralLists[i], outputs.listSpacings[i]);
    };
    if (outputs.i2sBox)
        m_toi2s_lineEdit = NewOutputBox("i2s", "i2s (MHz)");
    m_tosystick_lineEdit = NewOutputBox("systick", "systick(MHz)");
    for (const AhbBox& ahb : outputs.ahbBoxes)
        m_ahbClockBoxes.append(NewOutputBox(ahb.stem, ahb.caption));
    m_toapb1peripheral_lineEdit = NewOutputBox("apb1peripheral", "apb1 peripheral (MHz)");
    list(0);
    m_toapb1tmr_lineEdit = NewOutputBox("apb1tmr", "apb1 tmr (MHz)");
    list(1);
    if (outputs.adcBox)
        m_adc.BuildOutput(*this);
    m_toapb2peripheral_lineEdit = NewOutputBox("apb2peripheral", "apb2 peripheral (MHz)");
    list(2);
    m_toapb2tmr_lineEdit = NewOutputBox("apb2tmr", "apb2 tmr (MHz)");
    list(3);
}

void SystemClockPage::New_sclkEntry(const QString& caption)
{
    // The wanted system clock takes the crystal entry's validator, so m_hext_lineEdit must be
    // built before this call.
    m_sclk_lineEdit = m_sclk.BuildEntry(*this, caption, m_hext_lineEdit->validator());
}

void SystemClockPage::New_sclkEntryWithMaximum()
{
    New_sclkEntry("sclk(" + QString::number(Traits().sysclkMax) + "MHz max)");
}

void SystemClockPage::New_twoDividerClockOut(const QVector<ClockOutSource>& sources, const QVector<int>& pins)
{
    m_clockout.NewDivider(*this, "m_clockoutdiv1", "clockoutdiv1", PageKit::Range(1, 5));
    m_clockout.NewDivider(*this, "m_clockoutdiv2", "clockoutdiv2", PageKit::AhbDividers());
    m_clockout.NewValueLabel(*this, "m_clockout", 10);
    m_clockout.NewPin(*this, "m_clockout", ClockOutPinItems(pins));
    m_clockout.NewSources(*this, "m_clockout", sources, "clkout");
}

// With a divider, the value label follows the divider and comes before the pin list; without one,
// it is created after the pin list.
void SystemClockPage::New_oneDividerClockOut(const QVector<ClockOutSource>& sources, const QVector<int>& pins,
                                             bool divided)
{
    if (divided) {
        m_clockout.NewDivider(*this, "m_clockoutdiv", "clockoutdiv", PageKit::AhbDividers());
        m_clockout.NewValueLabel(*this, "m_clockout");
    }
    m_clockout.NewPin(*this, "m_clockout", ClockOutPinItems(pins));
    if (!divided)
        m_clockout.NewValueLabel(*this, "m_clockout");
    m_clockout.NewSources(*this, "m_clockout", sources, "clkout");
}

// Turns each CLKOUTPIN value into its item in the same order, so item i of the pin combo stands
// for pins[i] as the pin setting expects. CLKOUTPIN_NONE shows as "none".
QStringList SystemClockPage::ClockOutPinItems(const QVector<int>& pins)
{
    QStringList items;
    for (int pin : pins)
        items.append(pin == CLKOUTPIN_NONE ? QString("none")
                                           : KV58ConfigCLK::GetCLKOUTPINTextFromEnum(CLKOUTPIN(pin)));
    return items;
}

// ---- Settings ------------------------------------------------------------------

void SystemClockPage::SetOtherDefaults()
{
    // The systick divider is fixed at 8 and only shown; BusOutputRows likewise divides the AHB
    // clock by 8 for the systick box.
    Pll().SetOtherDefaults(*m_KV58ClockConf);
    m_bus.m_tosystick_div->setText("/ 8");
}

// Assembles the settings in the order the design file holds them: low-speed clocks, crystal,
// optional dividers, PLL block, system-clock switch, then buses. The RTC, crystal and HICK
// dividers enter only where their combo boxes were built.
QVector<PageSetting> SystemClockPage::SystemClockSettings(double defaultCrystal)
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = m_lowSpeed.Settings(*m);
    if (m_lowSpeed.m_rtcdiv_ComboBox)
        settings.append(m_lowSpeed.RtcDividerSetting(*m));
    settings += m_crystal.Settings(*m, defaultCrystal, defaultCrystal);
    if (m_crystal.m_hextdiv_ComboBox)
        settings.append(m_crystal.DividerSetting(*m));
    if (m_hick.m_hickdiv_ComboBox)
        settings.append(m_hick.DividerSetting(*m));
    settings += Pll().Settings(*m);
    settings.append(m_sclk.Setting(*m));
    return settings + m_bus.Settings(*m);
}

// The switch setting is wired to its own slot, which stores the switch and then takes the source
// again through i2sf5clocksel.
QVector<PageSetting> SystemClockPage::I2sf5Settings(ClockSelector& selector)
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
        selector
            .SourceSetting(
                "i2sf5clocksel", I2SF5_CLOCK_SOURCE_PCLK, 0, [m] { return int(m->Get_i2sf5_Clock_Source()); },
                [m](int v) { m->Set_i2sf5_Clock_Source(I2SF5_CLOCK_SOURCE(v)); })
            .EditedBy(&SystemClockPage::i2sf5clocksel_RadioButton_checkSlot),
        selector
            .SwitchSetting(
                "i2sf5switch", [m] { return int(m->Get_I2SF5_Switch()); },
                [m](int v) { m->Set_I2SF5_Switch(v != 0); })
            .EditedBy(&SystemClockPage::i2sf5switch_ComboBox_currentIndexChanged),
    };
}

// An unknown kernel clock shows 0 in dark green; a known one is coloured against the system-clock
// maximum.
PeripheralClock SystemClockPage::I2sf5Clock(const KV58ClockPaths& paths) const
{
    const KV58KernelClock clock = paths.I2sf5();
    if (!clock.known)
        return {0.0, "", Qt::darkGreen, Text("Actual value")};
    return KernelClockShown(clock, Traits().sysclkMax);
}

// The divider is written with one decimal (1.5 as "1.5") and is read back only when it equals an
// item exactly. Any other text takes the first item.
PageSetting SystemClockPage::UsbDividerSetting(const QVector<double>& dividers, double defaultDivider)
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return PageSettings::DecimalCombo(
               "usbdiv", m_usbdiv_ComboBox, dividers, defaultDivider, 0, 1, [m] { return m->Get_USBDIV(); },
               [m](double v) { m->Set_USBDIV(v); })
        .EditedBy(&SystemClockPage::usbdiv_ComboBox_currentIndexChanged);
}

// The PLL radio stands for HICK_TO_USB_DISABLE and the HICK radio for HICK_TO_USB_ENABLE; a value
// read that is neither selects the PLL radio.
PageSetting SystemClockPage::UsbSourceSetting()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return PageSettings::Radios(
               "hicktousb", {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton},
               {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE}, HICK_TO_USB_DISABLE, 0,
               [m] { return int(m->Get_HICK_TO_USB()); }, [m](int v) { m->Set_HICK_TO_USB(v); })
        .EditedBy(&SystemClockPage::hicktousb_RadioButton_checkSlot);
}

// Item 0 is enable and item 1 is disable, matching the item texts New_usb gives; a new design
// starts with USB disabled.
PageSetting SystemClockPage::UsbSwitchSetting()
{
    KV58ConfigCLK* m = m_KV58ClockConf;
    return PageSettings::Combo(
               "tousbswitch", m_tousbswitch_ComboBox, {TO_USB_SWITCH_ENABLE, TO_USB_SWITCH_DISABLE},
               TO_USB_SWITCH_DISABLE, 0, [m] { return int(m->Get_TO_USB_Switch()); },
               [m](int v) { m->Set_TO_USB_Switch(v); })
        .EditedBy(&SystemClockPage::usbswitch_ComboBox_currentIndexChanged);
}

// Four settings in file order: the source (default CLKOUT_SCLK), the divider drawn from
// PageKit::Range(1, 5), the second divider with the AHB values, and the pin. Both dividers default
// to 1, and every fallback is item 0.
QVector<PageSetting> SystemClockPage::TwoDividerClockOutSettings(const QVector<int>& pins)
{
    using PageSettings::Combo;
    KV58ConfigCLK* m = m_KV58ClockConf;
    return {
        m_clockout
            .SourceSetting(
                "clkout", CLKOUT_SCLK, [m] { return int(m->Get_CLKOUT()); }, [m](int v) { m->Set_CLKOUT(v); })
            .EditedBy(&SystemClockPage::clkout_RadioButton_checkSlot),
        Combo(
            "clkoutdiv1", m_clockout.Divider(0), PageKit::Range(1, 5), 1, 0,
            [m] { return m->Get_CLKOUT_Div1(); }, [m](int v) { m->Set_CLKOUT_Div1(v); })
            .EditedBy(&SystemClockPage::clockoutdiv1_ComboBox_currentIndexChanged),
        Combo(
            "clkoutdiv2", m_clockout.Divider(1), PageKit::AhbDividers(), 1, 0,
            [m] { return m->Get_CLKOUT_Div2(); }, [m](int v) { m->Set_CLKOUT_Div2(v); })
            .EditedBy(&SystemClockPage::clockoutdiv2_ComboBox_currentIndexChanged),
        Combo(
            "clkoutpinselect", m_clockout.Pin(), pins, CLKOUTPIN_NONE, 0,
            [m] { return int(m->Get_CLKOUT_PinSelect()); }, [m](int v) { m->Set_CLKOUT_PinSelect(v); })
            .EditedBy(&SystemClockPage::clockoutPinSelectComboBox_currentIndexChanged),
    };
}

// This variant defaults to no clock output and adds the divider setting only where the series has
// one, matching New_oneDividerClockOut.
QVector<PageSetting> SystemClockPage::OneDividerClockOutSettings(const QVector<int>& pins, bool divided)
{
    using PageSettings::Combo;
    KV58ConfigCLK* m = m_KV58ClockConf;
    QVector<PageSetting> settings = {m_clockout
                                         .SourceSetting(
                                             "clkout", CLKOUT_NOCLK, [m] { return int(m->Get_CLKOUT()); },
                                             [m](int v) { m->Set_CLKOUT(v); })
                                         .EditedBy(&SystemClockPage::clkout_RadioButton_checkSlot)};
    if (divided)
        settings.append(Combo(
                            "clkoutdiv", m_clockout.Divider(0), PageKit::AhbDividers(), 1, 0,
                            [m] { return m->Get_CLKOUT_Div(); }, [m](int v) { m->Set_CLKOUT_Div(v); })
                            .EditedBy(&SystemClockPage::clockoutdiv_ComboBox_currentIndexChanged));
    settings.append(Combo(
                        "clkoutpinselect", m_clockout.Pin(), pins, CLKOUTPIN_NONE, 0,
                        [m] { return int(m->Get_CLKOUT_PinSelect()); },
                        [m](int v) { m->Set_CLKOUT_PinSelect(v); })
                        .EditedBy(&SystemClockPage::clockoutPinSelectComboBox_currentIndexChanged));
    return settings;
}

// Runs after the settings have reached the controls; the system-clock entry takes the enabled
// state and sheet of the source now selected.
void SystemClockPage::ValuesSet()
{
    ShowSclkEntryState();
    // The mode list was set silently: its widgets take the places of the mode now.
    Pll().ShowListedMode(*this, *m_KV58ClockConf);
}

void SystemClockPage::DesignFileRead()
{
    // Reading a design works the RTC clock out, whatever the page showed before.
    m_rtcClockWorkedOut = true;
}

// UI_Display runs first so that the paths in use are shown before any result is computed. Once a
// design has been read, or an RTC edit has worked the RTC out, the RTC clock is recalculated here
// too.
void SystemClockPage::RefreshAll()
{
    UI_Display();
    if (m_rtcClockWorkedOut)
        UpdateRTCParam();
    // Without this road, a refused check leaves the results unpainted, because
    // UpdateCalculateResult stops at the check.
    if (!m_roads.refreshDespiteRefusedChecks) {
        UpdateCalculateResult();
        return;
    }
    // The check may correct MS and NS; where the user declines, every frequency still
    // follows the values set, as they will be saved.
    TextBox_Input_Valid_Check();
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
}

// Text changes only restyle the entries as pending; the values reach the model on Enter or through
// the recalculation's checks. MS and NS are connected only for a block with flexible parameters.
void SystemClockPage::ConnectOthers()
{
    using Page = SystemClockPage;
    connect(m_hext_lineEdit, &QLineEdit::textChanged, this, &Page::hext_LineEdit_textChanged);
    if (const FlexiblePll* flexible = Pll().FlexibleParameters()) {
        connect(flexible->m_pllms_lineEdit, &QLineEdit::textChanged, this, &Page::pllms_LineEdit_textChanged);
        connect(flexible->m_pllns_lineEdit, &QLineEdit::textChanged, this, &Page::pllns_LineEdit_textChanged);
    }
    m_sclk.Connect(this);
}

// ---- Paths in use ---------------------------------------------------------------

KV58ClockPaths SystemClockPage::Paths() const
{
    // A negative m_shownSource means no switch is under way, so the model's own paths count.
    // Otherwise a copy of the model with the shown source works the paths out, and the model
    // itself stays untouched.
    if (m_shownSource < 0)
        return m_KV58ClockConf->Paths();
    KV58ConfigCLK shown = *m_KV58ClockConf;
    shown.Set_SYSCLKSelect(m_shownSource);
    return shown.Paths();
}

SYSCLKSelect SystemClockPage::SystemClockSource() const
{
    return m_shownSource < 0 ? m_KV58ClockConf->Get_SYSCLKSelect() : SYSCLKSelect(m_shownSource);
}

bool SystemClockPage::CrystalCheckedBeforeRecalculation(const KV58ClockPaths& paths) const
{
    // Masks the crystal's consumers with those the road checks for, minus the RTC bit. A crystal
    // used only by the RTC therefore never triggers the check.
    return (paths.Hext() & m_roads.crystalCheckedFor & ~CONSUMER_RTC) != 0;
}

bool SystemClockPage::UsbAloneTakesPll() const
{
    // True when the PLL runs only for the USB clock, so a USB edit must search the PLL for the USB
    // target rather than for the system clock.
    return SystemClockSource() != SYSCLK_PLL && Paths().UsbFromPll();
}

// ---- Display of the shared paths -------------------------------------------------

void SystemClockPage::ShowSourcesInUse(const KV58ClockPaths& paths)
{
    // The shown source decides which divider and which HICK choice are enabled, so during a switch
    // the display follows the radio rather than the model.
    const SYSCLKSelect source = SystemClockSource();
    m_lowSpeed.ShowLext(*m_KV58ClockConf, paths.Lext() != 0);
    m_lowSpeed.ShowRtc(*this, paths.RtcOn());
    if (m_lowSpeed.m_rtcdiv_ComboBox)
        m_lowSpeed.ShowRtcDivider(paths.Hext() & CONSUMER_RTC);
    m_crystal.Show(*this, *m_KV58ClockConf, paths.Hext() != 0);
    if (m_crystal.m_hextdiv_ComboBox)
        m_crystal.ShowDivider(source == SYSCLK_HEXT);
    m_hick.Show(true);
    if (m_hick.m_hickdiv_ComboBox)
        m_hick.ShowDivider(source == SYSCLK_HICK);
    Pll().ShowInUse(*m_KV58ClockConf, paths);
    if (m_hick.m_hicktosclk_RadioButton)
        m_hick.ShowToSclk(source == SYSCLK_HICK);
}

void SystemClockPage::clkout_UI_Display(const KV58ClockPaths& paths)
{
    const bool on = paths.ClockOutputOn();
    m_clockout.SetEnabled(on);
    if (!on)
        return;
    if (m_tousbswitch_ComboBox)
        ShowClockOutFromUsb(paths, paths.UsbOn());
    if (m_adc.m_toadcswitch_ComboBox)
        ShowClockOutFromAdc(paths, paths.AdcOn());
}

void SystemClockPage::usb_UI_Display(const KV58ClockPaths& paths)
{
    const auto showUsbClock = [this](bool shown) { PageKit::SetShownWithHolder(m_usbclock_Label, shown); };
    // With USB off, the divider and source choice grey out, the USB source leaves the clock output
    // and the USB clock label hides with its holder.
    if (!paths.UsbOn()) {
        Show_usbdiv(false);
        Show_hicktousb(false);
        ShowClockOutFromUsb(paths, false);
        showUsbClock(false);
        return;
    }
    Show_hicktousb(true);
    ShowClockOutFromUsb(paths, paths.ClockOutputOn());
    showUsbClock(true);
    // The divider counts only while the USB clock comes from the PLL.
    Show_usbdiv(paths.UsbFromPll());
}

void SystemClockPage::adc_UI_Display(const KV58ClockPaths& paths)
{
    m_adc.Show(*this, paths.AdcOn());
    // The clock output offers the ADC source only while both the ADC and the clock output are on.
    ShowClockOutFromAdc(paths, paths.AdcOn() && paths.ClockOutputOn());
}

void SystemClockPage::Show_usbdiv(bool on)
{
    if (!m_usbdiv_ComboBox)
        return;
    m_usbdiv_Label->setEnabled(on);
    m_usbdiv_ComboBox->setEnabledStatus(on);
}

void SystemClockPage::Show_hicktousb(bool on)
{
    if (!m_tousb_pll_RadioButton)
        return;
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

// Without the USB clock the clock output can't take it: it falls back to the source the design names.
void SystemClockPage::ShowClockOutFromUsb(const KV58ClockPaths& paths, bool on)
{
    // The USB source is shown or hidden. Only when the USB clock is off altogether does a selected
    // USB source change to clockOutWithoutUsb; a clock output that is merely off keeps its choice.
    m_clockout.ShowSource(m_roads.clockOutUsbSource, on);
    if (!on && !paths.UsbOn())
        m_clockout.Replace(m_roads.clockOutUsbSource, m_roads.clockOutWithoutUsb);
}

void SystemClockPage::ShowClockOutFromAdc(const KV58ClockPaths& paths, bool on)
{
    m_clockout.ShowSource(CLKOUT_ADCCLK, on);
    // An ADC source gives up its place only when the ADC is off, and then moves to no clock.
    if (!on && !paths.AdcOn())
        m_clockout.Replace(CLKOUT_ADCCLK, CLKOUT_NOCLK);
}

void SystemClockPage::ShowSclkEntryState()
{
    // The wanted system clock can be typed only while the PLL drives it. For any other source the
    // entry is disabled and only shows the result.
    const bool fromPll = SystemClockSource() == SYSCLK_PLL;
    m_sclk_lineEdit->setEnabled(fromPll);
    PageKit::SetStyleSheet(m_sclk_lineEdit,
                           fromPll ? m_roads.sclkEntryFromPll : m_roads.sclkEntryOtherSource);
}

// ---- Checks and recalculation ---------------------------------------------------

bool SystemClockPage::TakeCrystal(bool inRecalculation)
{
    if (!TakeCrystalEntry())
        return false;
    // The road decides whether the RTC box follows the crystal just taken: always, only within a
    // recalculation, or, for any other value, not here.
    const RtcFollowsTakenCrystal follows = m_roads.rtcFollowsTakenCrystal;
    if (follows == RtcFollowsTakenCrystal::Always ||
        (inRecalculation && follows == RtcFollowsTakenCrystal::InRecalculation))
        ShowRtcClock(Paths());
    return true;
}

bool SystemClockPage::TextBox_Input_Valid_Check()
{
    // Taking the crystal changes no path.
    const KV58ClockPaths paths = Paths();
    // Only a crystal that a checked consumer uses is taken. Its textChanged slot then refreshes
    // the entry's state.
    if (CrystalCheckedBeforeRecalculation(paths)) {
        if (!TakeCrystal(true))
            return false;
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    }
    // The parameters the user typed into the PLL block, while the PLL is in use.
    return !paths.PllInUse() || Pll().CheckEntries();
}

bool SystemClockPage::CrystalPreCheck()
{
    // The crystal matters to a PLL search only when the PLL's reference is the crystal; otherwise
    // the pre-check passes at once.
    if (m_KV58ClockConf->Get_PLLRC() != PLLRC_HEXT)
        return true;
    if (!TakeCrystal(false))
        return false;
    if (m_roads.searchShowsTakenCrystal)
        hext_LineEdit_textChanged(m_hext_lineEdit->text());
    return true;
}

bool SystemClockPage::UpdateCalculateResult()
{
    // A refused check stops before CalculateCLK, so the model's clocks and every result box keep
    // their previous values.
    if (!TextBox_Input_Valid_Check())
        return false;
    m_KV58ClockConf->CalculateCLK();
    UpdateResultControls();
    return true;
}

// Picks the search by the system-clock source: the PLL source searches parameters for the wanted
// system clock, and a PLL that feeds only USB searches for the USB clock. With neither, the road
// unsearchedSourceChecksEntries runs the checked recalculation and writes back only on success;
// without that road the clocks are simply recalculated.
void SystemClockPage::UpdateParam_From_ResultCLK()
{
    KV58ConfigCLK* model = m_KV58ClockConf;
    if (SystemClockSource() == SYSCLK_PLL) {
        model->CalculateParam_From_SYSCLK();
    } else if (Paths().UsbFromPll()) {
        model->CalculateParam_From_USBCLK();
    } else if (m_roads.unsearchedSourceChecksEntries) {
        if (UpdateCalculateResult())
            Pll().WriteBack(*model);
        return;
    }
    // Every clock follows from the settings found, as the device will run them.
    model->CalculateCLK();
    Pll().WriteBack(*model);
    UpdateResultControls();
}

void SystemClockPage::SearchForUsbClock()
{
    m_KV58ClockConf->CalculateParam_From_USBCLK();
    // The USB search moves the PLL output alone: the whole chain follows it.
    m_KV58ClockConf->CalculateCLK();
    Pll().WriteBack(*m_KV58ClockConf);
}

void SystemClockPage::ReSolveForUsbClock()
{
    // A refused crystal stops the USB search and leaves the results as they were.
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
    // Only when Result_SYSCLK_Valid accepts does wanted reach the model and start a search.
    if (!Result_SYSCLK_Valid(wanted)) {
        // No search, but the new input counts: the frequencies follow it with the PLL kept.
        UpdateCalculateResult();
        return;
    }
    m_KV58ClockConf->Set_SYSCLKValue(wanted);
    UpdateParam_From_ResultCLK();
}

void SystemClockPage::TakePllParameter(const QString& element)
{
    // The parameter is stored before the crystal pre-check, so it stays in the model even when the
    // crystal is refused.
    Store(element);
    if (!CrystalPreCheck())
        return;
    UpdateCalculateResult();
}

void SystemClockPage::StoreAndRecalculate(const QString& element)
{
    Store(element);
    UpdateCalculateResult();
}

// Shared by pllfu and usbdiv. When the PLL runs only for USB, the new divider needs new PLL
// parameters for the USB target; otherwise the clocks follow the divider with the PLL kept.
void SystemClockPage::UsbDividerChanged(const QString& element)
{
    Store(element);
    if (UsbAloneTakesPll())
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

// The radio that loses the choice already shows the new source: the model takes it then too.
void SystemClockPage::ClockOutSourceEdited(const QString& element, bool checked)
{
    // Where radios act when checked, the radio losing the check does nothing. Otherwise both
    // radios store and repaint, but only the checked one recalculates.
    if (!checked && m_roads.radiosActWhenChecked)
        return;
    Store(element);
    UI_Display();
    if (!checked)
        return;
    UpdateCalculateResult();
}

void SystemClockPage::ClockOutPinEdited(const QString& element)
{
    // UI_Display runs before the recalculation, so the clock-output widgets follow the new pin.
    Store(element);
    UI_Display();
    UpdateCalculateResult();
}

void SystemClockPage::ClockSelectorEdited(const QString& element)
{
    Store(element);
    UI_Display();
    UpdateCalculateResult();
}

void SystemClockPage::UpdateRTCParam()
{
    m_rtcClockWorkedOut = true;
    m_lowSpeed.ShowRtcClockOfSource(*m_KV58ClockConf, [this] {
        // The RTC text is "0" when the road does not take the held crystal and the crystal is not
        // valid. Otherwise it is the RTC clock derived from that crystal.
        double crystal = m_KV58ClockConf->Get_Hext_Input_Value();
        if (!m_roads.rtcFromHeldCrystal && !Hext_Value_Valid(crystal))
            return QString("0");
        return Frequency(m_KV58ClockConf->RtcFromCrystal(crystal));
    });
}

SystemClockPage::CrystalEntry SystemClockPage::ApplyHextEntry()
{
    // A copy of the model before the crystal is taken. It is restored whole if the recalculation
    // refuses, so a refused crystal changes no model value.
    const KV58ConfigCLK before = *m_KV58ClockConf;
    if (!TakeCrystalEntry())
        return CrystalEntry::OutOfRange;
    // When the PLL runs only for USB, the new crystal needs new PLL parameters for the USB target
    // before the recalculation.
    if (UsbAloneTakesPll())
        SearchForUsbClock();
    if (!UpdateCalculateResult()) {
        *m_KV58ClockConf = before;
        ShowRtcClock(Paths());
        ShowCrystalEntryState(m_hext_lineEdit->text());
        // An adjustment taken before the refusal shows in its entry, pending like the crystal.
        if (FlexiblePll* flexible = Pll().FlexibleParameters()) {
            flexible->ShowMsTextState(flexible->m_pllms_lineEdit->text());
            flexible->ShowNsTextState(flexible->m_pllns_lineEdit->text());
        }
        return CrystalEntry::Refused;
    }
    UpdateRTCParam();
    PageKit::SetStyleSheet(m_hext_lineEdit, PageStyle::Applied);
    return CrystalEntry::Applied;
}

void SystemClockPage::UpdateRtcAfterCrystal(CrystalEntry entry)
{
    // A refused crystal left the model at its old crystal, so only the RTC box is repainted from
    // it. Otherwise the RTC is worked out anew.
    if (entry == CrystalEntry::Refused)
        ShowRtcClock(Paths());
    else
        UpdateRTCParam();
}

bool SystemClockPage::ApplyWantedSystemClock()
{
    if (SystemClockSource() != SYSCLK_PLL)
        return false;
    double wanted = 0.0;
    if (!Result_SYSCLK_Valid(wanted))
        return false;
    KV58ConfigCLK* model = m_KV58ClockConf;
    // The road decides whether the wanted clock reaches the model before the crystal pre-check or
    // only after it passes. Stored first, it stays in the model even when the crystal is refused.
    const bool storedFirst = !m_roads.wantedClockAfterCrystal;
    if (storedFirst)
        model->Set_SYSCLKValue(wanted);
    if (!CrystalPreCheck())
        return false;
    if (!storedFirst)
        model->Set_SYSCLKValue(wanted);
    // Searches parameters for the wanted clock, recalculates every clock from them, shows them in
    // the PLL block and marks the entry as applied.
    model->CalculateParam_From_SYSCLK();
    model->CalculateCLK();
    Pll().WriteBack(*model);
    PageKit::SetStyleSheet(m_sclk_lineEdit, m_roads.wantedClockApplied);
    UpdateResultControls();
    return true;
}

void SystemClockPage::ApplyPllEntry(bool ms)
{
    FlexiblePll& pll = *Pll().FlexibleParameters();
    // An entry out of its range stops here, before any crystal check or recalculation.
    if (!(ms ? pll.MsEntryInRange(*this) : pll.NsEntryInRange(*this)))
        return;
    // When the crystal is refused, the road decides whether the entry is still restyled to show
    // that its number was not taken.
    const bool crystalTaken = CrystalPreCheck();
    if (crystalTaken)
        UpdateCalculateResult();
    else if (!m_roads.pllEntryStateAfterCrystalError)
        return;
    // The entry shows whether the model took its number.
    if (ms)
        pll.ShowMsTextState(pll.m_pllms_lineEdit->text());
    else
        pll.ShowNsTextState(pll.m_pllns_lineEdit->text());
}

// Applies, in order, what the user typed without pressing Enter; the first refusal that counts
// stops the chain with false.
bool SystemClockPage::ApplyPendingEntries()
{
    // The wanted system clock first: its search takes a typed crystal along.
    if (WantedClockPending() && !ApplyWantedSystemClock())
        return false;
    if (CrystalPending()) {
        const CrystalEntry entry = ApplyHextEntry();
        // An out-of-range crystal always stops the chain. A refused recalculation stops it only
        // under crystalEntryReportsRecalculation; otherwise the final recalculation below still
        // runs.
        if (entry == CrystalEntry::OutOfRange ||
            (entry == CrystalEntry::Refused && m_roads.crystalEntryReportsRecalculation))
            return false;
    }
    // MS and NS typed without Enter reach the model through the recalculation's checks.
    return UpdateCalculateResult();
}

double SystemClockPage::LowestWantedClock() const
{
    // The road wantedClockFromZero lowers the wanted clock's bound to 0 in place of the base
    // page's bound.
    return m_roads.wantedClockFromZero ? 0.0 : ClockTreePage::LowestWantedClock();
}

QVector<ClockTreePage::HardLimit> SystemClockPage::BusAndPllLimits() const
{
    // PLL limits join the bus limits only while the PLL output is shown. They are an upper limit
    // at the system-clock maximum and, where the block reports a minimum, a lower limit; a minimum
    // of 0 adds none.
    QVector<HardLimit> limits = BusLimits();
    const PllBlock& pll = Pll();
    if (!pll.OutputShown())
        return limits;
    const double output = m_KV58ClockConf->Get_PLLCLKValue();
    limits.append({QT_TR_NOOP("Can not support pll clock greater than"), output, Traits().sysclkMax});
    if (const int minimum = pll.OutputMinimum())
        limits.append({QT_TR_NOOP("Can not support pll clock less than"), output, minimum, true});
    return limits;
}

ClockTreePage::LimitWarning SystemClockPage::AdcWarning(const char* text) const
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // Warns only while the ADC switch is on and the ADC clock is above the 28 MHz limit.
    return {model->Get_ToADC_Switch() &&
                PageKit::AboveLimit(model->Get_ADCCLK_Value(), ADC_OUTPUT_MAX_VALUE_28M),
            text};
}

// ---- Result display ---------------------------------------------------------------

QVector<ResultRow> SystemClockPage::BusOutputRows() const
{
    const double sysclkMax = Traits().sysclkMax;
    const auto sysclk = [](const KV58ConfigCLK& m) { return m.Get_SYSCLKValue(); };
    const auto ahb = [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue(); };
    // Each row is coloured against its own maximum. The systick box shows AHB / 8 but is coloured
    // by the undivided AHB clock: an AHB clock of 120 shows 15.000 yet is compared as 120 against
    // sysclkMax.
    QVector<ResultRow> rows = {{m_sclk_lineEdit, sysclk, sysclkMax}};
    if (m_toi2s_lineEdit)
        rows.append({m_toi2s_lineEdit, sysclk, sysclkMax});
    rows.append({m_tosystick_lineEdit, [](const KV58ConfigCLK& m) { return m.Get_AHBCLKValue() / 8; },
                 sysclkMax, ahb});
    for (QLineEdit* box : m_ahbClockBoxes)
        rows.append({box, ahb, sysclkMax});
    // The APB peripheral boxes compare with their bus maxima, and the timer boxes with the
    // system-clock maximum.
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

KV58ClockPaths SystemClockPage::ShowResults(const QVector<double>& usbDividers)
{
    const KV58ConfigCLK* model = m_KV58ClockConf;
    // The boxes first, then the bus factors, USB clock and divider, PLL output and RTC. The paths
    // are returned so that the caller can show the clock output from them.
    ShowResultRows(this, *model, m_resultBoxes);
    UpdateAPBControls();
    ShowUsbClock();
    ShowUsbDivider(usbDividers);
    Pll().ShowOutput(*this, *model, Traits().sysclkMax);
    const KV58ClockPaths paths = Paths();
    ShowRtcClock(paths);
    return paths;
}

void SystemClockPage::UpdateAPBControls()
{
    m_bus.WriteBack(*m_KV58ClockConf);
}

// A crystal entry the crystal check refuses leaves the box as the RTC update wrote it ("0" after its box).
void SystemClockPage::ShowRtcClock(const KV58ClockPaths& paths)
{
    // The RTC box is repainted only while the RTC uses the crystal and the entry holds a crystal
    // in range.
    if ((paths.Hext() & CONSUMER_RTC) && CrystalInRange(PageKit::EntryNumber(m_hext_lineEdit->text())))
        m_lowSpeed.ShowRtcClock(Frequency(m_KV58ClockConf->Get_RTCCLK_Value()));
}

void SystemClockPage::ShowUsbClock()
{
    const double usb = m_KV58ClockConf->Get_USBCLKValue();
    // Dark green only when the USB clock hits the USB target; red otherwise.
    SetLabelColor(m_usbclock_Label, PageKit::AtTarget(usb, USB_OUTPUT_CLK_VALUE) ? Qt::darkGreen : Qt::red);
    m_usbclock_Label->setText(Frequency(usb) + " MHz");
}

void SystemClockPage::ShowUsbDivider(const QVector<double>& dividers)
{
    // A model divider that no item holds (indexOf gives -1) selects item 0.
    m_usbdiv_ComboBox->setCurrentIndex(qMax(0, dividers.indexOf(m_KV58ClockConf->Get_USBDIV())));
}

void SystemClockPage::ShowClockOutput(const KV58ClockPaths& paths, const ClockOutClocks& clocks)
{
    m_clockout.Show(paths.ClockOutputOn(), *m_KV58ClockConf, clocks);
}

// ---- Slots -------------------------------------------------------------------------

void SystemClockPage::rtcsel_RadioButton_checkSlot(bool)
{
    // The RTC source is stored and shown first. An RTC on the crystal applies the crystal entry,
    // whether it is refused or not; any other source just has the RTC worked out again.
    Store("rtcsel");
    UI_Display();
    if (m_KV58ClockConf->Get_RTCSEL() == RTCSEL_HEXT)
        UpdateRtcAfterCrystal(ApplyHextEntry());
    else
        UpdateRTCParam();
    if (m_roads.resultsFollowRtc)
        UpdateResultControls();
}

void SystemClockPage::rtcswitch_ComboBox_currentIndexChanged(int index)
{
    Store("rtcswitch");
    UI_Display();
    // At any index but 0, with the RTC on the crystal, the crystal entry is applied; otherwise the
    // RTC is only worked out again.
    if (index != 0 && m_KV58ClockConf->Get_RTCSEL() == RTCSEL_HEXT)
        UpdateRtcAfterCrystal(ApplyHextEntry());
    else
        UpdateRTCParam();
    if (m_roads.resultsFollowRtc)
        UpdateResultControls();
}

void SystemClockPage::rtcdiv_ComboBox_currentIndexChanged(int)
{
    Store("rtcdiv");
    UpdateRTCParam();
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

void SystemClockPage::hextdiv_ComboBox_currentIndexChanged(int)
{
    Store("hextdiv");
    // A new divider of the PLL's input: the same re-solve as a new choice of the divided crystal.
    if (m_roads.crystalDividerFeedsPll)
        pllhextdiv_RadioButton_checkSlot(true);
    else
        UpdateCalculateResult();
}

void SystemClockPage::pllhextdiv_RadioButton_checkSlot(bool)
{
    // The PLL input has changed: the paths repaint, then the PLL is searched again for the wanted
    // system clock or, when there is none, the clocks just follow.
    Store("pllhextdiv");
    UI_Display();
    ReSolveAfterPllInputChange();
}

void SystemClockPage::pllrcs_RadioButton_checkSlot(bool)
{
    Store("pllrcs");
    UI_Display();
    ReSolveAfterPllInputChange();
}

void SystemClockPage::pllmode_ComboBox_currentIndexChanged(int)
{
    Store("pllmode");
    // The new mode's widgets are laid out before the re-solve, so the search writes back into
    // them.
    Pll().ShowListedMode(*this, *m_KV58ClockConf);
    ReSolveAfterPllInputChange();
}

void SystemClockPage::pllmult_ComboBox_currentIndexChanged(int)
{
    TakePllParameter("pllmult");
}

void SystemClockPage::pllms_LineEdit_returnPressed()
{
    ApplyPllEntry(true);
}

void SystemClockPage::pllms_LineEdit_textChanged(const QString& text)
{
    Pll().FlexibleParameters()->ShowMsTextState(text);
}

void SystemClockPage::pllns_LineEdit_returnPressed()
{
    ApplyPllEntry(false);
}

void SystemClockPage::pllns_LineEdit_textChanged(const QString& text)
{
    Pll().FlexibleParameters()->ShowNsTextState(text);
}

void SystemClockPage::pllfr_ComboBox_currentIndexChanged(int)
{
    TakePllParameter("pllfr");
}

void SystemClockPage::pllfp_ComboBox_currentIndexChanged(int)
{
    TakePllParameter("pllfp");
}

void SystemClockPage::sclk_LineEdit_returnPressed()
{
    ApplyWantedSystemClock();
}

void SystemClockPage::sclk_LineEdit_textChanged(const QString& text)
{
    ShowSclkTextState(text);
}

void SystemClockPage::SystemClockSourceToggled(int source, bool)
{
    // Called for both radios of a switch. The radio losing the check sees another selected source.
    // m_shownSource lets the paths, display and search follow that source for this one run without
    // touching the model, and is then reset to -1.
    if (m_sclk.Source() != source) {
        // The radio that lost the check: the road runs on the source the switch shows now.
        m_shownSource = m_sclk.Source();
        UI_Display();
        UpdateParam_From_ResultCLK();
        m_shownSource = -1;
        return;
    }
    // The checked radio sets the model's source. The crystal is then taken for a crystal source,
    // or pre-checked for the PLL, and a refusal stops before any recalculation or search.
    m_KV58ClockConf->Set_SYSCLKSelect(source);
    UI_Display();
    ShowSclkEntryState();
    if (source == SYSCLK_HEXT && !TakeCrystal(false))
        return;
    if (source == SYSCLK_PLL && !CrystalPreCheck())
        return;
    // Recalculates first with the parameters kept, then searches afresh for the new source.
    UpdateCalculateResult();
    UpdateParam_From_ResultCLK();
}

void SystemClockPage::sclkselecthext_RadioButton_checkSlot(bool checked)
{
    SystemClockSourceToggled(SYSCLK_HEXT, checked);
}

void SystemClockPage::sclkselectpll_RadioButton_checkSlot(bool checked)
{
    SystemClockSourceToggled(SYSCLK_PLL, checked);
}

void SystemClockPage::sclkselecthick_RadioButton_checkSlot(bool checked)
{
    SystemClockSourceToggled(SYSCLK_HICK, checked);
}

void SystemClockPage::ahbdiv_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("ahbdiv");
}

void SystemClockPage::apb1div_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("apb1div");
}

void SystemClockPage::apb2div_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("apb2div");
}

void SystemClockPage::apb3div_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("apb3div");
}

void SystemClockPage::hickdiv_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("hickdiv");
}

void SystemClockPage::hicktosclk_RadioButton_checkSlot(bool checked)
{
    // Where radios act when checked, only the checked radio stores; otherwise each toggle does.
    if (checked || !m_roads.radiosActWhenChecked)
        StoreAndRecalculate("hicktosclk");
}

void SystemClockPage::usbdiv_ComboBox_currentIndexChanged(int)
{
    UsbDividerChanged("usbdiv");
}

void SystemClockPage::pllfu_ComboBox_currentIndexChanged(int)
{
    UsbDividerChanged("pllfu");
}

void SystemClockPage::usbswitch_ComboBox_currentIndexChanged(int index)
{
    Store("tousbswitch");
    UI_Display();
    // Switching USB off runs the search chosen by the system-clock source. Switching it on
    // searches the PLL for USB when the PLL feeds USB and either the road allows that beside the
    // system clock or the system clock is not on the PLL.
    if (index != TO_USB_SWITCH_ENABLE)
        UpdateParam_From_ResultCLK();
    else if (Paths().UsbFromPll() &&
             (m_roads.usbOnSearchesBesideSystemClock || SystemClockSource() != SYSCLK_PLL))
        ReSolveForUsbClock();
    else
        UpdateCalculateResult();
}

void SystemClockPage::hicktousb_RadioButton_checkSlot(bool checked)
{
    if (!checked && m_roads.radiosActWhenChecked)
        return;
    Store("hicktousb");
    UI_Display();
    // USB on HICK frees the PLL from the USB target, so the search follows the system-clock
    // source; USB on the PLL searches for the USB clock.
    if (m_KV58ClockConf->Get_HICK_TO_USB() == HICK_TO_USB_ENABLE)
        UpdateParam_From_ResultCLK();
    else
        ReSolveForUsbClock();
}

void SystemClockPage::clkout_RadioButton_checkSlot(bool checked)
{
    ClockOutSourceEdited("clkout", checked);
}

void SystemClockPage::clockoutdiv_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("clkoutdiv");
}

void SystemClockPage::clockoutdiv1_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("clkoutdiv1");
}

void SystemClockPage::clockoutdiv2_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("clkoutdiv2");
}

void SystemClockPage::clockoutPinSelectComboBox_currentIndexChanged(int)
{
    ClockOutPinEdited("clkoutpinselect");
}

void SystemClockPage::toadcswitch_ComboBox_currentIndexChanged(int)
{
    Store("adcswitch");
    // Only the ADC's part of the display repaints before the recalculation.
    adc_UI_Display(Paths());
    UpdateCalculateResult();
}

void SystemClockPage::toadcdiv_ComboBox_currentIndexChanged(int)
{
    StoreAndRecalculate("adcdiv");
}

void SystemClockPage::canclocksel_RadioButton_checkSlot(bool)
{
    ClockSelectorEdited("canclocksel");
}

void SystemClockPage::canswitch_ComboBox_currentIndexChanged(int)
{
    Store("canswitch");
    // The source is taken again from the radios with the switch now set.
    ClockSelectorEdited("canclocksel");
}

void SystemClockPage::i2sf5clocksel_RadioButton_checkSlot(bool checked)
{
    if (checked || !m_roads.radiosActWhenChecked)
        ClockSelectorEdited("i2sf5clocksel");
}

void SystemClockPage::i2sf5switch_ComboBox_currentIndexChanged(int)
{
    // Stored first: whether the PLL is in use depends on the model's switch.
    Store("i2sf5switch");
    ClockSelectorEdited("i2sf5clocksel");
}
