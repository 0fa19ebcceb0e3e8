#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
/// Turns the patch name into a preset chooser: a click opens a menu of every preset, grouped by folder, with the
/// current one ticked. Hides the favourites icon where the product wants it hidden.
class PresetUix : public UixBase
{
public:
    using UixBase::UixBase;

    void init_respond_to_useractions() override;
    void init_display() override;

    void show_presets_menu(const juce::String& id);

    /// The menu as a click would show it.
    [[nodiscard]] juce::PopupMenu build_presets_menu();
};
} // namespace zelk
