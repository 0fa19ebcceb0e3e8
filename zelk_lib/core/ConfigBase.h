#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
/// Everything that names a product, its maker and its files. `PluginSpec` builds the paths from it.
class ConfigBase
{
public:
    virtual ~ConfigBase() = default;

    [[nodiscard]] virtual juce::String get_product_name() const = 0;
    [[nodiscard]] virtual juce::String get_maker_name() const = 0;
    [[nodiscard]] virtual juce::String get_maker_product_name() const = 0;
    [[nodiscard]] virtual juce::String get_plugin_name() const = 0;
    /// The type of the root node of every state.
    [[nodiscard]] virtual juce::Identifier get_plugin_id() const = 0;

    /// Ends in "/". Any of the three addresses may be empty, and then opens nothing.
    [[nodiscard]] virtual juce::String get_maker_url() const = 0;
    [[nodiscard]] virtual juce::String get_community_url() const = 0;
    [[nodiscard]] virtual juce::String get_partner_url() const = 0;

    /// Extensions come with their dot.
    [[nodiscard]] virtual juce::String get_preset_extension() const = 0;
    [[nodiscard]] virtual juce::StringArray get_preset_extensions() const = 0;
    [[nodiscard]] virtual juce::String get_pack_extension() const = 0;

    /// The factory preset that a new instance starts with.
    [[nodiscard]] virtual juce::String get_state_file_name() const = 0;
    [[nodiscard]] virtual juce::String get_init_patch_name() const = 0;
    [[nodiscard]] virtual juce::String get_manual_file_name() const = 0;
    [[nodiscard]] virtual juce::String get_layout_file_name() const = 0;
    [[nodiscard]] virtual juce::String get_colours_file_name() const = 0;
    [[nodiscard]] virtual juce::String get_log_file_name() const = 0;
    /// Relative to the per-user data folder, with backslashes.
    [[nodiscard]] virtual juce::String get_log_folder() const = 0;

    [[nodiscard]] virtual bool hide_fav_icon() const = 0;
    [[nodiscard]] virtual bool offer_cut_tail_option() const = 0;
    [[nodiscard]] virtual bool use_init_patch_callback() const = 0;
};

/// Defined by the product. Any thread, at any time.
[[nodiscard]] const ConfigBase& get_config();
} // namespace zelk
