#pragma once

#include <array>

namespace CloudsFX
{
/// The waveform of every modulator, from a table that is filled when the library is loaded.
class FastSin
{
public:
    /// sin(2 pi phase), for a phase in 0..1.
    [[nodiscard]] static double at(double phase) noexcept { return _table[static_cast<int>(phase * 32767.99999)]; }

private:
    using Table = std::array<double, 32768>;

    static Table _make_table() noexcept;

    static const Table _table;
};
} // namespace CloudsFX
