/*
 * Builds the KV58F726 page on MultiplierPllPage and adds what its clock tree has beyond the base:
 * a choice of PLL or HICK for USB, HICK into the system clock with or without a divide by 6, a
 * clock-output divider, and LICK and LEXT as clock-output sources. It overrides the base hooks for
 * defaults, slot wiring, design-file entries, clock-out values and USB searching. Each new choice
 * updates the model and then recalculates. The protected constructor lets series on this tree pass
 * their own design and call BuildPage themselves.
 */
#include "KV58F726PLL.h"

#include "CustomQControl.h"
#include "KV58ConfigCLK.h"
#include "PageKit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

// Protected, so pages of the series built on this tree can pass it in their own design.
const char* const KV58F726PLL::AdcWarning =
    QT_TRANSLATE_NOOP("KV58F726PLL", "The maximum ADC clock is 28 MHz. The currently configured ADC "
                                     "clock is wrong, please confirm whether to continue?");

namespace
{
// The clock-out values: LICK in kHz, and HICK in MHz at full speed or divided, as
// HickReachesClockOutUndivided decides.
const double kLickKHz = 40.0;
const double kHickMHz = 48.0;
const double kHickDividedMHz = 8.0;
} // namespace

// Delegates to the protected constructor with this series' design and only then runs BuildPage, so
// the overrides of this class are the ones called.
KV58F726PLL::KV58F726PLL(QWidget* parent)
    : KV58F726PLL(KV58F726, {SYSCLK_INPUT_MAX_VALUE_F726, 25, "kv58f726", AdcWarning}, parent)
{
    BuildPage();
}

// Builds nothing: a derived page must call BuildPage in its own constructor, because a virtual
// call made from here would not reach its overrides.
KV58F726PLL::KV58F726PLL(KV58MCUSERIALS MCUSerials, const PageDesign& design, QWidget* parent)
    : MultiplierPllPage(MCUSerials, design, parent)
{
}

// New_clockoutdiv also creates the clock-out value label, so it must run before New_clockout.
// New_hicktousb creates its radios before it places the USB switch.
void KV58F726PLL::NewAllControl()
{
    New_OscillatorsToBusDividers();
    New_usbdiv(465, 481);
    New_hicktousb();
    New_hicktosclk();
    New_hick("48");
    New_clockoutdiv();
    New_clockoutpinselect();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    New_totadc();
}

void KV58F726PLL::New_hicktousb()
{
    // The two radios share a group, so only one can be checked; PLL comes first, matching the
    // design values.
    m_hicktousb_Label = NewQLabelInScenePos("hick to usb", 772, 450, 10, 0);
    m_tousb_pll_RadioButton = NewRadioButtonInScenePos(796, 488);
    m_tousb_hick_RadioButton = NewRadioButtonInScenePos(796, 527);
    m_tousb_ButtonGroup = NewButtonGroup({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton});
    New_tousbswitch(850, 840, 930);
}

void KV58F726PLL::New_hicktosclk()
{
    // The divide-by-6 radio comes first in the group and in the design values.
    m_hicktosclk_Label = NewQLabelInScenePos("hick to sclk", 380, 510, 10, 0);
    m_hicktosclk_div6_RadioButton = NewRadioButtonInScenePos(400, 427);
    m_hicktosclk_RadioButton = NewRadioButtonInScenePos(400, 479);
    m_hicktosclk_ButtonGroup = NewButtonGroup({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton});
}

void KV58F726PLL::New_clockoutdiv()
{
    m_clockoutdiv_Label = NewQLabelInScenePos("clockoutdiv", 235, 634, 10, 0);
    m_clockoutdiv_ComboBox = NewComboBoxInScenePos(233, 654, 70, 0);
    // The clock-output divider reuses the bus dividers from 1 to 512 and shows five items at a
    // time.
    AddDividerItems(m_clockoutdiv_ComboBox, BusDividers());
    m_clockoutdiv_ComboBox->setMaxVisibleItems(5);
    New_clockoutValueLabel();
}

void KV58F726PLL::New_clockout()
{
    // Each row holds the name, source, height, x of the value label and the fields to fill; no clk
    // has no value label.
    MultiplierPllPage::New_clockout({
        {"no clk", CLKOUT_NOCLK, 565, 0, &m_clockout_noclk_RadioButton, &m_clockout_noclk_QLabel1, nullptr},
        {"lick", CLKOUT_LICK, 586, 440, &m_clockout_lick_RadioButton, &m_clockout_lick_QLabel1,
         &m_clockout_lick_QLabel},
        {"lext", CLKOUT_LEXT, 606, 440, &m_clockout_lext_RadioButton, &m_clockout_lext_QLabel1,
         &m_clockout_lext_QLabel},
        {"hick", CLKOUT_HICK, 628, 440, &m_clockout_hick_RadioButton, &m_clockout_hick_QLabel1,
         &m_clockout_hick_QLabel},
        {"hext", CLKOUT_HEXT, 650, 440, &m_clockout_hext_RadioButton, &m_clockout_hext_QLabel1,
         &m_clockout_hext_QLabel},
        {"sclk", CLKOUT_SCLK, 670, 440, &m_clockout_sclk_RadioButton, &m_clockout_sclk_QLabel1,
         &m_clockout_sclk_QLabel},
        {"usb", CLKOUT_USB, 691, 440, &m_clockout_usb_RadioButton, &m_clockout_usb_QLabel1,
         &m_clockout_usb_QLabel},
        {"adcclk", CLKOUT_ADCCLK, 711, 450, &m_clockout_adcclk_RadioButton, &m_clockout_adcclk_QLabel1,
         &m_clockout_adcclk_QLabel},
        {"pll/2", CLKOUT_PLLDIV2, 732, 440, &m_clockout_plldiv2_RadioButton, &m_clockout_plldiv2_QLabel1,
         &m_clockout_plldiv2_QLabel},
        {"pll/4", CLKOUT_PLLDIV4, 754, 440, &m_clockout_plldiv4_RadioButton, &m_clockout_plldiv4_QLabel1,
         &m_clockout_plldiv4_QLabel},
    });
}

void KV58F726PLL::New_toperipheral()
{
    // The lists run in order APB1 peripherals, APB1 timers, APB2 peripherals, APB2 timers; gpio is
    // this series' fifth AHB box.
    const PeripheralListPlace lists[4] = {
        {{"SPI2", "USART2", "USART3", "UART4", "UART5", "I2C1", "I2C2", "CAN1", "CAN2"}, 417, 4},
        {{"TMR2", "TMR3", "TMR4", "TMR5"}, 501, 3},
        {{"SPI1", "USART1"}, 647, 2},
        {{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11"}, 574, 1},
    };
    MultiplierPllPage::New_toperipheral("gpio (MHz)", &m_togpio_lineEdit, lists);
}

void KV58F726PLL::SetSeriesDefaults()
{
    // The base sets HICK into the system clock undivided. This series starts with the divide by 6,
    // the PLL as USB source and a clock-out divider of 1, which is index 0 of the bus list.
    MultiplierPllPage::SetSeriesDefaults();
    m_tousb_pll_RadioButton->setChecked(true);
    m_KV58ClockConf->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    m_hicktosclk_div6_RadioButton->setChecked(true);
    m_KV58ClockConf->Set_HICK_TO_SCLK(HICK_TO_SCLK_DIV6);
    m_clockoutdiv_ComboBox->setCurrentIndex(0);
    m_KV58ClockConf->Set_CLKOUT_Div(1);
}

void KV58F726PLL::ControlsConnectSlots()
{
    MultiplierPllPage::ControlsConnectSlots();
    // Both pairs connect to toggled, so each slot runs once for the radio losing its check and
    // again for the one gaining it.
    for (QRadioButton* radio : {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton})
        connect(radio, &QRadioButton::toggled, this, &KV58F726PLL::hicktousb_RadioButton_checkSlot);
    for (QRadioButton* radio : {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton})
        connect(radio, &QRadioButton::toggled, this, &KV58F726PLL::hicktosclk_RadioButton_checkSlot);
    connect(m_clockoutdiv_ComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &KV58F726PLL::clockoutdiv_ComboBox_currentIndexChanged);
}

QVector<DesignSetting> KV58F726PLL::DesignSettings()
{
    using namespace DesignSettings;
    KV58ConfigCLK* model = m_KV58ClockConf;
    // Each entry is inserted after the base key it belongs with, so those base keys must keep
    // their names.
    QVector<DesignSetting> settings = CommonDesignSettings();
    InsertAfter(settings, "usbdiv",
                RadioChoice(
                    "hicktousb", {m_tousb_pll_RadioButton, m_tousb_hick_RadioButton},
                    {HICK_TO_USB_DISABLE, HICK_TO_USB_ENABLE}, 0,
                    [model] { return int(model->Get_HICK_TO_USB()); },
                    [model](int v) {
                        model->Set_HICK_TO_USB(v);
                        // The model computes the USB clock of the PLL path only.
                        if (v == HICK_TO_USB_ENABLE)
                            model->Set_USBCLKValue(USB_OUTPUT_CLK_VALUE);
                    }));
    InsertAfter(settings, "tousbswitch",
                RadioChoice(
                    "hicktosclk", {m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton},
                    {HICK_TO_SCLK_DIV6, HICK_TO_SCLK_NODIV}, 0,
                    [model] { return int(model->Get_HICK_TO_SCLK()); },
                    [model](int v) { model->Set_HICK_TO_SCLK(v); }));
    InsertAfter(settings, "clkout",
                ComboChoice(
                    "clkoutdiv", m_clockoutdiv_ComboBox, BusDividers(), 0,
                    [model] { return model->Get_CLKOUT_Div(); },
                    [model](int v) { model->Set_CLKOUT_Div(v); }));
    return settings;
}

// True when HICK runs somewhere at its full 48 MHz: as the USB source while USB is on, as the
// system clock without the divide by 6, or as the PLL input while the PLL drives the system clock.
// Otherwise the HICK clock-out row shows 8 MHz.
bool KV58F726PLL::HickReachesClockOutUndivided() const
{
    return (UsbOn() && m_tousb_hick_RadioButton->isChecked()) ||
           (m_sclkselect_hick_RadioButton->isChecked() && m_hicktosclk_RadioButton->isChecked()) ||
           (m_sclkselect_pll_RadioButton->isChecked() && m_pllrcs_hick_RadioButton->isChecked());
}

ClockOutText KV58F726PLL::ClockOutValue(int source) const
{
    switch (source) {
    case CLKOUT_LICK:
        return ClockOutFrequency(kLickKHz, "kHz");
    case CLKOUT_LEXT:
        // LEXT has a value only while RTC is on and takes LEXT; otherwise the row shows no text.
        if (RtcOn() && m_rtcsel_lext_RadioButton->isChecked())
            return ClockOutFrequency(m_KV58ClockConf->Get_Lext_Input_Value(), "kHz");
        return {};
    case CLKOUT_HICK:
        return ClockOutFrequency(HickReachesClockOutUndivided() ? kHickMHz : kHickDividedMHz, "MHz");
    default:
        return MultiplierPllPage::ClockOutValue(source);
    }
}

bool KV58F726PLL::UsbSourceIsPll() const
{
    // USB follows the PLL exactly when its PLL radio is checked.
    return m_tousb_pll_RadioButton->isChecked();
}

bool KV58F726PLL::UsbSwitchOnSearchesPll() const
{
    // Unlike the base, switching USB on searches for the USB clock whenever the PLL feeds USB,
    // also while the PLL drives the system clock.
    return UsbSourceIsPll();
}

void KV58F726PLL::hicktosclk_UI_Display()
{
    // The HICK-into-system-clock choice is enabled only while HICK is selected as the system
    // clock.
    Show_hicktosclk(m_sclkselect_hick_RadioButton->isChecked());
}

void KV58F726PLL::Show_hicktousb(bool on)
{
    // The base calls this with false while USB is off and with true while it is on.
    PageKit::SetEnabled({m_hicktousb_Label, m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
    PageKit::SetRadiosStyle({m_tousb_pll_RadioButton, m_tousb_hick_RadioButton}, on);
}

void KV58F726PLL::Show_hicktosclk(bool on)
{
    PageKit::SetEnabled({m_hicktosclk_Label, m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
    PageKit::SetRadiosStyle({m_hicktosclk_div6_RadioButton, m_hicktosclk_RadioButton}, on);
}

void KV58F726PLL::Show_clkout(bool on)
{
    // The divider follows the clock output's enabled state before the base handles the rows.
    m_clockoutdiv_Label->setEnabled(on);
    m_clockoutdiv_ComboBox->setEnabledStatus(on);
    MultiplierPllPage::Show_clkout(on);
}

void KV58F726PLL::hicktousb_RadioButton_checkSlot(bool)
{
    // The display is refreshed first. With HICK as the source the model takes USB_OUTPUT_CLK_VALUE
    // directly and only the system-clock search can run; with the PLL the USB clock is searched
    // again.
    UI_Display();
    if (!m_tousb_pll_RadioButton->isChecked()) {
        m_KV58ClockConf->Set_HICK_TO_USB(HICK_TO_USB_ENABLE);
        m_KV58ClockConf->Set_USBCLKValue(USB_OUTPUT_CLK_VALUE);
        UpdateParam_From_ResultCLK();
    } else {
        m_KV58ClockConf->Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
        ReSolveForUsbClock();
    }
}

void KV58F726PLL::hicktosclk_RadioButton_checkSlot(bool)
{
    // The model takes the divide by 6 or no division; only a forward calculation follows.
    m_KV58ClockConf->Set_HICK_TO_SCLK(m_hicktosclk_div6_RadioButton->isChecked() ? HICK_TO_SCLK_DIV6
                                                                                 : HICK_TO_SCLK_NODIV);
    UpdateCalculateResult();
}

void KV58F726PLL::clockoutdiv_ComboBox_currentIndexChanged(int)
{
    // The combo index maps to a bus divider, so index 3 gives a divider of 8.
    m_KV58ClockConf->Set_CLKOUT_Div(ValueAt(BusDividers(), m_clockoutdiv_ComboBox->currentIndex()));
    UpdateCalculateResult();
}
