/*
 * Orders preset names so that numbered ones follow their number: each name is turned into a key
 * once, and the sort then compares keys instead of names.
 */
#include "zelk_lib/presets/SortHelper.h"

#include "zelk_lib/core/StringUtils.h"
#include "zelk_lib/platform/LetterCase.h"

#include <cstdlib>

namespace zelk
{
namespace
{
/// A name prepared once for any number of comparisons.
struct NaturalKey
{
    // The stem ends before the last digit, not before the whole number: "Pad 2" gives "PAD", while
    // "Pad 10" gives "PAD 1" and so sorts after it.
    explicit NaturalKey(const juce::String& name)
        : text { platform::to_upper_case(name).trim().removeCharacters("()") },
          // 64 bits, since the smallest 32-bit number has no positive counterpart.
          number { std::llabs(static_cast<long long>(StringUtils::get_trailing_int_value(text))) },
          stem { text.substring(0, text.lastIndexOfAnyOf("0123456789")).trimEnd() }
    {
        // Without a digit the cut above leaves nothing, so the whole text serves as the stem.
        if (!text.containsAnyOf("0123456789"))
            stem = text;
    }

    // Must stay declared first: the number and the stem are initialised from it.
    juce::String text;
    long long number;
    juce::String stem;
};

bool precedes(const NaturalKey& a, const NaturalKey& b)
{
    if (a.number == b.number)
        return a.text < b.text;
    if (a.stem == b.stem)
        return a.number < b.number;
    return a.stem < b.stem;
}
} // namespace

bool natural_compare(const juce::String& a, const juce::String& b)
{
    return precedes(NaturalKey(a), NaturalKey(b));
}

namespace SortHelper
{
void sort(juce::Array<juce::File>& files)
{
    std::vector<std::pair<NaturalKey, juce::File>> keyed;
    keyed.reserve(static_cast<std::size_t>(files.size()));
    for (const auto& file : files)
        keyed.emplace_back(NaturalKey(file.getFileNameWithoutExtension()), file);

    merge_sort(keyed, [](const auto& a, const auto& b) { return precedes(a.first, b.first); });

    files.clearQuick();
    for (auto& [key, file] : keyed)
        files.add(std::move(file));
}
} // namespace SortHelper
} // namespace zelk
