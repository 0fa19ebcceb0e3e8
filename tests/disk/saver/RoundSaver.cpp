/*
 * Writes three large files per round and later tells from each file alone which round wrote it.
 * Preset and settings hold the round number with a filler text made from it, and the favourites
 * hold an unbroken run of numbered keys. The readers open the files anew, compare them with the
 * expected content and return nothing if it differs. use_data_folder has to run before a saver is
 * made or a file is read.
 */
#include "tests/disk/saver/RoundSaver.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/DataFolders.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"
#include "zelk_lib/state/StateFile.h"

namespace zelk::test
{
namespace
{
constexpr int filler_length = 256 * 1024;
constexpr int favourites_count = 1000;
const juce::Identifier preset_type { "ROUND_PRESET" };
const juce::Identifier round_id { "round" };
const juce::Identifier filler_id { "filler" };
constexpr auto round_key = "ROUND";
constexpr auto kept_key = "KEPT";
constexpr auto kept_value = "since the first round";

juce::String filler(int round)
{
    // Round 0 gives "a", 25 "z" and 26 "a" again, so the number has to be stored beside the
    // filler.
    return juce::String::repeatedString(juce::String::charToString(static_cast<juce::juce_wchar>('a' + round % 26)),
                                        filler_length);
}

juce::String favourite(int round)
{
    return PluginSpec::get_user_presets_folder()
        .getChildFile("Round " + juce::String(round) + ".vusk")
        .getFullPathName();
}

/// The first and the last round of keys that follow each other without a gap, or nothing.
std::optional<std::pair<int, int>> rounds_in(const juce::StringArray& keys)
{
    std::optional<std::pair<int, int>> block;
    for (const auto& key : keys)
    {
        // "Round 7.vusk" leaves "7". A minus sign is allowed, since the first block starts at
        // round -999. Keys 5 and 7, or 5 twice, give nothing.
        const auto number = key.fromFirstOccurrenceOf("Round ", false, true).upToLastOccurrenceOf(".", false, false);
        if (!key.endsWithIgnoreCase(".vusk") || number.isEmpty() || !number.containsOnly("-0123456789")
            || (block && number.getIntValue() != block->second + 1))
            return std::nullopt;
        block = { block ? block->first : number.getIntValue(), number.getIntValue() };
    }
    return block;
}

std::optional<int> round_of(const juce::String& text)
{
    const auto number = text.upToFirstOccurrenceOf(":", false, false);
    // "3:" must be followed by the whole filler of round 3. With one letter less the text is
    // refused.
    if (number.isEmpty() || !number.containsOnly("-0123456789") || text != number + ":" + filler(number.getIntValue()))
        return std::nullopt;
    return number.getIntValue();
}
} // namespace

RoundSaver::RoundSaver()
    : _settings { PluginSpec::get_settings_file(), PluginSpec::get_settings_options() },
      _favourites { favourites_name, PluginSpec::get_collections_folder() }
{
    // Picks up the keys of an earlier run, so that save goes on from there. While the list is
    // empty, save builds a full block.
    _favourites.load();
}

void RoundSaver::use_data_folder(const juce::File& folder)
{
    platform::redirect_data_folders({ .user = folder, .common = folder });
}

void RoundSaver::save(int round)
{
    juce::ValueTree preset { preset_type };
    preset.setProperty(round_id, round, nullptr);
    preset.setProperty(filler_id, filler(round), nullptr);
    // The result is dropped, as preset_round judges the file itself.
    juce::ignoreUnused(write_state_file(preset, preset_file()));

    // The favourites hold a key for each of the last rounds, in order. Each change adds a key at the end or takes the
    // first one away, so that the file always holds rounds without a gap, the last one or more.
    const auto block = rounds_in(_favourites.get_keys());
    // At round 0 with no keys this is -999, and 1000 keys are added. Round 1 then adds 1 and
    // removes -999. Had a kill come between the two, round 2 would add 2 and remove -999 and -998.
    const int first = block ? block->first : round - favourites_count + 1;
    for (int added = block ? block->second + 1 : first; added <= round; ++added)
        _favourites.add_preset(favourite(added));
    for (int removed = first; removed <= round - favourites_count; ++removed)
        _favourites.remove_preset(favourite(removed));

    _settings.setValue(kept_key, kept_value);
    _settings.setValue(round_key, juce::String(round) + ":" + filler(round));
}

juce::File RoundSaver::preset_file()
{
    return PluginSpec::get_user_presets_folder().getChildFile("Round.vusk");
}

std::optional<int> RoundSaver::preset_round()
{
    bool ok = false;
    juce::String error;
    const auto preset = read_state_file(preset_file(), preset_type, ok, error);
    const int round = preset[round_id];
    if (!ok || preset[filler_id].toString() != filler(round))
        return std::nullopt;
    return round;
}

std::optional<int> RoundSaver::favourites_round()
{
    PresetCollection favourites { favourites_name, PluginSpec::get_collections_folder() };
    if (!favourites.load())
        return std::nullopt;

    const auto block = rounds_in(favourites.get_keys());
    // More than 1000 is fine, as a key is added before an old one is removed. Fewer means that
    // keys are missing.
    if (!block || block->second - block->first + 1 < favourites_count)
        return std::nullopt;
    return block->second;
}

std::optional<int> RoundSaver::settings_round()
{
    const SettingsFile settings { PluginSpec::get_settings_file(), PluginSpec::get_settings_options() };
    // kept_value is the same in each round, so its absence shows that a save lost another key.
    if (!settings.isValidFile() || settings.getValue(kept_key) != kept_value)
        return std::nullopt;
    return round_of(settings.getValue(round_key));
}
} // namespace zelk::test
