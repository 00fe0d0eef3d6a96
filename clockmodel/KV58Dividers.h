#pragma once

#include <algorithm>
#include <iterator>

// Dividers of the clock tree, shared by the clock model (its calculation, its clock paths and its code
// generator) and the pages' divider lists.
namespace KV58Dividers
{
// HICK divided by 6 on its way to the system-clock switch, the PLL and the peripherals.
inline constexpr double kHickDivider = 6.0;

// The PLL's output dividers FR and FP and its USB divider FU in the order of their register codes:
// a value's place is its code.
inline constexpr int kPllFr[6] = {1, 2, 4, 8, 16, 32};
inline constexpr int kPllFp[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
inline constexpr int kPllFu[7] = {11, 13, 12, 14, 16, 18, 20};

// The register code of `value`: its place in `table`, 0 for a value the table does not hold.
template <typename Table> int CodeOf(const Table& table, int value)
{
    const auto found = std::find(std::begin(table), std::end(table), value);
    return found == std::end(table) ? 0 : int(found - std::begin(table));
}
} // namespace KV58Dividers
