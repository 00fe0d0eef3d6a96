#pragma once

#include "KV58ConfigCLK.h"
#include "KV58Types.h"

#include <limits>

// What sets the series apart, in one table read by the clock model's rules, by
// the code generator and by the clock-tree pages: limits, the kind of PLL, the
// clocks and consumers the series has, the templates and the drawing.
enum class KV58PllKind {
    Multiplier, // a plain multiplier
    DualMode,   // multiplier or flexible (MS, NS, FR)
    FlexibleFR, // flexible only: MS, NS and the output divider FR
    FlexibleFP, // flexible only: MS, NS, the output divider FP and the USB divider FU
};

// When the model raises an APB divider of 1 to 2 by itself.
enum class KV58ApbRaise {
    None,
    HalfMaximum,   // APB1 or APB2 above half the series maximum
    Apb1AboveLimit // the AHB clock above the APB1 limit
};

// Where the USB clock comes from.
enum class KV58UsbClock {
    None,
    FromPll,       // the PLL only: a choice of HICK is ignored
    FromPllOrHick, // the PLL or HICK at 48 MHz
};

// The clock outputs and the PLL clock they can take.
enum class KV58ClockOutputs {
    OneWithPllHalves, // one output: the PLL halved or quartered
    OneWithPll,       // one output: the PLL clock
    Two,              // output 1 and output 2, each with the PLL clock
};

// The output of the power regulator the code sets for the system clock S: 1V3
// while S is above `high` (and not above `highUpTo`), else 1V2 while S is above
// `low` or the series never goes below 1V2, else 1V1.
struct KV58LdoSteps {
    bool set = false; // false: the code leaves the regulator as it is
    double high = std::numeric_limits<double>::infinity();
    double highUpTo = std::numeric_limits<double>::infinity();
    double low = std::numeric_limits<double>::infinity();
    bool lowestIs1V2 = false;
};

struct KV58SeriesTraits {
    KV58MCUSERIALS series;
    const char* templatePrefix;
    const char* bitmap; // the drawing the page shows: ":/image/<bitmap>.bmp"
    const char* places; // the table of widget places on it: ":/places/<places>.places"

    // Limits (MHz).
    int sysclkMax = 0; // highest system, AHB and timer clock
    int apb1Max = 0;
    int apb2Max = 0;
    int apb3Max = 0; // 0: no APB3 bus
    KV58ApbRaise apbRaise = KV58ApbRaise::None;
    // The lowest PLL clock in multiplier mode on the dual-mode series; 0 for none.
    int pllMultiplierMin = 0;
    // The range of the PLL oscillator (NS x input / MS).
    double pllOscillatorMin = PLL_NS_CHECK_MIN_VALUE_OTHER;
    double pllOscillatorMax = PLL_NS_CHECK_MAX_VALUE_OTHER;

    // Clocks.
    KV58PllKind pll = KV58PllKind::Multiplier;
    // The PLL runs at twice the system clock (the system clock takes it halved).
    bool pllDoubled = false;
    // The crystal and HICK reach the system-clock switch through dividers of their own.
    bool systemDividers = false;
    // The crystal reaches the PLL through a divider of /2 to /5 (not a fixed /2).
    bool pllCrystalDividerChoice = false;
    KV58UsbClock usb = KV58UsbClock::None;
    // The highest USB divider of the PLL path (from 1 in half steps); the doubled PLL's are whole, 2 to 8.
    double usbDividerMax = 4.0;
    double hickMHz = 48.0; // the internal high-speed oscillator
    // HICK reaches the system-clock switch divided by 6 or undivided (else as it runs).
    bool hickSclkChoice = true;
    // HICK reaches the PLL divided by this.
    int hickPllDivider = 12;
    // The clock output takes HICK undivided whatever the system clock takes ("hick48").
    bool hickOutputUndivided = false;
    // The divider between the crystal and the RTC; 0: the ERTC's own divider setting (/2 to /31).
    int rtcCrystalDivider = 0;

    // Consumers.
    KV58ClockOutputs clockOutputs = KV58ClockOutputs::OneWithPllHalves;
    bool clockOutDivider = true;    // a divider between the clock-output source and its pin
    bool adcSwitch = false;         // an ADC clock with its switch (and, unless selected, its divider)
    bool adcSourceSelector = false; // the ADC clock from the AHB clock or the PLL
    int usarts = 0;                 // USART clock selectors (with one for I2C1)
    int cans = 0;                   // CAN clock selectors
    // The CAN input "pll" carries the PLL's USB output (after FU), not the PLL clock.
    bool canFromPllUsbOutput = false;
    // The I2SF5 clock takes HICK undivided, whatever divides it elsewhere.
    bool i2sf5HickUndivided = false;

    // Code generation.
    bool flashWaitCycles = false;   // the flash wait cycles follow the system clock
    bool flashClockDivider = false; // the flash clock is divided above 208 MHz
    bool autoStepMode = false;      // a system clock above 108 MHz is raised in steps
    // The switch to a PLL clock of 168 MHz and above steps the AHB divider down first.
    bool ahbStepsForFastPll = false;
    KV58LdoSteps ldo;
    bool clockOutPinMux = false;          // the clock-output pin is set to its multiplexed function
    bool twoStageClockOutDivider = false; // the clock output divides in two stages
    int clockOutPa9Mux = 0;               // the multiplexed function of PA9 as the clock output
    int clockOutPb13Mux = 0;              // the same for PB13
    int templateCrystalHz = 8000000;      // the crystal the configuration-header template holds
};

// The traits of `series`; every one of the 24 series has an entry.
const KV58SeriesTraits& KV58Traits(KV58MCUSERIALS series);
// The same for any value; null for one that is not a series.
const KV58SeriesTraits* KV58FindTraits(KV58MCUSERIALS series);

// Series groups of the model's rules, from the traits.
bool IsFlexibleOnly(const KV58SeriesTraits& traits);
// The FP series: the flexible PLL with the output divider FP and the USB divider FU.
bool IsFP(const KV58SeriesTraits& traits);
bool HasI2SF5(const KV58SeriesTraits& traits);
