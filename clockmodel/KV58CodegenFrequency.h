#pragma once

#include "KV58ConfigCLK.h"

// Frequencies as the target-library names and the code generator compare and
// write them.
namespace KV58Codegen
{
// Comparisons with the tolerance of the whole model, so that a value shown as
// 108.000 compares as 108.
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
