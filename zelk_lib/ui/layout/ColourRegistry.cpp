/*
 * Reads colour definitions of the form `name = value` line by line into a table and looks names up
 * in it. A value is a hex colour in the registry's dialect or the name of a colour defined
 * earlier, which is resolved on the spot. Lookups treat an empty table as not loaded yet and log
 * nothing then. The `high_contrast` flag is not consulted here: callers choose between the two
 * getters.
 */
#include "zelk_lib/ui/layout/ColourRegistry.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/OutsideText.h"
#include "zelk_lib/ui/layout/EmbeddedFile.h"
#include "zelk_lib/ui/layout/NameSyntax.h"

#include <optional>

namespace zelk
{
namespace
{
std::optional<juce::Colour> parse_colour(const juce::String& value, ColourRegistry::Dialect dialect)
{
    const bool hash_dialect = dialect == ColourRegistry::Dialect::hash_rgba;
    const juce::String prefix = hash_dialect ? "#" : "0x";
    auto digits = value.substring(prefix.length());

    // A missing alpha means opaque.
    if (hash_dialect && digits.length() == 6)
        digits += "ff";

    if (!value.startsWithIgnoreCase(prefix) || digits.length() != 8 || !digits.containsOnly("0123456789abcdefABCDEF"))
        return std::nullopt;

    // JUCE reads the digits as AARRGGBB, so the alpha moves to the front: "#11223344" becomes
    // "44112233", and "#112233" becomes "ff112233".
    return juce::Colour::fromString(hash_dialect ? digits.substring(6) + digits.substring(0, 6) : digits);
}

void report(int line_number, const juce::String& problem)
{
    log_static_error("Colour.zelkclr[ " + juce::String(line_number) + " ]: " + problem);
}
} // namespace

ColourRegistry& ColourRegistry::instance()
{
    // The dialect is fixed by the file name at the first call and stays for the life of the
    // registry.
    static Lasting<ColourRegistry> registry(
        get_config().get_colours_file_name().endsWith(".zelkclr") ? Dialect::hash_rgba : Dialect::hex_argb);
    return registry.get();
}

void ColourRegistry::parse(juce::InputStream& stream)
{
    for (int line_number = 1; !stream.isExhausted(); ++line_number)
        _parse_line(read_text_line(stream), line_number);
}

void ColourRegistry::parse_embedded_file()
{
    auto stream = open_embedded_file(get_config().get_colours_file_name());
    parse(stream);
}

juce::Colour ColourRegistry::get_colour(const juce::String& name, juce::Colour fallback) const
{
    if (_table.empty())
        return juce::Colours::transparentBlack;

    if (const auto* colour = _find(name))
        return *colour;

    if (name != not_set)
        log_static_error("NamedColour: '" + name + "' not defined in the colours file' ");

    return fallback;
}

juce::Colour ColourRegistry::get_hcm_colour(const juce::String& name) const
{
    if (_table.empty())
        return juce::Colours::transparentBlack;

    // The plain name must exist: an "hcm_" entry alone is not enough.
    const auto* colour = _find(name);
    if (colour == nullptr)
        return default_colour;

    const auto* variant = _find("hcm_" + name);
    return variant != nullptr ? *variant : *colour;
}

void ColourRegistry::_parse_line(juce::String line, int line_number)
{
    // In the other dialect "#" begins a value, so it must not be cut off there.
    if (_dialect == Dialect::hex_argb)
        line = line.upToFirstOccurrenceOf("#", false, false);
    line = line.upToFirstOccurrenceOf("//", false, false);

    if (!line.containsChar('='))
    {
        if (line.containsNonWhitespaceChars())
            report(line_number, "invalid format.");
        return;
    }

    const auto name = line.upToFirstOccurrenceOf("=", false, false).trim();
    if (!is_identifier(name))
        return;

    const auto value_as_written = line.fromFirstOccurrenceOf("=", false, false);
    const auto value = value_as_written.trim();

    if (const auto colour = parse_colour(value, _dialect))
    {
        _table[name] = *colour;
    }
    else if (!is_identifier(value))
    {
        // Nothing is stored, so an earlier definition of the name stays in force.
        report(line_number, "'" + value_as_written + "' is neither hex-colour nor identifier.");
    }
    else if (const auto* referenced = _find(value))
    {
        // Copies the colour, so redefining the referenced name later does not change this one. The
        // pointer survives the insertion because an unordered_map keeps its elements in place when
        // it grows.
        _table[name] = *referenced;
    }
    else
    {
        report(line_number, "invalid colour reference: " + value + " has not been specified.");
        // Defining the name anyway lets later lines refer to it without an error of their own.
        _table[name] = default_colour;
    }
}

const juce::Colour* ColourRegistry::_find(const juce::String& name) const
{
    const auto entry = _table.find(name);
    return entry != _table.end() ? &entry->second : nullptr;
}
} // namespace zelk
