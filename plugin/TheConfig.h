/*
 * Answers ConfigBase's questions with fixed names, file names and switches. Many answers are
 * composed from the product and maker names, so changing either of those changes whatever is built
 * on it, down to file names and the log folder.
 */
#pragma once

#include "zelk_lib/core/ConfigBase.h"

namespace zelk
{
/// The names of Vusk. The web addresses are settings of the build.
class TheConfig final : public ConfigBase
{
public:
    juce::String get_product_name() const override { return "Vusk"; }
    juce::String get_maker_name() const override { return "Movarine"; }
    juce::String get_maker_product_name() const override { return get_maker_name() + "_" + get_product_name(); }
    juce::String get_plugin_name() const override { return get_product_name() + "_Plugin"; }
    // Follows the product name through the plugin name, so renaming the product changes this id as
    // well.
    juce::Identifier get_plugin_id() const override { return get_plugin_name(); }

    juce::String get_maker_url() const override;
    juce::String get_community_url() const override;
    juce::String get_partner_url() const override;

    // The dot belongs to the value, because file names are made by plain appending: "INIT" gives
    // "INIT.vusk".
    juce::String get_preset_extension() const override { return ".vusk"; }
    juce::StringArray get_preset_extensions() const override { return { get_preset_extension() }; }
    // Takes its capital letter from the product name, unlike the preset extension, which is
    // spelled out.
    juce::String get_pack_extension() const override { return "." + get_product_name() + "Pack"; }

    juce::String get_state_file_name() const override { return "VUSKARA" + get_preset_extension(); }
    juce::String get_init_patch_name() const override { return "INIT" + get_preset_extension(); }
    juce::String get_manual_file_name() const override { return get_product_name() + " Manual.pdf"; }
    juce::String get_layout_file_name() const override { return "Layout.zelkui"; }
    juce::String get_colours_file_name() const override { return "Colours.zelkclr"; }
    juce::String get_log_file_name() const override { return get_product_name() + "_logfile.txt"; }
    // A relative path with Windows separators.
    juce::String get_log_folder() const override { return get_maker_name() + "\\" + get_product_name() + "\\Logs"; }

    bool hide_fav_icon() const override { return true; }
    bool offer_cut_tail_option() const override { return true; }
    bool use_init_patch_callback() const override { return false; }
};
} // namespace zelk
