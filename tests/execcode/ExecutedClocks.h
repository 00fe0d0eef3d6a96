#pragma once

#include "KV58Types.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// What a generated design configured, as the stand-in of the firmware library
// holds it after the design's main program ran up to its endless loop: the
// oscillators running and every selector, divider and PLL parameter, read from
// the stand-in's "key value" lines.
struct ChipState {
    QHash<QString, QString> values;
    // The library calls in order, for the reader of a failure.
    QStringList calls;

    QString Text(const QString& key) const { return values.value(key); }
    double Number(const QString& key) const { return values.value(key).toDouble(); }
    bool Flag(const QString& key) const { return values.value(key) == QLatin1String("1"); }
};

// The clock a consumer receives from the code: whether the code configured the
// consumer at all, its frequency, and the oscillator on its way that the code
// selects but never started (empty when everything on the way runs). A clock
// from an external input has no frequency the code knows.
struct CodeClock {
    bool configured = true;
    double hz = 0.0;
    QString unstarted;
    bool known = true;

    // The same way on, through a divider (or a multiplier below 1).
    CodeClock Divided(double divider) const;
};

// The clocks of a series' device as the library values the code selects define
// them, from the stand-in's state and the facts of the device that no call of
// the code holds: what the internal oscillator gives, how it feeds the PLL,
// whether the system clock is the PLL halved, how the ADC is clocked, which
// HICK a clock output or I2SF5 takes, and how a pin becomes the clock output.
class ExecutedClocks
{
public:
    ExecutedClocks(KV58MCUSERIALS series, const ChipState& state);

    // The consumers this test compares, in the order of its report.
    static QStringList Consumers();
    // The clock `consumer` receives.
    CodeClock Of(const QString& consumer) const;
    // A wait of the code that never ended, or empty.
    QString Stuck() const { return m_state.Text("stuck"); }
    // The settings the code gave a library value the stand-in knows no meaning of ("?").
    QStringList UnknownValues() const;
    // Whether the code must set the pin of the single clock output to its multiplexed function.
    bool NeedsPinMux() const;
    // The multiplexed function that takes `pin` ("PA9") to a clock output.
    int PinMux(const QString& pin) const;

private:
    struct Consumer {
        const char* name;
        std::function<CodeClock(const ExecutedClocks&)> clock;
    };
    static const QVector<Consumer>& Table();

    CodeClock Oscillator(const char* key, double hz, const char* name) const;
    CodeClock Hext() const;
    CodeClock HickAt48() const;
    CodeClock HickDivided() const;
    // HICK as a clock output or a peripheral selector takes it: 48 MHz while it runs undivided.
    CodeClock HickOut(bool always48) const;
    bool HickRunsUndivided() const;
    CodeClock PllReference() const;
    CodeClock PllOscillator() const;
    CodeClock Pll() const;
    CodeClock ConfiguredPll() const;
    CodeClock PllUsb() const;
    CodeClock SystemClock() const;
    CodeClock Ahb() const;
    CodeClock Apb(int bus) const;
    CodeClock ApbTimers(int bus) const;
    CodeClock Usb() const;
    CodeClock Adc() const;
    CodeClock ClockOutput(const QString& key) const;
    CodeClock ClockOutSource(const QString& source) const;
    CodeClock Rtc() const;
    CodeClock KernelClock(const QString& key, const CodeClock& pclk) const;
    CodeClock I2sf5() const;
    CodeClock Can(int can) const;
    // A selector the code never set: the consumer is not configured.
    static CodeClock NotConfigured();

    KV58MCUSERIALS m_series;
    ChipState m_state;
};
