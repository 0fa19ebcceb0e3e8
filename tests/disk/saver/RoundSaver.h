#pragma once

#include "zelk_lib/core/SettingsFile.h"
#include "zelk_lib/presets/PresetCollection.h"

#include <optional>

namespace zelk::test
{
/// Saves a preset, the favourites and the settings below a folder, round after round, as the plug-in saves them.
/// Each file is large, so that a save takes long enough to be interrupted, and tells which round wrote it, so that a
/// reader can tell a whole file from a part of one.
class RoundSaver
{
public:
    /// Saves into the data folders, which `use_data_folder` should have set.
    RoundSaver();

    /// Makes the folder the user's and the all-users data folder.
    static void use_data_folder(const juce::File& folder);

    void save(int round);

    [[nodiscard]] static juce::File preset_file();

    /// The round that wrote the file, or nothing when the file is missing or not whole.
    [[nodiscard]] static std::optional<int> preset_round();
    [[nodiscard]] static std::optional<int> favourites_round();
    [[nodiscard]] static std::optional<int> settings_round();

private:
    SettingsFile _settings;
    PresetCollection _favourites;
};
} // namespace zelk::test
