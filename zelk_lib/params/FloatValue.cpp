/*
 * Converts between plain values and positions, and remembers the last conversion in each direction
 * so that repeated queries skip the range's arithmetic. Each cache is read and written as a whole
 * pair, so threads that race can only repeat a conversion, never mix two. The free functions at
 * the end build on these conversions and on the virtual setters.
 */
#include "zelk_lib/params/FloatValue.h"

#include "zelk_lib/params/ParamDescription.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zelk
{
float FloatValue::get_value01() const noexcept
{
    const float value = get_value();
    auto conversion = _cached.load(std::memory_order_relaxed);

    // The cached value starts as NaN, which equals nothing, so the first call always converts.
    if (conversion.value != value)
    {
        const auto& range = get_range();
        // Clamped but not snapped, unlike in `to_value01`.
        conversion = { value, range.convertTo0to1(std::clamp(value, range.start, range.end)) };
        _cached.store(conversion, std::memory_order_relaxed);
    }
    return conversion.value01;
}

float FloatValue::to_value01(float value) const noexcept
{
    const auto& range = get_range();
    return range.convertTo0to1(range.snapToLegalValue(value));
}

float FloatValue::from_value01(float value01) const noexcept
{
    auto conversion = _cached_from01.load(std::memory_order_relaxed);

    // By the bits, so that -0 and +0, which may convert differently, never stand for each other.
    if (std::bit_cast<std::uint32_t>(conversion.value01) != std::bit_cast<std::uint32_t>(value01))
    {
        const auto& range = get_range();
        // In a linear range from 0 to 10 with interval 1, position 0.26 gives 2.6, which snaps to
        // 3.
        conversion = { range.snapToLegalValue(range.convertFrom0to1(std::clamp(value01, 0.0f, 1.0f))), value01 };
        _cached_from01.store(conversion, std::memory_order_relaxed);
    }
    return conversion.value;
}

void FloatValue::set_default_conversion_methods(int decimals)
{
    // Zero is passed on as -1 because `value_to_text` rounds to a whole number at 0: 2.5 would
    // read "3".
    value_to_text = [decimals](float value)
    { return format_param_value({}, nullptr, value, decimals > 0 ? decimals : -1, {}); };
    text_to_value = &parse_param_value;
}

float get_default_plain_value(const FloatValue& value)
{
    return value.from_value01(value.get_default01());
}

void set_param_to_default(FloatValue& value)
{
    constexpr float tolerance01 = 0.000001f;

    if (std::abs(value.get_default01() - value.get_value01()) > tolerance01)
        set_value01_with_gesture(value, value.get_default01());
}

void set_value01_with_gesture(FloatValue& value, float value01)
{
    value.begin_gesture();
    value.set_value(std::clamp(value01, 0.0f, 1.0f));
    value.end_gesture();
}
} // namespace zelk
