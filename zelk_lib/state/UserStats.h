#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <map>
#include <memory>
#include <optional>

/// A local tally of what the user does, kept in the user folder and written to the log. Nothing is sent anywhere.
namespace zelk
{
using UserStats = std::map<juce::String, int>;

/// Counts an undo transaction under the first two words of its name.
void count_user_action(UserStats& stats, const juce::String& transaction_name);

/// Adds the source's counts to the destination's.
void merge_string_map(UserStats& destination, const UserStats& source);

/// The file format: an array of the format mark, the keys and the counts.
[[nodiscard]] juce::var user_stats_to_var(const UserStats& stats);

/// Nothing when the value is not in the file format.
[[nodiscard]] std::optional<UserStats> user_stats_from_var(const juce::var& value);

[[nodiscard]] juce::StringArray user_stats_to_lines(const UserStats& stats);
void log_user_stats(const UserStats& stats, const juce::String& title);

/// Adds a session's counts to the totals in the statistics file. An unreadable file starts afresh.
void save_user_stats(const UserStats& session);

/// The value "NAME" of the properties as they are on disk, or else the log-on name; fit to be part of a file name.
[[nodiscard]] juce::String get_user_name(juce::PropertiesFile& user_properties);
[[nodiscard]] juce::String make_user_name_legal(const juce::String& name);
[[nodiscard]] std::unique_ptr<juce::PropertiesFile> open_user_properties(const juce::File& file);
} // namespace zelk
