/*
 * Fills the sine table during static initialisation, before which lookups would read zeros.
 */
#include "reverb_engine/FastSin.h"

#include <cmath>
#include <numbers>

namespace CloudsFX
{
const FastSin::Table FastSin::_table = _make_table();

FastSin::Table FastSin::_make_table() noexcept
{
    Table table;
    // Entry 8192 of 32768 is a quarter turn, so 1.0.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::sin(static_cast<double>(i) * 2.0 * std::numbers::pi / table.size());
    return table;
}
} // namespace CloudsFX
