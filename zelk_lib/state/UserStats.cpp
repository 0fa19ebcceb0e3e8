/*
 * Tallies user actions in a map and folds a session's map into running totals kept as JSON on
 * disk. Saving parses the old file, merges the session into it and writes the sum back; when the
 * file cannot be parsed into a tally, the session's counts become the new totals. The remaining
 * functions open the user's properties and derive a user name from them.
 */
#include "zelk_lib/state/UserStats.h"

#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/SafeWrite.h"
#include "zelk_lib/platform/System.h"

#include <algorithm>
#include <limits>

namespace zelk
{
namespace
{
// Changing this makes existing files unreadable to user_stats_from_var, and the next save then
// replaces their totals with one session's counts.
constexpr int format_mark = 6327822;
constexpr int user_properties_save_delay_ms = 3000;

int saturated_sum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, so that 2147483647 + 1 stays at 2147483647 instead of overflowing.
    return static_cast<int>(std::clamp<juce::int64>(juce::int64 { a } + b, Limits::min(), Limits::max()));
}
} // namespace

void count_user_action(UserStats& stats, const juce::String& transaction_name)
{
    const auto words = juce::StringArray::fromTokens(transaction_name, " \n\r\t", "");
    // StringArray gives an empty string for an index out of range, so the one-word name "undo" is
    // counted under "undo " with a trailing space.
    ++stats[words[0] + " " + words[1]];
}

void merge_string_map(UserStats& destination, const UserStats& source)
{
    for (const auto& [key, count] : source)
        destination[key] = saturated_sum(destination[key], count);
}

juce::var user_stats_to_var(const UserStats& stats)
{
    juce::Array<juce::var> keys;
    juce::Array<juce::var> counts;

    for (const auto& [key, count] : stats)
    {
        keys.add(key);
        counts.add(count);
    }
    return juce::Array<juce::var> { format_mark, juce::var(keys), juce::var(counts) };
}

std::optional<UserStats> user_stats_from_var(const juce::var& value)
{
    // A missing or malformed file parses to a void value, which is no array and ends here.
    if (!value.isArray() || value.size() != 3 || static_cast<int>(value[0]) != format_mark)
        return std::nullopt;

    const auto& keys = value[1];
    const auto& counts = value[2];
    if (!keys.isArray() || !counts.isArray() || keys.size() != counts.size())
        return std::nullopt;

    UserStats stats;
    // Keys and counts are paired by index; if a key occurs twice, the later count wins.
    for (int i = 0; i < keys.size(); ++i)
        stats[keys[i].toString()] = counts[i];

    return stats;
}

juce::StringArray user_stats_to_lines(const UserStats& stats)
{
    juce::StringArray lines;
    for (const auto& [key, count] : stats)
        lines.add(juce::String(count) + ": " + key);

    return lines;
}

void log_user_stats(const UserStats& stats, const juce::String& title)
{
    log_static("User Stats: " + title);
    for (const auto& line : user_stats_to_lines(stats))
        log_static(line);

    log_static("-----------");
}

void save_user_stats(const UserStats& session)
{
    const auto file = PluginSpec::get_use_stats_file();
    auto totals = user_stats_from_var(juce::JSON::parse(file.loadFileAsString()));

    // Adds the whole session, so saving the same map twice counts it twice.
    if (totals)
        merge_string_map(*totals, session);
    else
        log_static("Cant read global user stats, save session stats.");

    // Statistics that cannot be written are not worth the user's attention.
    juce::ignoreUnused(
        FileHelper::write_safely(file, juce::JSON::toString(user_stats_to_var(totals.value_or(session)))));

    if (totals)
        log_user_stats(*totals, "global");
}

juce::String get_user_name(juce::PropertiesFile& user_properties)
{
    user_properties.reload();
    return make_user_name_legal(user_properties.getValue("NAME", platform::user_name()));
}

juce::String make_user_name_legal(const juce::String& name)
{
    return FileHelper::make_legal_file_name(name, "UNKNOWN HERO");
}

std::unique_ptr<juce::PropertiesFile> open_user_properties(const juce::File& file)
{
    juce::PropertiesFile::Options options;
    // A change is written about three seconds later, which lets a burst of changes share one
    // write.
    options.millisecondsBeforeSaving = user_properties_save_delay_ms;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return std::make_unique<juce::PropertiesFile>(file, options);
}
} // namespace zelk
