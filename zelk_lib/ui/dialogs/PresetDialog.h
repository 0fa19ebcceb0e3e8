#pragma once

#include "zelk_lib/ui/dialogs/PresetDialogUix.h"
#include "zelk_lib/ui/layout/LinearLayout.h"
#include "zelk_lib/ui/layout/UiKit.h"

namespace zelk
{
class PluginUi;

/// The preset browser: a panel over the editor's master layout "ogl_master" in which four filter lists, a search
/// word and a favourites switch narrow the list of all presets, shown in a scrolling grid. It owns its widgets, its
/// kit "PresetDialog" and its connector, which keeps everything in step with the model's preset browser.
///
/// It is made closed; the editor shows it. A click on the dimmed area outside the panel closes it, and it stays
/// shown, or closed, across a rebuild of its kit. Message thread only.
class PresetDialog : public V_Layout
{
public:
    explicit PresetDialog(PluginUi& editor);
    ~PresetDialog() override;

    void show();
    void close();
    [[nodiscard]] bool is_shown() const;

    /// Where the dialog lies in the master layout, from "top" and "bottom" as shares of its height.
    [[nodiscard]] juce::Rectangle<int> get_bounds_in(const juce::Component& master) const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;

    UiKit kit { "PresetDialog" };
    PresetDialogUix uix;

private:
    void init_uix();

    PluginUi& _editor;
    juce::Component::SafePointer<juce::Component> _master;
    NamedColour _back_clr { "trans_dark" };
    bool _was_shown = false;
    float _top = 0.0f;
    float _bottom = 0.0f;
};
} // namespace zelk
