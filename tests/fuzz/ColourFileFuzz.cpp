// The reader of colour files, in both of its dialects.

#include "tests/fuzz/FuzzCheck.h"
#include "zelk_lib/core/OutsideText.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/NameSyntax.h"

namespace
{
using namespace zelk;

void parse(ColourRegistry::Dialect dialect, const std::uint8_t* data, std::size_t size)
{
    ColourRegistry registry(dialect);
    juce::MemoryInputStream stream(data, size, false);
    registry.parse(stream);

    // Every word of the text that could be a name asks for its colour, plain and in high contrast.
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto text = text_from_bytes(bytes, bytes + size);
    for (const auto& word : juce::StringArray::fromTokens(text, " \t\r\n=#/", ""))
    {
        if (!is_identifier(word))
            continue;

        const juce::Colour fallbacks[] = { juce::Colours::transparentWhite, juce::Colour(0x12345678) };
        const bool is_unknown = registry.get_colour(word, fallbacks[0]) == fallbacks[0]
                                && registry.get_colour(word, fallbacks[1]) == fallbacks[1];
        fuzz::check(!is_unknown || registry.get_hcm_colour(word) == ColourRegistry::default_colour,
                    "a name without a colour has none in high contrast either");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    parse(ColourRegistry::Dialect::hash_rgba, data, size);
    parse(ColourRegistry::Dialect::hex_argb, data, size);
    return 0;
}
