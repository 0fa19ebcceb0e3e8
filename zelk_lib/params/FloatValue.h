#pragma once

#include "zelk_lib/core/Signal.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <limits>

namespace zelk
{
/// One continuous value as the host, the audio code and the widgets share it.
///
/// "value" is the plain value in the range's own units, "value01" its position from 0 to 1; both setters take the
/// position. The getters are fit for the audio thread. All else, and both signals, belong to the message thread.
class FloatValue
{
public:
    FloatValue() { set_default_conversion_methods(2); }
    virtual ~FloatValue() = default;

    [[nodiscard]] float get_value01() const noexcept;
    [[nodiscard]] virtual float get_value() const noexcept = 0;
    [[nodiscard]] virtual float get_default01() const noexcept = 0;
    [[nodiscard]] virtual const juce::NormalisableRange<float>& get_range() const noexcept = 0;

    /// The user's change, which can be undone. Call it between begin_gesture() and end_gesture().
    virtual void set_value(float value01) = 0;
    virtual void begin_gesture() = 0;
    virtual void end_gesture() = 0;

    /// A change that is not the user's, and so no undo step of its own.
    virtual void set_value01(float value01) = 0;

    /// Conversions that clamp to the range and snap to its interval.
    [[nodiscard]] float to_value01(float value) const noexcept;
    [[nodiscard]] float from_value01(float value01) const noexcept;

    /// Without decimals (0 or less) a value is written with as many as it needs.
    void set_default_conversion_methods(int decimals);

    std::function<juce::String(float)> value_to_text;
    std::function<float(const juce::String&)> text_to_value;

    juce::String undo_name;   ///< For the transaction that a widget opens around a gesture.
    juce::String desc_id;     ///< The id of the value's description.
    juce::String instance_id; ///< The id of this one value.

    Signal<float> _on_value01_changed { "FloatValue::_on_value01_changed" };
    Signal<bool> _on_gesture_changed { "FloatValue::_on_gesture_changed" };

private:
    /// The last conversion, which is a power function in a skewed range. One atomic, so that its halves always match.
    struct alignas(8) Conversion
    {
        float value;
        float value01;
    };

    static_assert(std::atomic<Conversion>::is_always_lock_free);
    mutable std::atomic<Conversion> _cached { Conversion { std::numeric_limits<float>::quiet_NaN(), 0.0f } };
    /// The same for `from_value01`, which the audio code asks for every chunk, mostly of the same position. It starts
    /// with what a range without conversion functions of its own makes of NaN.
    mutable std::atomic<Conversion> _cached_from01 { Conversion { std::numeric_limits<float>::quiet_NaN(),
                                                                  std::numeric_limits<float>::quiet_NaN() } };

    JUCE_DECLARE_NON_COPYABLE(FloatValue)
};

[[nodiscard]] float get_default_plain_value(const FloatValue& value);

/// One whole gesture, or nothing when the value is at its default already.
void set_param_to_default(FloatValue& value);

/// One whole gesture that sets the position, clamped to 0..1.
void set_value01_with_gesture(FloatValue& value, float value01);
} // namespace zelk
