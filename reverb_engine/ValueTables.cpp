#include "reverb_engine/ValueTables.h"

#include <array>
#include <cmath>

namespace CloudsFX::ValueTables
{
namespace
{
constexpr int steps = 4000;
using Table = std::array<double, steps + 1>;

Table make_table(double base)
{
    const double lowest = 1.0 / base;

    Table table {};
    for (int i = 1; i <= steps; ++i)
        table[i] = (std::pow(base, static_cast<double>(i) / steps) / base - lowest) / (1.0 - lowest);
    return table;
}

// Filled when the library is loaded: no engine ever writes what another one's audio thread reads.
const Table table_100 = make_table(100.0);
const Table table_1000 = make_table(1000.0);

double look_up(const Table& table, double x)
{
    return table[static_cast<int>(x * 4000.999)];
}
} // namespace

double base_100(double x) noexcept
{
    return look_up(table_100, x);
}

double base_1000(double x) noexcept
{
    return look_up(table_1000, x);
}
} // namespace CloudsFX::ValueTables
