#pragma once

#include <juce_graphics/juce_graphics.h>

#include <unordered_map>

namespace zelk
{
/// The table that turns colour names ("shade4", "acc_1") into colours, filled from a colour file.
/// Message thread only: another thread is handed the colours it needs, never their names.
class ColourRegistry
{
public:
    /// How a colour file writes its colours.
    enum class Dialect
    {
        hash_rgba, ///< "#RRGGBB" or "#RRGGBBAA"
        hex_argb,  ///< "0xAARRGGBB"; "#" starts a comment
    };

    /// The name of an optional colour that nobody has set. Asking for it is no error.
    static constexpr const char* not_set = "<not_set>";

    /// Opaque red: what a name without a colour paints, so that it catches the eye.
    static inline const juce::Colour default_colour { 0xffff0000 };

    explicit ColourRegistry(Dialect dialect) : _dialect(dialect) {}

    /// The registry that all editors of the process share.
    [[nodiscard]] static ColourRegistry& instance();

    /// Adds the definitions of a colour file, replacing those of the same names. Faulty lines are logged and skipped.
    void parse(juce::InputStream& stream);

    /// Parses the colour file that the product embeds.
    void parse_embedded_file();

    void clear() { _table.clear(); }

    /// An unknown name is logged and gives `fallback`. While the table is empty every name is transparent.
    [[nodiscard]] juce::Colour get_colour(const juce::String& name, juce::Colour fallback = default_colour) const;

    /// The "hcm_" variant of a colour where it has one, else the colour itself.
    [[nodiscard]] juce::Colour get_hcm_colour(const juce::String& name) const;

    /// While set, every NamedColour gives its "hcm_" variant.
    bool high_contrast = false;

private:
    void _parse_line(juce::String line, int line_number);
    [[nodiscard]] const juce::Colour* _find(const juce::String& name) const;

    Dialect _dialect;
    std::unordered_map<juce::String, juce::Colour> _table;
};
} // namespace zelk
