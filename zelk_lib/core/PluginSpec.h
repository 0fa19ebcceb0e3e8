#pragma once

#include "zelk_lib/core/ConfigBase.h"

#include <juce_data_structures/juce_data_structures.h>

/// The product's folders, files and links. Any thread but the audio thread.
///
/// A folder that cannot be created is logged and returned all the same; the caller's own operation then fails.
namespace zelk::PluginSpec
{
// clang-format off
[[nodiscard]] inline juce::String get_product_name() { return get_config().get_product_name(); }
[[nodiscard]] inline juce::String get_maker_name() { return get_config().get_maker_name(); }
[[nodiscard]] inline juce::String get_plugin_name() { return get_config().get_plugin_name(); }
[[nodiscard]] inline juce::Identifier get_plugin_id() { return get_config().get_plugin_id(); }
[[nodiscard]] inline juce::String get_preset_extension() { return get_config().get_preset_extension(); }
[[nodiscard]] inline juce::StringArray get_preset_extensions() { return get_config().get_preset_extensions(); }
[[nodiscard]] inline juce::String get_pack_extension() { return get_config().get_pack_extension(); }
[[nodiscard]] inline juce::String get_log_folder_name() { return get_config().get_log_folder(); }
[[nodiscard]] inline juce::String get_log_file_name() { return get_config().get_log_file_name(); }
[[nodiscard]] inline juce::String get_maker_url() { return get_config().get_maker_url(); }
[[nodiscard]] inline juce::String get_community_link() { return get_config().get_community_url(); }
[[nodiscard]] inline juce::String get_movarine_product_path() { return "vorns/"; }
// clang-format on

/// Empty when the maker's address is.
[[nodiscard]] juce::String get_movarine_product_url();
void open_maker_website();

/// Creates the folder with its parents and returns it. A file in its place is moved aside under a free name.
juce::File ensure_directory(const juce::File& folder);

// These only name a place.
[[nodiscard]] juce::File get_maker_user_folder();
[[nodiscard]] juce::File get_maker_common_folder();
[[nodiscard]] juce::File get_user_folder();
[[nodiscard]] juce::File get_settings_file();

// These create their folder when it is missing.
[[nodiscard]] juce::File get_user_presets_folder();
[[nodiscard]] juce::File get_collections_folder();
[[nodiscard]] juce::File get_section_presets_folder();
[[nodiscard]] juce::File get_log_folder();
[[nodiscard]] juce::File get_log_file();
[[nodiscard]] juce::File get_factory_folder();
[[nodiscard]] juce::File get_factory_presets_folder();
[[nodiscard]] juce::File get_packs_folder();
[[nodiscard]] juce::File get_init_patch_file();
[[nodiscard]] juce::File get_factory_state_file();

/// Creates the file, empty, when it is missing.
[[nodiscard]] juce::File get_use_stats_file();

/// Open the settings with these and `get_settings_file`: the framework's own choice of place is wrong on Linux.
[[nodiscard]] juce::PropertiesFile::Options get_settings_options();
} // namespace zelk::PluginSpec
