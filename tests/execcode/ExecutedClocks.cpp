/*
 * Works out, for each named clock consumer, the frequency the generated code would produce, using
 * a ChipState of flags, numbers and texts read by string keys, plus per-series facts that state
 * does not hold. A static table maps consumer names to member functions; Of looks a name up and
 * evaluates that chain, which walks back from the consumer through dividers, the buses, the system
 * clock and the PLL to an oscillator. Every step returns a CodeClock, and Divided copies the whole
 * value and changes only hz, so an unstarted oscillator's name or an unknown flag travels up to
 * the consumer. Facts is rebuilt from the series on each call.
 */
#include "ExecutedClocks.h"

#include <functional>

namespace
{
const double kMHz = 1e6;
const double kLickHz = 40000.0;
const double kLextHz = 32768.0;
// HICK through its /6 stage.
const double kHickDividedHz = 8.0 * kMHz;

enum class AdcClock {
    None,     // no ADC clock of its own in the code
    Divider,  // the APB2 clock divided (crm_adc_clock_div_set)
    Selector, // the AHB clock or the PLL clock (crm_adc_clock_select)
    Ahb,      // the AHB clock: the page's ADC box hangs on the AHB
};

// What the code does not say about a device.
struct DeviceFacts {
    double hickHz = 48.0 * kMHz;        // HICK undivided
    double hickPllInputHz = 4.0 * kMHz; // HICK as the PLL's reference
    bool pllDoubled = false;            // the system clock is the PLL halved
    AdcClock adc = AdcClock::Divider;
    bool clockOutHick48 = false; // the clock output's HICK input is the 48 MHz one
    bool i2sf5Hick48 = false;    // I2SF5's HICK input is the 48 MHz one
    // The code sets the pin of the single clock output to its multiplexed function.
    bool clockOutPinMux = false;
    // The multiplexed function that takes PA9 or PB13 to the clock output; GPIO_MUX_0 elsewhere.
    int pa9Mux = 0;
    int pb13Mux = 0;
};

// Series are grouped by the facts they share; any series not listed returns the defaults, which
// are a 48 MHz HICK, a 4 MHz HICK PLL reference, a divided APB2 ADC clock and no pin multiplexing.
DeviceFacts Facts(KV58MCUSERIALS series)
{
    DeviceFacts facts;
    switch (series) {
    case KV58F712:
        // An 8 MHz HICK without a 48 MHz stage, halved into the PLL.
        facts.hickHz = 8.0 * kMHz;
        break;
    case KV58F745:
    case KV58F748:
    case KV58F763:
        facts.clockOutPinMux = true;
        facts.pa9Mux = 5;
        break;
    case KV58F757:
        facts.clockOutPinMux = true;
        facts.pa9Mux = 5;
        facts.pb13Mux = 3;
        break;
    case KV58L608:
        facts.clockOutHick48 = true; // the source is named "hick48"
        facts.clockOutPinMux = true;
        facts.pa9Mux = 5;
        facts.pb13Mux = 3;
        break;
    case KV58F766:
    case KV58F774:
        facts.hickPllInputHz = 8.0 * kMHz;
        facts.adc = AdcClock::Ahb;
        break;
    case KV58F752:
    case KV58A752:
        facts.hickPllInputHz = 8.0 * kMHz;
        facts.pllDoubled = true;
        facts.adc = AdcClock::Selector;
        facts.clockOutPinMux = true;
        break;
    case KV58M835:
    case KV58M839:
        facts.hickPllInputHz = 8.0 * kMHz;
        facts.adc = AdcClock::None;
        facts.clockOutHick48 = true;
        facts.clockOutPinMux = true;
        break;
    case KV58F716:
    case KV58F718:
    case KV58F803:
        facts.hickPllInputHz = 8.0 * kMHz;
        facts.adc = AdcClock::None;
        facts.clockOutPinMux = true;
        break;
    case KV58F781:
    case KV58F782:
    case KV58F783:
        facts.hickPllInputHz = 8.0 * kMHz;
        facts.adc = AdcClock::Ahb;
        facts.i2sf5Hick48 = true;
        facts.clockOutPinMux = true;
        break;
    default:
        break;
    }
    return facts;
}

bool Is(const QString& text, const char* name)
{
    // Exact and case-sensitive comparison of state text with a fixed name.
    return text == QLatin1String(name);
}
} // namespace

CodeClock CodeClock::Divided(double divider) const
{
    CodeClock clock = *this;
    // A divider of 0 or less gives 0 Hz instead of dividing by zero; the other fields are copied
    // unchanged.
    clock.hz = divider > 0.0 ? hz / divider : 0.0;
    return clock;
}

ExecutedClocks::ExecutedClocks(KV58MCUSERIALS series, const ChipState& state)
    : m_series(series), m_state(state)
{
}

const QVector<ExecutedClocks::Consumer>& ExecutedClocks::Table()
{
    using C = ExecutedClocks;
    // A function-local static, built once on first use; its order sets the order of Consumers().
    // USART1 is clocked from APB2 and the other kernel clocks from APB1.
    static const QVector<Consumer> table = {
        {"system clock", [](const C& c) { return c.SystemClock(); }},
        {"AHB", [](const C& c) { return c.Ahb(); }},
        {"APB1", [](const C& c) { return c.Apb(1); }},
        {"APB1 timers", [](const C& c) { return c.ApbTimers(1); }},
        {"APB2", [](const C& c) { return c.Apb(2); }},
        {"APB2 timers", [](const C& c) { return c.ApbTimers(2); }},
        {"APB3", [](const C& c) { return c.Apb(3); }},
        {"PLL", [](const C& c) { return c.ConfiguredPll(); }},
        {"USB", [](const C& c) { return c.Usb(); }},
        {"ADC", [](const C& c) { return c.Adc(); }},
        {"clock output", [](const C& c) { return c.ClockOutput("clkout"); }},
        {"clock output 1", [](const C& c) { return c.ClockOutput("clkout1"); }},
        {"clock output 2", [](const C& c) { return c.ClockOutput("clkout2"); }},
        {"RTC", [](const C& c) { return c.Rtc(); }},
        {"USART1", [](const C& c) { return c.KernelClock("usart1", c.Apb(2)); }},
        {"USART2", [](const C& c) { return c.KernelClock("usart2", c.Apb(1)); }},
        {"USART3", [](const C& c) { return c.KernelClock("usart3", c.Apb(1)); }},
        {"I2C1", [](const C& c) { return c.KernelClock("i2c1", c.Apb(1)); }},
        {"I2SF5", [](const C& c) { return c.I2sf5(); }},
        {"CAN1", [](const C& c) { return c.Can(1); }},
        {"CAN2", [](const C& c) { return c.Can(2); }},
        {"CAN3", [](const C& c) { return c.Can(3); }},
    };
    return table;
}

QStringList ExecutedClocks::Consumers()
{
    QStringList names;
    for (const Consumer& consumer : Table())
        names << consumer.name;
    return names;
}

CodeClock ExecutedClocks::Of(const QString& consumer) const
{
    // A linear search over the table; a name that is not in it gives NotConfigured rather than an
    // error.
    for (const Consumer& entry : Table()) {
        if (consumer == QLatin1String(entry.name))
            return entry.clock(*this);
    }
    return NotConfigured();
}

bool ExecutedClocks::NeedsPinMux() const
{
    return Facts(m_series).clockOutPinMux;
}

int ExecutedClocks::PinMux(const QString& pin) const
{
    // Pins other than PA9 and PB13 return 0, as do series whose facts leave these values unset.
    if (Is(pin, "PA9"))
        return Facts(m_series).pa9Mux;
    if (Is(pin, "PB13"))
        return Facts(m_series).pb13Mux;
    return 0;
}

QStringList ExecutedClocks::UnknownValues() const
{
    QStringList keys;
    for (auto it = m_state.values.cbegin(); it != m_state.values.cend(); ++it) {
        // Collects every key whose value is the text "?"; sorting makes the result independent of
        // the map's iteration order.
        if (it.value() == QLatin1String("?"))
            keys << it.key();
    }
    keys.sort();
    return keys;
}

CodeClock ExecutedClocks::NotConfigured()
{
    CodeClock clock;
    clock.configured = false;
    return clock;
}

CodeClock ExecutedClocks::Oscillator(const char* key, double hz, const char* name) const
{
    CodeClock clock;
    // When the start flag is off, hz keeps the CodeClock default and the oscillator's name goes
    // into unstarted, so a consumer shows which oscillator was left stopped.
    if (m_state.Flag(key))
        clock.hz = hz;
    else
        clock.unstarted = name;
    return clock;
}

CodeClock ExecutedClocks::Hext() const
{
    return Oscillator("osc.hext", m_state.Number("crystal"), "HEXT");
}

CodeClock ExecutedClocks::HickAt48() const
{
    // Uses the series' hickHz, which is 8 MHz on F712 and 48 MHz on every other series.
    return Oscillator("osc.hick", Facts(m_series).hickHz, "HICK");
}

CodeClock ExecutedClocks::HickDivided() const
{
    return Oscillator("osc.hick", kHickDividedHz, "HICK");
}

// HICK leaves its /6 stage out once the system clock takes it at 48 MHz, the
// USB clock takes it, or the PLL that gives the system clock takes it.
bool ExecutedClocks::HickRunsUndivided() const
{
    const QString sclk = m_state.Text("sclk");
    return (Is(sclk, "hick") && m_state.Flag("sclk.hick48")) ||
           (m_state.Flag("usb.configured") && Is(m_state.Text("usb.source"), "hick")) ||
           (Is(sclk, "pll") && Is(m_state.Text("pll.reference"), "hick"));
}

CodeClock ExecutedClocks::HickOut(bool always48) const
{
    // always48 forces the undivided rate, for series whose input is the 48 MHz one; otherwise the
    // rate depends on whether another user has HICK running undivided.
    return always48 || HickRunsUndivided() ? HickAt48() : HickDivided();
}

CodeClock ExecutedClocks::PllReference() const
{
    const QString reference = m_state.Text("pll.reference");
    // A HICK reference uses the per-series PLL input rate (4 or 8 MHz) rather than the HICK
    // output; "hext_div" divides the crystal by hext.plldivider, and any other text is taken as
    // the undivided crystal.
    if (Is(reference, "hick"))
        return Oscillator("osc.hick", Facts(m_series).hickPllInputHz, "HICK");
    if (Is(reference, "hext_div"))
        return Hext().Divided(m_state.Number("hext.plldivider"));
    return Hext();
}

// The PLL's oscillator: the multiplier's output, or NS x reference / MS of the flexible PLL.
CodeClock ExecutedClocks::PllOscillator() const
{
    // Returns before the reference is read, so a stopped PLL reports "PLL" as unstarted rather
    // than an oscillator name.
    if (!m_state.Flag("osc.pll")) {
        CodeClock stopped;
        stopped.unstarted = "PLL";
        return stopped;
    }
    CodeClock clock = PllReference();
    // Any form other than "multiplier" takes the NS/MS path: an 8 MHz reference with NS 150 and MS
    // 3 gives 400 MHz.
    if (Is(m_state.Text("pll.form"), "multiplier"))
        clock.hz *= m_state.Number("pll.mult");
    else
        clock.hz = clock.hz * m_state.Number("pll.ns") / m_state.Number("pll.ms");
    return clock;
}

CodeClock ExecutedClocks::Pll() const
{
    const CodeClock oscillator = PllOscillator();
    // Only the flexible form applies pll.divider: a 400 MHz oscillator with divider 4 gives 100
    // MHz.
    return Is(m_state.Text("pll.form"), "flexible") ? oscillator.Divided(m_state.Number("pll.divider"))
                                                    : oscillator;
}

// The PLL as a consumer of its own: configured by the code that sets its parameters.
CodeClock ExecutedClocks::ConfiguredPll() const
{
    // "-" marks a PLL form the code never set; other forms are evaluated normally.
    return Is(m_state.Text("pll.form"), "-") ? NotConfigured() : Pll();
}

CodeClock ExecutedClocks::PllUsb() const
{
    // Divides the oscillator before pll.divider by pll.fu; with the USB output off, hz becomes 0
    // but an earlier unstarted name from a stopped PLL is kept, so the root cause is reported.
    CodeClock clock = PllOscillator().Divided(m_state.Number("pll.fu"));
    if (!m_state.Flag("pllu.output")) {
        clock.hz = 0.0;
        if (clock.unstarted.isEmpty())
            clock.unstarted = "the PLL's USB output (pllu)";
    }
    return clock;
}

CodeClock ExecutedClocks::SystemClock() const
{
    const QString sclk = m_state.Text("sclk");
    if (Is(sclk, "pll"))
        return Pll().Divided(Facts(m_series).pllDoubled ? 2.0 : 1.0);
    if (Is(sclk, "hext"))
        return Hext().Divided(m_state.Number("sclk.hextdivider"));
    // Any sclk text other than "pll" or "hext" is taken as HICK, at 48 MHz or through its /6 stage
    // according to sclk.hick48.
    const CodeClock hick = m_state.Flag("sclk.hick48") ? HickAt48() : HickDivided();
    return hick.Divided(m_state.Number("sclk.hickdivider"));
}

CodeClock ExecutedClocks::Ahb() const
{
    return SystemClock().Divided(m_state.Number("ahb.divider"));
}

CodeClock ExecutedClocks::Apb(int bus) const
{
    return Ahb().Divided(m_state.Number(QString("apb%1.divider").arg(bus)));
}

CodeClock ExecutedClocks::ApbTimers(int bus) const
{
    // Dividing by 0.5 doubles the rate: AHB 100 MHz with APB divider 2 gives APB 50 MHz and timers
    // 100 MHz; with divider 1 the timers run at the APB rate.
    const bool divided = m_state.Number(QString("apb%1.divider").arg(bus)) != 1.0;
    return Apb(bus).Divided(divided ? 0.5 : 1.0);
}

CodeClock ExecutedClocks::Usb() const
{
    if (!m_state.Flag("usb.configured"))
        return NotConfigured();
    const QString source = m_state.Text("usb.source");
    // A HICK-fed USB clock always uses HickAt48, with no /6 stage; any source besides "hick" and
    // "pllu" is the PLL divided by usb.divider.
    if (Is(source, "hick"))
        return HickAt48();
    if (Is(source, "pllu"))
        return PllUsb();
    return Pll().Divided(m_state.Number("usb.divider"));
}

CodeClock ExecutedClocks::Adc() const
{
    // The per-series kind decides whether adc.on and the ADC settings are read at all: the Ahb and
    // None kinds ignore them.
    switch (Facts(m_series).adc) {
    case AdcClock::Ahb:
        return Ahb();
    case AdcClock::None:
        return NotConfigured();
    case AdcClock::Divider:
        return m_state.Flag("adc.on") ? Apb(2).Divided(m_state.Number("adc.divider")) : NotConfigured();
    case AdcClock::Selector:
        if (!m_state.Flag("adc.on"))
            return NotConfigured();
        return Is(m_state.Text("adc.source"), "pllclk") ? Pll() : Ahb();
    }
    return NotConfigured();
}

// The source of a clock output through its dividers (a divider the output does not have stays 1).
CodeClock ExecutedClocks::ClockOutput(const QString& key) const
{
    const QString source = m_state.Text(key);
    if (Is(source, "-") || Is(source, "noclk"))
        return NotConfigured();
    // A missing divider stage contributes 1, so the product is the full division: dividers 2, 4
    // and 1 give 8.
    const double divider = m_state.Number(key + ".divider") * m_state.Number(key + ".divider1") *
                           m_state.Number(key + ".divider2");
    return ClockOutSource(source).Divided(divider);
}

CodeClock ExecutedClocks::ClockOutSource(const QString& source) const
{
    // Each known source name is checked in turn; any text that matches none of them is taken as
    // the undivided PLL.
    if (Is(source, "lick"))
        return Oscillator("osc.lick", kLickHz, "LICK");
    if (Is(source, "lext"))
        return Oscillator("osc.lext", kLextHz, "LEXT");
    if (Is(source, "hick"))
        return HickOut(Facts(m_series).clockOutHick48);
    if (Is(source, "hext"))
        return Hext();
    if (Is(source, "sclk"))
        return SystemClock();
    if (Is(source, "usb") || Is(source, "usbfs"))
        return Usb();
    if (Is(source, "adc"))
        return Adc();
    if (Is(source, "pll/2"))
        return Pll().Divided(2.0);
    if (Is(source, "pll/4"))
        return Pll().Divided(4.0);
    return Pll();
}

// LICK, LEXT, HEXT divided by 128 or 32 or by the ERTC divider ("hext/n").
CodeClock ExecutedClocks::Rtc() const
{
    const QString source = m_state.Text("rtc");
    if (!m_state.Flag("rtc.on") || Is(source, "-"))
        return NotConfigured();
    if (Is(source, "lick"))
        return Oscillator("osc.lick", kLickHz, "LICK");
    if (Is(source, "lext"))
        return Oscillator("osc.lext", kLextHz, "LEXT");
    // The number after '/' is the divider, so "hext/128" divides the crystal by 128; text with no
    // '/' yields an empty section, which converts to 0, and Divided then gives 0 Hz.
    return Hext().Divided(source.section('/', 1).toDouble());
}

// A USART or I2C1 clock: `pclk` is the APB clock the peripheral hangs on.
CodeClock ExecutedClocks::KernelClock(const QString& key, const CodeClock& pclk) const
{
    const QString source = m_state.Text(key);
    if (Is(source, "-"))
        return NotConfigured();
    if (Is(source, "pclk"))
        return pclk;
    if (Is(source, "sclk"))
        return SystemClock();
    if (Is(source, "hick48"))
        return HickAt48();
    if (Is(source, "lext"))
        return Oscillator("osc.lext", kLextHz, "LEXT");
    // Any source other than the listed ones is taken as HICK, following HickOut without forcing
    // the 48 MHz input.
    return HickOut(false);
}

CodeClock ExecutedClocks::I2sf5() const
{
    const QString source = m_state.Text("i2sf5");
    if (Is(source, "-"))
        return NotConfigured();
    if (Is(source, "pllp"))
        return Pll();
    if (Is(source, "sclk"))
        return SystemClock();
    if (Is(source, "hick"))
        return HickOut(Facts(m_series).i2sf5Hick48);
    CodeClock external;
    // An external source has a frequency the chip state cannot give, so it is marked as not known
    // instead of given an hz value.
    external.known = false;
    return external;
}

CodeClock ExecutedClocks::Can(int can) const
{
    const QString source = m_state.Text(QString("can%1").arg(can));
    if (Is(source, "-"))
        return NotConfigured();
    if (Is(source, "hext"))
        return Hext();
    if (Is(source, "pll"))
        return Pll();
    if (Is(source, "pllu"))
        return PllUsb();
    // Any source other than "-", "hext", "pll" and "pllu" falls back to the APB1 clock.
    return Apb(1);
}
