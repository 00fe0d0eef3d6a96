/*
 * Works out, from one clock model's settings, which consumers each clock source feeds and what
 * clock each peripheral receives. Small helpers read a CAN's or a USART's switch and source by
 * number and turn settings into CLOCK_CONSUMER bits. The constructor builds the PLL's consumer set
 * first, because the crystal's and HICK's sets take in all of the PLL's consumers when that source
 * is the PLL's reference. It then settles the HICK frequency seen at the outputs, and every CAN,
 * USART, I2C1 and I2SF5 kernel clock is derived from that value.
 */
#include "KV58ClockPaths.h"

#include "KV58ConfigCLK.h"
#include "KV58Dividers.h"
#include "KV58SeriesTraits.h"

namespace
{
using KV58Dividers::kHickDivider;

// A CAN's switch and clock source, read together so that callers can loop over CAN numbers.
struct Can {
    bool on;
    CAN_CLOCK_SOURCE source;
};

// Any number other than 2 or 3 reads CAN1, so 0 or 4 both give CAN1's settings.
Can CanOf(const KV58ConfigCLK& m, int n)
{
    switch (n) {
    case 2:
        return {m.Get_CAN2_Switch(), m.Get_can2_Clock_Source()};
    case 3:
        return {m.Get_CAN3_Switch(), m.Get_can3_Clock_Source()};
    default:
        return {m.Get_CAN1_Switch(), m.Get_can1_Clock_Source()};
    }
}

struct Usart {
    bool on;
    USART_CLOCK_SOURCE source;
};

Usart UsartOf(const KV58ConfigCLK& m, int n)
{
    switch (n) {
    case 2:
        return {m.Get_USART2_Switch(), m.Get_usart2_Clock_Source()};
    case 3:
        return {m.Get_USART3_Switch(), m.Get_usart3_Clock_Source()};
    default:
        return {m.Get_USART1_Switch(), m.Get_usart1_Clock_Source()};
    }
}

// CLOCK_CONSUMER bit `bit` when `holds`.
unsigned If(bool holds, unsigned bit)
{
    return holds ? bit : 0u;
}

// The clock outputs on their pins that take the source given for each kind of output (-1: none).
unsigned ClockOutputsFrom(const KV58ConfigCLK& m, int clkout, int clkout1, int clkout2)
{
    // On two-output series either output taking the source sets the same single CONSUMER_CLKOUT
    // bit; an output only counts while a pin is selected for it.
    if (m.Traits().clockOutputs == KV58ClockOutputs::Two) {
        const bool first = m.Get_CLKOUT1_PinSelect() != CLKOUT1PIN_NONE && m.Get_CLKOUT1() == clkout1;
        const bool second = m.Get_CLKOUT2_PinSelect() != CLKOUT2PIN_NONE && m.Get_CLKOUT2() == clkout2;
        return If(first || second, CONSUMER_CLKOUT);
    }
    return If(m.Get_CLKOUT_PinSelect() != CLKOUTPIN_NONE && m.Get_CLKOUT() == clkout, CONSUMER_CLKOUT);
}

// The one clock output takes the PLL halved or quartered. Where the output offers neither, such a
// setting still takes the PLL's reference (not the PLL): the model's rule for any setting.
unsigned ClockOutputFromPllHalves(const KV58ConfigCLK& m)
{
    // Returns no bits on two-output series, so the constructor can OR this into the PLL reference
    // set on every series.
    if (m.Traits().clockOutputs == KV58ClockOutputs::Two)
        return 0u;
    return ClockOutputsFrom(m, CLKOUT_PLLDIV2, -1, -1) | ClockOutputsFrom(m, CLKOUT_PLLDIV4, -1, -1);
}

unsigned CansFrom(const KV58ConfigCLK& m, CAN_CLOCK_SOURCE source)
{
    // Only the CANs the series has (Traits().cans) are read, and the first one that is on and
    // takes `source` ends the search with one CONSUMER_CAN bit, however many CANs match.
    for (int n = 1; n <= m.Traits().cans; ++n) {
        const Can can = CanOf(m, n);
        if (can.on && can.source == source)
            return CONSUMER_CAN;
    }
    return 0u;
}

unsigned UsartsFromLext(const KV58ConfigCLK& m)
{
    for (int n = 1; n <= m.Traits().usarts; ++n) {
        const Usart usart = UsartOf(m, n);
        if (usart.on && usart.source == USART_CLOCK_SOURCE_LEXT)
            return CONSUMER_USART;
    }
    return 0u;
}

unsigned RtcFrom(const KV58ConfigCLK& m, RTCSEL source)
{
    return If(m.Get_ToRTC_Switch() && m.Get_RTCSEL() == source, CONSUMER_RTC);
}

// USB's PLL choice is passed in rather than recomputed, so it matches the constructor's
// m_usbFromPll.
unsigned PllConsumers(const KV58ConfigCLK& m, bool usbFromPll)
{
    const KV58SeriesTraits& t = m.Traits();
    unsigned consumers =
        If(m.Get_SYSCLKSelect() == SYSCLK_PLL, CONSUMER_SYSCLK) | If(usbFromPll, CONSUMER_USB);
    // Series with PLL halves count a clock output only through the halved settings; the other
    // series count CLKOUT_PLL, CLKOUT1_PLL or CLKOUT2_PLL.
    if (t.clockOutputs == KV58ClockOutputs::OneWithPllHalves)
        consumers |= ClockOutputFromPllHalves(m);
    else
        consumers |= ClockOutputsFrom(m, CLKOUT_PLL, CLKOUT1_PLL, CLKOUT2_PLL);
    consumers |=
        If(t.adcSourceSelector && m.Get_ToADC_Switch() && m.Get_adc_Clock_Source() == ADC_CLOCK_SOURCE_PLLCLK,
           CONSUMER_ADC);
    consumers |=
        If(HasI2SF5(t) && m.Get_I2SF5_Switch() && m.Get_i2sf5_Clock_Source() == I2SF5_CLOCK_SOURCE_PCLK,
           CONSUMER_I2SF5);
    return consumers | CansFrom(m, CAN_CLOCK_SOURCE_PLL);
}

bool UsbSwitchedOn(const KV58ConfigCLK& m)
{
    return m.Traits().usb != KV58UsbClock::None && m.Get_TO_USB_Switch() == TO_USB_SWITCH_ENABLE;
}

KV58KernelClock CanClock(const KV58ConfigCLK& m, int n)
{
    // A source that is neither the crystal nor the PLL falls to the APB1 bus clock.
    switch (CanOf(m, n).source) {
    case CAN_CLOCK_SOURCE_HEXT:
        return {m.Get_Hext_Input_Value()};
    case CAN_CLOCK_SOURCE_PLL:
        // On series where CAN takes the PLL's USB output, that output's clock is used instead of
        // the PLL clock itself.
        return {m.Traits().canFromPllUsbOutput ? m.PllUsbOutputClock() : m.Get_PLLCLKValue()};
    default:
        return {m.Get_APB1CLKValue()};
    }
}

// Marks the clock as from an oscillator; `kHz` is set only for LEXT, whose input value is in kHz.
KV58KernelClock Oscillator(double value, bool kHz = false)
{
    KV58KernelClock clock{value, kHz};
    clock.fromOscillator = true;
    return clock;
}

KV58KernelClock UsartClock(const KV58ConfigCLK& m, int n, double hickAtOutput)
{
    switch (UsartOf(m, n).source) {
    case USART_CLOCK_SOURCE_SCLK:
        return {m.Get_SYSCLKValue()};
    case USART_CLOCK_SOURCE_HICK48:
        return Oscillator(m.Traits().hickMHz);
    case USART_CLOCK_SOURCE_LEXT:
        return Oscillator(m.Get_Lext_Input_Value(), true);
    case USART_CLOCK_SOURCE_HICK:
        return Oscillator(hickAtOutput);
    default:
        // USART1 hangs on APB2, the others on APB1.
        return {n == 1 ? m.Get_APB2CLKValue() : m.Get_APB1CLKValue()};
    }
}

KV58KernelClock I2cClock(const KV58ConfigCLK& m, double hickAtOutput)
{
    switch (m.Get_i2c1_Clock_Source()) {
    case I2C1_CLOCK_SOURCE_SCLK:
        return {m.Get_SYSCLKValue()};
    case I2C1_CLOCK_SOURCE_HICK48:
        return Oscillator(m.Traits().hickMHz);
    case I2C1_CLOCK_SOURCE_HICK:
        return Oscillator(hickAtOutput);
    default:
        return {m.Get_APB1CLKValue()};
    }
}

KV58KernelClock I2sf5Clock(const KV58ConfigCLK& m, double hickAtOutput)
{
    switch (m.Get_i2sf5_Clock_Source()) {
    case I2SF5_CLOCK_SOURCE_SCLK:
        return {m.Get_SYSCLKValue()};
    case I2SF5_CLOCK_SOURCE_HICK:
        return Oscillator(m.Traits().i2sf5HickUndivided ? m.Traits().hickMHz : hickAtOutput);
    case I2SF5_CLOCK_SOURCE_EXTERNAL:
        // An external I2S clock has value 0 and known false, so callers can tell it apart from a
        // real 0 MHz.
        return {0.0, false, false};
    default:
        return {m.Get_PLLCLKValue()};
    }
}

bool UsbTakesPll(const KV58ConfigCLK& m)
{
    // On FromPll series USB always takes the PLL; on the others it takes the PLL whenever the
    // HICK-to-USB route is disabled.
    return m.Traits().usb == KV58UsbClock::FromPll || m.Get_HICK_TO_USB() == HICK_TO_USB_DISABLE;
}
} // namespace

KV58ClockPaths::KV58ClockPaths(const KV58ConfigCLK& model)
{
    const KV58ConfigCLK& m = model;
    const KV58SeriesTraits& t = m.Traits();
    m_usbOn = UsbSwitchedOn(m);
    // USB counts as taking a source only while switched on; otherwise it takes neither the PLL nor
    // HICK.
    m_usbFromPll = m_usbOn && UsbTakesPll(m);
    const bool usbFromHick = m_usbOn && !m_usbFromPll;
    m_rtcOn = m.Get_ToRTC_Switch();
    const bool twoOutputs = t.clockOutputs == KV58ClockOutputs::Two;
    // On two-output series this tells output 2; output 1 has its own flag below.
    m_clockOutputOn = twoOutputs ? m.Get_CLKOUT2_PinSelect() != CLKOUT2PIN_NONE
                                 : m.Get_CLKOUT_PinSelect() != CLKOUTPIN_NONE;
    m_clockOutput1On = twoOutputs && m.Get_CLKOUT1_PinSelect() != CLKOUT1PIN_NONE;
    m_adcOn = m.Get_ToADC_Switch();
    m_pll = PllConsumers(m, m_usbFromPll);
    // The PLL's reference is in use for the PLL, and for a clock output that halves the PLL anyway.
    const unsigned reference = m_pll | ClockOutputFromPllHalves(m);

    // Needs m_pll already set: with PLLRC_HEXT, a design whose system clock and USB both take the
    // PLL gets CONSUMER_SYSCLK | CONSUMER_USB in the crystal's set.
    m_hext = If(m.Get_SYSCLKSelect() == SYSCLK_HEXT, CONSUMER_SYSCLK) |
             ClockOutputsFrom(m, CLKOUT_HEXT, CLKOUT1_HEXT, CLKOUT2_HEXT) | RtcFrom(m, RTCSEL_HEXT) |
             CansFrom(m, CAN_CLOCK_SOURCE_HEXT) | (m.Get_PLLRC() == PLLRC_HEXT ? reference : 0u);
    m_hick = If(m.Get_SYSCLKSelect() == SYSCLK_HICK, CONSUMER_SYSCLK) |
             ClockOutputsFrom(m, CLKOUT_HICK, CLKOUT1_HICK, CLKOUT2_HICK) | If(usbFromHick, CONSUMER_USB) |
             (m.Get_PLLRC() == PLLRC_HICK ? reference : 0u);
    m_lext = RtcFrom(m, RTCSEL_LEXT) | UsartsFromLext(m) |
             ClockOutputsFrom(m, CLKOUT_LEXT, CLKOUT1_LEXT, CLKOUT2_LEXT);
    // LICK is passed no output-1 source (-1).
    m_lick = RtcFrom(m, RTCSEL_LICK) | ClockOutputsFrom(m, CLKOUT_LICK, -1, CLKOUT2_LICK);

    // The crystal divider counts only when the PLL has a consumer, takes the crystal, the series
    // is not flexible-only and the divider is not set to no division.
    m_hextDivider = m_pll != 0 && m.Get_PLLRC() == PLLRC_HEXT && !IsFlexibleOnly(t) &&
                    m.Get_PLLHEXTDIV() != PLLHEXT_NODIV;
    m_pllUsbOutput = m_usbFromPll || (t.canFromPllUsbOutput && CansFrom(m, CAN_CLOCK_SOURCE_PLL) != 0);

    // Any one of these conditions keeps HICK at hickMHz; otherwise every HICK consumer below sees
    // hickMHz / kHickDivider.
    const bool hickUndivided =
        !t.hickSclkChoice || t.hickOutputUndivided || usbFromHick ||
        (m.Get_SYSCLKSelect() == SYSCLK_HICK && m.Get_HICK_TO_SCLK() == HICK_TO_SCLK_NODIV) ||
        (m.Get_SYSCLKSelect() == SYSCLK_PLL && m.Get_PLLRC() == PLLRC_HICK);
    m_hickAtOutput = hickUndivided ? t.hickMHz : t.hickMHz / kHickDivider;
    // All three CAN and USART slots are filled whatever the series has, so Can(n) and Usart(n)
    // always return a computed value.
    for (int n = 1; n <= 3; ++n) {
        m_can[n - 1] = CanClock(m, n);
        m_usart[n - 1] = UsartClock(m, n, m_hickAtOutput);
    }
    m_i2c = I2cClock(m, m_hickAtOutput);
    m_i2sf5 = I2sf5Clock(m, m_hickAtOutput);
}
