#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
/// Turns the patch name into a preset chooser: a click opens a menu of every preset, grouped by folder, with the
/// current one ticked, and a right click the preset dialog. Keeps the favourites icon in step with the favourites, and
/// hides it where the product wants it hidden.
class PresetUix : public UixBase
{
public:
    using UixBase::UixBase;

    void init_respond_to_pluginstate() override;
    void init_respond_to_useractions() override;
    void init_display() override;

    void show_presets_menu(const juce::String& id);
    void open_preset_dialog();

    /// Switches the icon on while the current preset is among the favourites, as their file says now.
    void update_fav_icon();

    /// The menu as a click would show it.
    [[nodiscard]] juce::PopupMenu build_presets_menu();
};
} // namespace zelk
