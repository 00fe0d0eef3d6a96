#pragma once

#include "KV58ConfigCLK.h"

#include <initializer_list>

// Series groups that only the target-library names and the code generator
// distinguish (the model's own groups are declared in KV58ConfigCLK.h).
namespace KV58Codegen
{
inline bool IsOneOf(KV58MCUSERIALS s, std::initializer_list<KV58MCUSERIALS> series)
{
    for (KV58MCUSERIALS candidate : series) {
        if (candidate == s)
            return true;
    }
    return false;
}

inline bool IsF78x(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F781, KV58F782, KV58F783});
}

inline bool IsF766F774(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F766, KV58F774});
}

inline bool IsF752A752(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F752, KV58A752});
}

// Flexible-only series whose PLL output divider is FR.
inline bool IsFRSeries(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F766, KV58F774, KV58F752, KV58A752, KV58M835, KV58M839});
}

// Main program: series with two clock outputs instead of one.
inline bool HasTwoClockOutputs(KV58MCUSERIALS s)
{
    return IsF766F774(s);
}

inline bool HasClockOutPinMux(KV58MCUSERIALS s)
{
    return !HasTwoClockOutputs(s) &&
           !IsOneOf(s, {KV58F712, KV58F726, KV58F731, KV58WB731, KV58F712A, KV58F719, KV58A712A});
}

inline bool HasTwoStageClockOutDivider(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F752, KV58A752, KV58F716, KV58F718, KV58F803, KV58M835, KV58M839, KV58F781,
                       KV58F782, KV58F783});
}

inline bool HasErtcDivider(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F766, KV58F774, KV58F752, KV58A752, KV58F716, KV58F718, KV58F803, KV58M835,
                       KV58M839, KV58F781, KV58F782, KV58F783});
}

inline bool HasAdcCallInMain(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F712, KV58F726, KV58F731, KV58WB731, KV58F757, KV58F712A, KV58F719, KV58A712A,
                       KV58F745, KV58L608, KV58F752, KV58A752, KV58F748, KV58F763});
}

inline bool HasAdcSourceSelector(KV58MCUSERIALS s)
{
    return IsF752A752(s);
}

inline bool HasI2CAndUsart(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58L608, KV58F752, KV58A752});
}

inline bool HasThreeUsarts(KV58MCUSERIALS s)
{
    return IsF752A752(s);
}

inline bool HasI2SF5(KV58MCUSERIALS s)
{
    return IsFPSeries(s);
}

inline bool HasOneCan(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58M835, KV58M839, KV58F748, KV58F763});
}

inline bool HasThreeCans(KV58MCUSERIALS s)
{
    return IsF78x(s);
}

// Configuration header: series whose template holds a 12 MHz crystal.
inline bool HasTwelveMHzTemplateCrystal(KV58MCUSERIALS s)
{
    return IsOneOf(s, {KV58F716, KV58F718, KV58F803});
}

// Frequency comparisons with the tolerance of the whole model, so that a
// value shown as 108.000 compares as 108.
inline bool Above(double mhz, double limit)
{
    return mhz > limit + FREQ_COMPARE_TOLERANCE_MHZ;
}

inline bool AtMost(double mhz, double limit)
{
    return !Above(mhz, limit);
}

inline bool AtLeast(double mhz, double limit)
{
    return mhz >= limit - FREQ_COMPARE_TOLERANCE_MHZ;
}

// A frequency in MHz as a whole number of Hz, rounded to the nearest Hz.
inline qint64 FrequencyInHz(double mhz)
{
    return qRound64(mhz * 1000000.0);
}
} // namespace KV58Codegen
