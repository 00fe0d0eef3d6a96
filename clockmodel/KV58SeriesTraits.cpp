#include "KV58SeriesTraits.h"

#include "KV58ConfigCLK.h"

#include <QtGlobal>

namespace
{
using Pll = KV58PllKind;
using Raise = KV58ApbRaise;

// series, system clock, APB1, APB2, APB3, raise, PLL, USB, USB from HICK, HICK, prefix, bitmap, places
const KV58SeriesTraits kTraits[] = {
    {KV58F712, SYSCLK_INPUT_MAX_VALUE_F712, 100, 100, 0, Raise::HalfMaximum, Pll::Multiplier, true, false,
     8.0, "kv58f712", "712PLL", "712PLL"},
    {KV58F726, SYSCLK_INPUT_MAX_VALUE_F726, 100, 100, 0, Raise::HalfMaximum, Pll::Multiplier, true, true,
     48.0, "kv58f726", "726PLL", "726PLL"},
    {KV58F731, SYSCLK_INPUT_MAX_VALUE_F731, 75, 75, 0, Raise::HalfMaximum, Pll::DualMode, true, false, 48.0,
     "kv58f731", "731PLL", "731PLL"},
    {KV58F712A, SYSCLK_INPUT_MAX_VALUE_F712A, 120, 120, 0, Raise::HalfMaximum, Pll::Multiplier, true, true,
     48.0, "kv58f712a_719", "712APLL", "712APLL"},
    {KV58F719, SYSCLK_INPUT_MAX_VALUE_F719, 120, 120, 0, Raise::HalfMaximum, Pll::Multiplier, true, true,
     48.0, "kv58f712a_719", "719PLL", "719PLL"},
    {KV58F745, SYSCLK_INPUT_MAX_VALUE_F745, 120, 120, 0, Raise::None, Pll::DualMode, false, false, 48.0,
     "kv58f745", "745PLL", "745PLL"},
    {KV58F766, SYSCLK_INPUT_MAX_VALUE_F766, 144, 144, 0, Raise::HalfMaximum, Pll::FlexibleFR, true, true,
     48.0, "kv58f766_774", "766PLL", "766PLL"},
    {KV58F774, SYSCLK_INPUT_MAX_VALUE_F774, 144, 144, 0, Raise::HalfMaximum, Pll::FlexibleFR, true, true,
     48.0, "kv58f766_774", "774PLL", "774PLL"},
    {KV58F757, SYSCLK_INPUT_MAX_VALUE_F757, 96, 96, 0, Raise::None, Pll::DualMode, true, true, 48.0,
     "kv58f757", "757PLL", "757PLL"},
    {KV58L608, SYSCLK_INPUT_MAX_VALUE_L608, 80, 80, 0, Raise::None, Pll::DualMode, false, false, 48.0,
     "kv58l608", "L608PLL", "L608PLL"},
    {KV58WB731, SYSCLK_INPUT_MAX_VALUE_WB731, 75, 75, 0, Raise::HalfMaximum, Pll::DualMode, true, false, 48.0,
     "kv58wb731", "WB731PLL", "WB731PLL"},
    {KV58F752, SYSCLK_INPUT_MAX_VALUE_F752, APB1_MAX_VALUE_F752, 150, 0, Raise::Apb1AboveLimit,
     Pll::FlexibleFR, true, true, 48.0, "kv58f752", "752PLL", "752PLL"},
    {KV58F718, SYSCLK_INPUT_MAX_VALUE_F718, APB1_MAX_VALUE_F718F716F803, 216, 0, Raise::Apb1AboveLimit,
     Pll::FlexibleFP, true, true, 48.0, "kv58f716_718", "718PLL", "718PLL"},
    {KV58F716, SYSCLK_INPUT_MAX_VALUE_F716, APB1_MAX_VALUE_F718F716F803, 216, 0, Raise::Apb1AboveLimit,
     Pll::FlexibleFP, true, true, 48.0, "kv58f716_718", "716PLL", "716PLL"},
    {KV58F781, SYSCLK_INPUT_MAX_VALUE_F78, APB1_MAX_VALUE_F78, 192, 90, Raise::None, Pll::FlexibleFP, true,
     true, 48.0, "kv58f78x", "781PLL", "781PLL"},
    {KV58F782, SYSCLK_INPUT_MAX_VALUE_F78, APB1_MAX_VALUE_F78, 192, 90, Raise::None, Pll::FlexibleFP, true,
     true, 48.0, "kv58f78x", "782PLL", "781PLL"},
    {KV58F783, SYSCLK_INPUT_MAX_VALUE_F78, APB1_MAX_VALUE_F78, 192, 90, Raise::None, Pll::FlexibleFP, true,
     true, 48.0, "kv58f78x", "783PLL", "783PLL"},
    {KV58A712A, SYSCLK_INPUT_MAX_VALUE_A712A, 100, 100, 0, Raise::HalfMaximum, Pll::Multiplier, true, true,
     48.0, "kv58a712a", "A712APLL", "A712APLL"},
    {KV58M835, SYSCLK_INPUT_MAX_VALUE_M835, APB1_MAX_VALUE_M835M839, 180, 90, Raise::None, Pll::FlexibleFR,
     false, false, 48.0, "kv58m835_839", "M835_839PLL", "M835_839PLL"},
    {KV58M839, SYSCLK_INPUT_MAX_VALUE_M839, APB1_MAX_VALUE_M835M839, 180, 90, Raise::None, Pll::FlexibleFR,
     false, false, 48.0, "kv58m835_839", "M835_839PLL", "M835_839PLL"},
    {KV58A752, SYSCLK_INPUT_MAX_VALUE_A752, APB1_MAX_VALUE_F752, 150, 0, Raise::Apb1AboveLimit,
     Pll::FlexibleFR, true, true, 48.0, "kv58a752", "A752PLL", "752PLL"},
    {KV58F803, SYSCLK_INPUT_MAX_VALUE_F803, APB1_MAX_VALUE_F718F716F803, 216, 0, Raise::Apb1AboveLimit,
     Pll::FlexibleFP, true, true, 48.0, "kv58f803", "803PLL", "803PLL"},
    {KV58F748, SYSCLK_INPUT_MAX_VALUE_F748, 200, 200, 90, Raise::None, Pll::DualMode, false, false, 48.0,
     "kv58f748_763", "748PLL", "748PLL"},
    {KV58F763, SYSCLK_INPUT_MAX_VALUE_F763, 200, 200, 90, Raise::None, Pll::DualMode, false, false, 48.0,
     "kv58f748_763", "763PLL", "748PLL"},
};
} // namespace

const KV58SeriesTraits* KV58FindTraits(KV58MCUSERIALS series)
{
    for (const KV58SeriesTraits& traits : kTraits) {
        if (traits.series == series)
            return &traits;
    }
    return nullptr;
}

const KV58SeriesTraits& KV58Traits(KV58MCUSERIALS series)
{
    const KV58SeriesTraits* traits = KV58FindTraits(series);
    if (!traits)
        qFatal("no traits for series %d", int(series));
    return *traits;
}
