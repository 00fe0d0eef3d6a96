/*
 * Builds, once, a table of clock-tree traits with one entry for each of the 24 series and answers
 * lookups in it. Three family builders, UsbTree, UsbLessTree and FlexibleTree, each start from
 * Series and lay down defaults. BuildTable then sets limits through SetLimits and overrides fields
 * per series before pushing a copy. KV58FindTraits searches that table linearly, KV58Traits ends
 * the program when a series has no entry, and the predicates classify an entry by its PLL kind.
 */
#include "KV58SeriesTraits.h"

#include "KV58ConfigCLK.h"

#include <QtGlobal>

#include <vector>

namespace
{
using Pll = KV58PllKind;
using Raise = KV58ApbRaise;
using Usb = KV58UsbClock;
using Outputs = KV58ClockOutputs;

// Values for rtcCrystalDivider: 128 for the trees built by UsbTree, 32 for those built by
// UsbLessTree.
const int kRtcCrystalDividerMultiplierTrees = 128;
const int kRtcCrystalDividerUsbLessTrees = 32;

// Sets only identity fields; every other field keeps the value KV58SeriesTraits starts with.
KV58SeriesTraits Series(KV58MCUSERIALS series, const char* prefix, const char* bitmap, const char* places)
{
    KV58SeriesTraits traits;
    traits.series = series;
    traits.templatePrefix = prefix;
    traits.bitmap = bitmap;
    traits.places = places;
    return traits;
}

// Most series pass 0 for apb3Max; only F748, F763, M835, M839 and the F78x series pass 90.
void SetLimits(KV58SeriesTraits& t, int sysclkMax, int apb1Max, int apb2Max, int apb3Max, Raise raise)
{
    t.sysclkMax = sysclkMax;
    t.apb1Max = apb1Max;
    t.apb2Max = apb2Max;
    t.apb3Max = apb3Max;
    t.apbRaise = raise;
}

// The multiplier and dual-mode trees with USB: one clock output with the PLL halved and quartered,
// the ADC clock with its switch and the RTC from the crystal divided by 128.
KV58SeriesTraits UsbTree(KV58MCUSERIALS series, const char* prefix, const char* bitmap, Pll pll)
{
    // The USB trees pass the bitmap name as places too.
    KV58SeriesTraits t = Series(series, prefix, bitmap, bitmap);
    t.pll = pll;
    t.usb = Usb::FromPllOrHick;
    t.rtcCrystalDivider = kRtcCrystalDividerMultiplierTrees;
    t.adcSwitch = true;
    t.autoStepMode = true;
    // Wait cycles and a raised multiplier minimum go only to the dual-mode PLL. Multiplier trees
    // keep the struct's own pllMultiplierMin, and WB731 and F757 later replace the F731 minimum.
    t.flashWaitCycles = pll == Pll::DualMode;
    if (pll == Pll::DualMode)
        t.pllMultiplierMin = PLL_INPUT_MIN_VALUE_F731;
    return t;
}

// The dual-mode trees without USB: as above with the RTC from the crystal divided by 32.
KV58SeriesTraits UsbLessTree(KV58MCUSERIALS series, const char* prefix, const char* bitmap,
                             const char* places)
{
    // Leaves usb as the struct starts it, unlike UsbTree, which sets FromPllOrHick.
    KV58SeriesTraits t = Series(series, prefix, bitmap, places);
    t.pll = Pll::DualMode;
    t.pllMultiplierMin = PLL_INPUT_MIN_VALUE_F745;
    t.rtcCrystalDivider = kRtcCrystalDividerUsbLessTrees;
    t.adcSwitch = true;
    t.flashWaitCycles = true;
    t.autoStepMode = true;
    t.clockOutPinMux = true;
    // F757 sets the same PA9 mux value by hand, and L608 adds the PB13 mux value of 3.
    t.clockOutPa9Mux = 5;
    return t;
}

// The flexible-only trees: the PLL clock whole at a clock output with two dividers, the crystal and
// HICK divided on their way to the system clock, the ERTC with its own crystal divider.
KV58SeriesTraits FlexibleTree(KV58MCUSERIALS series, const char* prefix, const char* bitmap,
                              const char* places, Pll pll)
{
    KV58SeriesTraits t = Series(series, prefix, bitmap, places);
    t.pll = pll;
    t.systemDividers = true;
    // Six, the same divisor as KV58Dividers::kHickDivider; F712 uses 2 instead.
    t.hickPllDivider = 6;
    t.clockOutputs = Outputs::OneWithPll;
    t.clockOutPinMux = true;
    t.twoStageClockOutDivider = true;
    t.flashWaitCycles = true;
    t.autoStepMode = true;
    return t;
}

// Returns a fresh KV58LdoSteps, so flags such as lowestIs1V2 or highUpTo must be set after the
// call. L608 passes infinity as high, while F748, F763, M835 and M839 pass it as low.
KV58LdoSteps ThreeSteps(double high, double low)
{
    KV58LdoSteps steps;
    steps.set = true;
    steps.high = high;
    steps.low = low;
    return steps;
}

std::vector<KV58SeriesTraits> BuildTable()
{
    // Entries go in push order, which differs from the enum order. Lookup is linear, so the order
    // does not matter.
    std::vector<KV58SeriesTraits> table;

    // The multiplier trees.
    KV58SeriesTraits t = UsbTree(KV58F712, "kv58f712", "712PLL", Pll::Multiplier);
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_F712, 100, 100, 0, Raise::HalfMaximum);
    // The USB clock from the PLL alone; HICK runs at 8 MHz, undivided into the system clock.
    t.usb = Usb::FromPll;
    t.hickMHz = 8.0;
    t.hickSclkChoice = false;
    // F712 alone among the multiplier trees sets hickMHz, hickSclkChoice, hickPllDivider,
    // clockOutDivider and ahbStepsForFastPll, and it turns off UsbTree's auto step mode.
    t.hickPllDivider = 2;
    t.clockOutDivider = false;
    t.autoStepMode = false;
    t.ahbStepsForFastPll = true;
    table.push_back(t);
    // Each assignment to t starts again from a builder's result, so F712's overrides never carry
    // over to F726 or later series.
    t = UsbTree(KV58F726, "kv58f726", "726PLL", Pll::Multiplier);
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_F726, 100, 100, 0, Raise::HalfMaximum);
    table.push_back(t);
    for (KV58MCUSERIALS series : {KV58F712A, KV58F719, KV58A712A}) {
        const bool a712a = series == KV58A712A;
        // F712A and F719 share the prefix kv58f712a_719; A712A has its own prefix and the lower
        // APB limits of 100 instead of 120.
        t = UsbTree(series, a712a ? "kv58a712a" : "kv58f712a_719",
                    series == KV58F712A  ? "712APLL"
                    : series == KV58F719 ? "719PLL"
                                         : "A712APLL",
                    Pll::Multiplier);
        const int maximum = a712a                ? SYSCLK_INPUT_MAX_VALUE_A712A
                            : series == KV58F719 ? SYSCLK_INPUT_MAX_VALUE_F719
                                                 : SYSCLK_INPUT_MAX_VALUE_F712A;
        SetLimits(t, maximum, a712a ? 100 : 120, a712a ? 100 : 120, 0, Raise::HalfMaximum);
        // Only these three series get the crystal divider choice.
        t.pllCrystalDividerChoice = true;
        table.push_back(t);
    }

    // The dual-mode trees with USB.
    t = UsbTree(KV58F731, "kv58f731", "731PLL", Pll::DualMode);
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_F731, 75, 75, 0, Raise::HalfMaximum);
    table.push_back(t);
    t = UsbTree(KV58WB731, "kv58wb731", "WB731PLL", Pll::DualMode);
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_WB731, 75, 75, 0, Raise::HalfMaximum);
    t.pllMultiplierMin = PLL_INPUT_MIN_VALUE_WB731;
    table.push_back(t);
    t = UsbTree(KV58F757, "kv58f757", "757PLL", Pll::DualMode);
    // F757 is the only USB tree with Raise::None; it also enables the clock-out pin mux that
    // UsbTree leaves off.
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_F757, 96, 96, 0, Raise::None);
    t.pllMultiplierMin = PLL_INPUT_MIN_VALUE_F757;
    t.clockOutPinMux = true;
    t.clockOutPa9Mux = 5;
    t.clockOutPb13Mux = 3;
    table.push_back(t);

    // The dual-mode trees without USB.
    t = UsbLessTree(KV58F745, "kv58f745", "745PLL", "745PLL");
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_F745, 120, 120, 0, Raise::None);
    table.push_back(t);
    t = UsbLessTree(KV58L608, "kv58l608", "L608PLL", "L608PLL");
    SetLimits(t, SYSCLK_INPUT_MAX_VALUE_L608, 80, 80, 0, Raise::None);
    t.pllMultiplierMin = PLL_INPUT_MIN_VALUE_L608;
    t.hickOutputUndivided = true;
    t.usarts = 2;
    // L608 turns off the auto step mode that UsbLessTree sets and has two USARTs.
    t.autoStepMode = false;
    t.ldo = ThreeSteps(std::numeric_limits<double>::infinity(), 32.0);
    t.clockOutPb13Mux = 3;
    table.push_back(t);
    for (KV58MCUSERIALS series : {KV58F748, KV58F763}) {
        const bool f748 = series == KV58F748;
        // F748 and F763 share both the prefix and the places name 748PLL; only the bitmap differs.
        t = UsbLessTree(series, "kv58f748_763", f748 ? "748PLL" : "763PLL", "748PLL");
        SetLimits(t, f748 ? SYSCLK_INPUT_MAX_VALUE_F748 : SYSCLK_INPUT_MAX_VALUE_F763, 200, 200, 90,
                  Raise::None);
        t.pllMultiplierMin = f748 ? PLL_INPUT_MIN_VALUE_F748 : PLL_INPUT_MIN_VALUE_F763;
        t.cans = 1;
        t.ldo = ThreeSteps(120.0, std::numeric_limits<double>::infinity());
        // Set after ThreeSteps because that call rebuilds the whole KV58LdoSteps.
        t.ldo.lowestIs1V2 = true;
        table.push_back(t);
    }

    // The flexible-only trees.
    for (KV58MCUSERIALS series : {KV58F766, KV58F774}) {
        const bool f766 = series == KV58F766;
        t = FlexibleTree(series, "kv58f766_774", f766 ? "766PLL" : "774PLL", f766 ? "766PLL" : "774PLL",
                         Pll::FlexibleFR);
        SetLimits(t, f766 ? SYSCLK_INPUT_MAX_VALUE_F766 : SYSCLK_INPUT_MAX_VALUE_F774, 144, 144, 0,
                  Raise::HalfMaximum);
        // Two clock outputs, the system-clock switch without dividers before it.
        t.clockOutputs = Outputs::Two;
        t.clockOutPinMux = false;
        t.twoStageClockOutDivider = false;
        t.systemDividers = false;
        // The same oscillator bounds go to the F78x series below.
        t.pllOscillatorMin = PLL_NS_CHECK_MIN_VALUE_F766F774;
        t.pllOscillatorMax = PLL_NS_CHECK_MAX_VALUE_F766F774;
        t.usb = Usb::FromPllOrHick;
        // The USB divider cap is 7 here and 8 on F752 and A752.
        t.usbDividerMax = 7.0;
        t.flashWaitCycles = false;
        t.flashClockDivider = true;
        t.ldo = ThreeSteps(240.0, 144.0);
        table.push_back(t);
    }
    for (KV58MCUSERIALS series : {KV58F752, KV58A752}) {
        const bool f752 = series == KV58F752;
        t = FlexibleTree(series, f752 ? "kv58f752" : "kv58a752", f752 ? "752PLL" : "A752PLL", "752PLL",
                         Pll::FlexibleFR);
        SetLimits(t, f752 ? SYSCLK_INPUT_MAX_VALUE_F752 : SYSCLK_INPUT_MAX_VALUE_A752, APB1_MAX_VALUE_F752,
                  150, 0, Raise::Apb1AboveLimit);
        t.pllDoubled = true;
        t.usb = Usb::FromPllOrHick;
        t.usbDividerMax = 8.0;
        t.adcSwitch = true;
        t.adcSourceSelector = true;
        t.usarts = 3;
        t.ldo = ThreeSteps(120.0, 64.0);
        table.push_back(t);
    }
    for (KV58MCUSERIALS series : {KV58M835, KV58M839}) {
        // M835 and M839 share prefix, bitmap and places; only the system-clock maximum differs.
        t = FlexibleTree(series, "kv58m835_839", "M835_839PLL", "M835_839PLL", Pll::FlexibleFR);
        SetLimits(t, series == KV58M835 ? SYSCLK_INPUT_MAX_VALUE_M835 : SYSCLK_INPUT_MAX_VALUE_M839,
                  APB1_MAX_VALUE_M835M839, 180, 90, Raise::None);
        t.hickOutputUndivided = true;
        t.cans = 1;
        t.ldo = ThreeSteps(150.0, std::numeric_limits<double>::infinity());
        // Set after ThreeSteps for the reason noted at F748.
        t.ldo.highUpTo = 180.0;
        t.ldo.lowestIs1V2 = true;
        table.push_back(t);
    }
    for (KV58MCUSERIALS series : {KV58F716, KV58F718, KV58F803}) {
        const char* const bitmap = series == KV58F716 ? "716PLL" : series == KV58F718 ? "718PLL" : "803PLL";
        t = FlexibleTree(series, series == KV58F803 ? "kv58f803" : "kv58f716_718", bitmap, bitmap,
                         Pll::FlexibleFP);
        const int maximum = series == KV58F716   ? SYSCLK_INPUT_MAX_VALUE_F716
                            : series == KV58F718 ? SYSCLK_INPUT_MAX_VALUE_F718
                                                 : SYSCLK_INPUT_MAX_VALUE_F803;
        SetLimits(t, maximum, APB1_MAX_VALUE_F718F716F803, 216, 0, Raise::Apb1AboveLimit);
        t.usb = Usb::FromPllOrHick;
        t.ldo = ThreeSteps(192.0, 108.0);
        // The only series given a template crystal frequency, 12000000 Hz.
        t.templateCrystalHz = 12000000;
        table.push_back(t);
    }
    for (KV58MCUSERIALS series : {KV58F781, KV58F782, KV58F783}) {
        const char* const bitmap = series == KV58F781 ? "781PLL" : series == KV58F782 ? "782PLL" : "783PLL";
        // F781 and F782 use the places name 781PLL, while F783 uses its own.
        t = FlexibleTree(series, "kv58f78x", bitmap, series == KV58F783 ? "783PLL" : "781PLL",
                         Pll::FlexibleFP);
        SetLimits(t, SYSCLK_INPUT_MAX_VALUE_F78, APB1_MAX_VALUE_F78, 192, 90, Raise::None);
        t.pllOscillatorMin = PLL_NS_CHECK_MIN_VALUE_F766F774;
        t.pllOscillatorMax = PLL_NS_CHECK_MAX_VALUE_F766F774;
        t.usb = Usb::FromPllOrHick;
        t.cans = 3;
        t.canFromPllUsbOutput = true;
        // These are among the FP series, so HasI2SF5 is true for them as well.
        t.i2sf5HickUndivided = true;
        t.ldo = ThreeSteps(160.0, 108.0);
        table.push_back(t);
    }
    return table;
}

const std::vector<KV58SeriesTraits>& Table()
{
    // A function-local static, built on the first call. The vector is never changed afterwards, so
    // pointers from KV58FindTraits stay valid until exit.
    static const std::vector<KV58SeriesTraits> table = BuildTable();
    return table;
}
} // namespace

const KV58SeriesTraits* KV58FindTraits(KV58MCUSERIALS series)
{
    for (const KV58SeriesTraits& traits : Table()) {
        if (traits.series == series)
            return &traits;
    }
    return nullptr;
}

const KV58SeriesTraits& KV58Traits(KV58MCUSERIALS series)
{
    const KV58SeriesTraits* traits = KV58FindTraits(series);
    // qFatal ends the program. Each of the 24 series in kSeries has an entry, so this is reached
    // only for another value.
    if (!traits)
        qFatal("no traits for series %d", int(series));
    return *traits;
}

bool IsFlexibleOnly(const KV58SeriesTraits& traits)
{
    // True for F766, F774, F752, A752, M835 and M839 (FR) and for the six FP series.
    return traits.pll == KV58PllKind::FlexibleFR || traits.pll == KV58PllKind::FlexibleFP;
}

bool IsFP(const KV58SeriesTraits& traits)
{
    return traits.pll == KV58PllKind::FlexibleFP;
}

// The FP series have the I2SF5 clock.
bool HasI2SF5(const KV58SeriesTraits& traits)
{
    // True for F716, F718, F803, F781, F782 and F783.
    return IsFP(traits);
}
