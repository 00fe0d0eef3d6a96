#pragma once

#include "KV58Types.h"

class KV58ConfigCLK;

// The consumers a clock source can feed, as the bits of a set.
enum CLOCK_CONSUMER : unsigned {
    CONSUMER_SYSCLK = 1u << 0,
    CONSUMER_USB = 1u << 1,
    CONSUMER_CLKOUT = 1u << 2, // a clock output on its pin
    CONSUMER_RTC = 1u << 3,
    CONSUMER_ADC = 1u << 4,
    CONSUMER_CAN = 1u << 5,
    CONSUMER_I2SF5 = 1u << 6,
    CONSUMER_USART = 1u << 7,
};

// The clock a peripheral takes from its source: MHz, or kHz from LEXT. A clock
// from outside the device (an external I2S clock) is not known.
struct KV58KernelClock {
    double value = 0.0;
    bool kHz = false;
    bool known = true;
    // From an oscillator (HICK or LEXT) rather than a bus or the PLL: never over a limit.
    bool fromOscillator = false;
};

// Which paths of the clock tree the settings of a model use and what their
// consumers receive: the one answer by which the pages grey the groups not in
// use and fill their boxes, and by which the code generator starts each
// oscillator and the PLL before anything selects them. A source is in use
// while a consumer that is switched on (a clock output: on its pin) takes it,
// directly or through the PLL.
class KV58ClockPaths
{
public:
    explicit KV58ClockPaths(const KV58ConfigCLK& model);

    // The consumers of each source (sets of CLOCK_CONSUMER bits), through the PLL included.
    unsigned Hext() const { return m_hext; }
    unsigned Hick() const { return m_hick; }
    unsigned Lext() const { return m_lext; }
    unsigned Lick() const { return m_lick; }
    unsigned Pll() const { return m_pll; }

    // The clock configuration starts the crystal: a consumer besides the RTC takes it (the RTC's
    // own set-up starts it for the RTC).
    bool HextStarted() const { return (m_hext & ~CONSUMER_RTC) != 0; }
    // The clock configuration starts HICK. It runs from reset, so the peripherals that take it
    // directly need no start.
    bool HickStarted() const { return m_hick != 0; }
    bool PllInUse() const { return m_pll != 0; }
    // The divider between the crystal and the PLL.
    bool HextDividerInUse() const { return m_hextDivider; }
    // The USB clock is switched on, from the PLL or from HICK.
    bool UsbOn() const { return m_usbOn; }
    bool UsbFromPll() const { return m_usbFromPll; }
    bool UsbFromHick() const { return m_usbOn && !m_usbFromPll; }
    // The PLL's USB output (after its USB divider or FU) feeds USB or a CAN.
    bool PllUsbOutputInUse() const { return m_pllUsbOutput; }

    // The switched consumers that are on (a clock output: on its pin). On the series with two clock
    // outputs, ClockOutputOn tells output 2, the one the system clock and USB reach.
    bool RtcOn() const { return m_rtcOn; }
    bool ClockOutputOn() const { return m_clockOutputOn; }
    bool ClockOutput1On() const { return m_clockOutput1On; }
    bool AdcOn() const { return m_adcOn; }

    // HICK as a clock output and the peripherals that take HICK see it (MHz).
    double HickAtOutput() const { return m_hickAtOutput; }
    // The kernel clocks of the peripherals from the sources the model holds: CAN `n` and USART `n`
    // (1 to 3), I2C1 and I2SF5.
    KV58KernelClock Can(int n) const { return m_can[Index(n)]; }
    KV58KernelClock Usart(int n) const { return m_usart[Index(n)]; }
    KV58KernelClock I2c() const { return m_i2c; }
    KV58KernelClock I2sf5() const { return m_i2sf5; }

private:
    static int Index(int n) { return n >= 2 && n <= 3 ? n - 1 : 0; }

    bool m_usbOn = false;
    bool m_usbFromPll = false;
    bool m_rtcOn = false;
    bool m_clockOutputOn = false;
    bool m_clockOutput1On = false;
    bool m_adcOn = false;
    unsigned m_pll = 0;
    unsigned m_hext = 0;
    unsigned m_hick = 0;
    unsigned m_lext = 0;
    unsigned m_lick = 0;
    bool m_hextDivider = false;
    bool m_pllUsbOutput = false;
    double m_hickAtOutput = 0.0;
    KV58KernelClock m_can[3];
    KV58KernelClock m_usart[3];
    KV58KernelClock m_i2c;
    KV58KernelClock m_i2sf5;
};
