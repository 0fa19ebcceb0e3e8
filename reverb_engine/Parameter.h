#pragma once

#include <array>
#include <cstddef>

namespace CloudsFX
{
/// The reverb's controls. A raw value is in 0..1, but for the seeds; the comments give the working value.
enum class Parameter
{
    tap_count,                ///< 1..50
    tap_span,                 ///< 0..500 ms
    tap_level,                ///< gain; the first tap gets the rest
    tap_decay,                ///< 0..1: the taps fall by up to 40 dB over their span
    input_diffuser_stages,    ///< 1..8
    input_diffuser_delay,     ///< 10..100 ms
    input_diffuser_feedback,  ///< 0..1
    line_count,               ///< 1..12
    line_size,                ///< 20..1000 ms
    line_decay,               ///< 0.05..60 s
    line_diffuser_stages,     ///< 1..8
    line_diffuser_delay,      ///< 10..100 ms
    line_diffuser_feedback,   ///< 0..1
    input_diffuser_mod_depth, ///< 0..2.5 ms
    input_diffuser_mod_rate,  ///< 0..5 Hz
    line_mod_depth,           ///< 0..2.5 ms
    line_mod_rate,            ///< 0..5 Hz
    line_diffuser_mod_depth,  ///< 0..2.5 ms
    line_diffuser_mod_rate,   ///< 0..5 Hz
    tap_seed,                 ///< a million times the raw value, like the next three
    input_diffuser_seed,
    line_seed,
    line_diffuser_seed,
    seed_crossfade,      ///< 0..1
    spare_gain_1,        ///< stored, without effect on the sound
    spare_gain_2,        ///< likewise
    early_level,         ///< gain of the input diffuser in the output
    late_level,          ///< gain of the lines in the output
    line_diffuser_first, ///< 1: a line diffuses before it delays; 0: after
};

inline constexpr int parameter_count = static_cast<int>(Parameter::line_diffuser_first) + 1;

inline constexpr int max_tap_count = 50;
inline constexpr int max_diffuser_stages = 8;
inline constexpr int max_line_count = 12;
inline constexpr double max_tap_span_ms = 500.0;
inline constexpr double max_line_size_ms = 1000.0;
inline constexpr double max_mod_depth_ms = 2.5;

[[nodiscard]] constexpr bool is_valid(Parameter id) noexcept
{
    return static_cast<int>(id) >= 0 && static_cast<int>(id) < parameter_count;
}

/// The working value for a raw one. A raw value outside its range counts as the nearer end, NaN as the lower one.
[[nodiscard]] double scale(Parameter id, double raw) noexcept;

/// One value for each parameter, 0 at first.
class ParameterValues
{
public:
    [[nodiscard]] double& operator[](Parameter id) noexcept { return _values[static_cast<std::size_t>(id)]; }
    [[nodiscard]] double operator[](Parameter id) const noexcept { return _values[static_cast<std::size_t>(id)]; }

private:
    std::array<double, parameter_count> _values {};
};
} // namespace CloudsFX
