#pragma once

#include <array>

namespace CloudsFX
{
/// The waveform of every modulator, from a table that is filled when the library is loaded.
class FastSin
{
public:
    /// sin(2 pi phase), for a phase in 0..1.
    [[nodiscard]] static double at(double phase) noexcept { return _table[_index(phase)]; }

    /// Asks the cache for what `at` reads for this phase. The table is far larger than the nearest cache.
    static void prefetch(double phase) noexcept { __builtin_prefetch(&_table[_index(phase)]); }

private:
    using Table = std::array<double, 32768>;

    [[nodiscard]] static int _index(double phase) noexcept { return static_cast<int>(phase * 32767.99999); }

    static Table _make_table() noexcept;

    static const Table _table;
};
} // namespace CloudsFX
