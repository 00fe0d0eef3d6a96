/*
 * Builds the KV58F712 page on MultiplierPllPage, with an 8 MHz HICK, no clock-output divider, and
 * clock-out rows from HICK to PLL/4 but none for LICK or LEXT. The constructor passes the series'
 * design values and ADC warning, then runs BuildPage, which calls the builders chosen here in
 * NewAllControl.
 */
#include "KV58F712PLL.h"

#include "KV58ConfigCLK.h"

namespace
{
// Marked for translation under the context KV58F712PLL; PassPageLimitChecks shows it when the ADC
// clock is above the 28 MHz limit.
const char* const kAdcWarning =
    QT_TRANSLATE_NOOP("KV58F712PLL", "The maximum ADC clock is 28 MHz. The currently configured ADC "
                                     "clock is wrong.  please confirm whether to continue?");
}

KV58F712PLL::KV58F712PLL(QWidget* parent)
    : MultiplierPllPage(KV58F712, {SYSCLK_INPUT_MAX_VALUE_F712, 24, "kv58f712", kAdcWarning}, parent)
{
    BuildPage();
}

void KV58F712PLL::NewAllControl()
{
    // The clock-out value label is created before New_clockout, which hands it to the clock-output
    // rows.
    New_OscillatorsToBusDividers();
    New_usbdiv(482, 502);
    New_tousb();
    New_hick("8");
    New_clockoutpinselect();
    New_clockoutValueLabel();
    New_clockout();
    New_Result();
    New_toperipheral();
    New_totmrmultiply();
    New_totadc();
}

void KV58F712PLL::New_tousb()
{
    // Only the positions of the USB switch differ between series.
    New_tousbswitch(820, 810, 900);
}

void KV58F712PLL::New_clockout()
{
    // There is no LICK or LEXT row, so ClockOutShowsRtcClocks is false and RTC changes do not
    // redraw the results on this page.
    MultiplierPllPage::New_clockout({
        {"no clk", CLKOUT_NOCLK, 565, 0, &m_clockout_noclk_RadioButton, &m_clockout_noclk_QLabel1, nullptr},
        {"hick", CLKOUT_HICK, 590, 440, &m_clockout_hick_RadioButton, &m_clockout_hick_QLabel1,
         &m_clockout_hick_QLabel},
        {"hext", CLKOUT_HEXT, 617, 440, &m_clockout_hext_RadioButton, &m_clockout_hext_QLabel1,
         &m_clockout_hext_QLabel},
        {"sclk", CLKOUT_SCLK, 645, 440, &m_clockout_sclk_RadioButton, &m_clockout_sclk_QLabel1,
         &m_clockout_sclk_QLabel},
        {"usb", CLKOUT_USB, 672, 440, &m_clockout_usb_RadioButton, &m_clockout_usb_QLabel1,
         &m_clockout_usb_QLabel},
        {"adcclk", CLKOUT_ADCCLK, 699, 450, &m_clockout_adcclk_RadioButton, &m_clockout_adcclk_QLabel1,
         &m_clockout_adcclk_QLabel},
        {"pll/2", CLKOUT_PLLDIV2, 727, 440, &m_clockout_plldiv2_RadioButton, &m_clockout_plldiv2_QLabel1,
         &m_clockout_plldiv2_QLabel},
        {"pll/4", CLKOUT_PLLDIV4, 755, 440, &m_clockout_plldiv4_RadioButton, &m_clockout_plldiv4_QLabel1,
         &m_clockout_plldiv4_QLabel},
    });
}

void KV58F712PLL::New_toperipheral()
{
    // The lists run in order APB1 peripherals, APB1 timers, APB2 peripherals, APB2 timers, each
    // with its list height and a last number passed on to the list group.
    const PeripheralListPlace lists[4] = {
        {{"SPI2", "SPI3", "SPI4", "USART2", "USART3", "UART4", "UART5", "I2C1", "I2C2", "I2C3", "CAN1",
          "DAC"},
         417,
         4},
        {{"TMR2", "TMR3", "TMR4", "TMR5", "TMR6", "TMR7", "TMR12", "TMR13", "TMR14"}, 501, 3},
        {{"GPIOA", "GPIOB", "GPIOC", "GPIOD", "GPIOE", "GPIOF", "GPIOG", "SPI1", "USART1"}, 397, 2},
        {{"TMR1", "TMR8", "TMR9", "TMR10", "TMR11", "TMR15"}, 551, 1},
    };
    // xmc is this series' fifth AHB box and shows the AHB clock.
    MultiplierPllPage::New_toperipheral("xmc (MHz)", &m_toxmc_lineEdit, lists);
}
