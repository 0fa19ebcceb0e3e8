#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

namespace zelk
{
/// The base of a polyphonic product's voices.
struct Voice
{
    int index = 0;
};

/// Something that yields a changing value, such as an LFO. Products implement it; the readings may be taken on the
/// audio thread and the message thread alike.
class IModSrc
{
public:
    /// The id is the object id of the source's node in the strip.
    explicit IModSrc(const juce::String& source_id) : id { source_id } {}
    virtual ~IModSrc() = default;

    /// Called once, right after the source was created.
    virtual void init() {}

    /// Called before the source is published, with a value whose meaning is the product's.
    virtual void attach(std::int64_t /*context*/) {}

    /// The registry's keys of the source's own parameters. Modulations of these end with the source.
    [[nodiscard]] virtual juce::StringArray get_param_ids() const { return {}; }

    /// Whether the readings run from -1 to 1 rather than from 0 to 1.
    [[nodiscard]] virtual bool is_bipolar() const { return false; }

    [[nodiscard]] virtual float get_value() const = 0;

    /// A second reading, such as that of the other channel.
    [[nodiscard]] virtual float get_value2() const { return get_value(); }
    [[nodiscard]] virtual float get_voice_value(const Voice& /*voice*/) const { return get_value(); }

    const juce::String id;
};
} // namespace zelk
