#pragma once

#include "zelk_lib/ui/layout/LayoutReader.h"
#include "zelk_lib/ui/layout/LinearLayout.h"
#include "zelk_lib/ui/layout/UiKit.h"

#include <functional>

namespace zelk
{
class PluginUi;

/// Asks what to do when a preset is to be written under a name that exists: keep both by writing a new version,
/// replace the file, or give up. It covers the editor's master layout "ogl_master", dims it and draws a centred
/// panel; the editor keeps one and reuses it for every question. Message thread only.
class FileExistsDialog : public V_Layout
{
public:
    using OnChoice = std::function<void(const juce::File&)>;

    /// Builds the kit "FileExistsDialog" from its section of the layout text, and lists it with the reader for as
    /// long as it lives. `main_kit` holds "ogl_master" and must outlive the dialog.
    FileExistsDialog(EditorContext& editor, LayoutReader& reader, const UiKit& main_kit);

    /// The editor's own reader and main kit.
    explicit FileExistsDialog(PluginUi& editor);

    /// Asks about an existing file; the choice goes to `on_choice`, which gets the file to write. Without a callback,
    /// or for a file that does not exist (a folder does not count), nothing is asked.
    void show(const juce::File& file, OnChoice on_choice);
    void close();
    [[nodiscard]] bool is_shown() const;

    void paint(juce::Graphics& g) override;

    /// Where the panel lies in the dialog.
    [[nodiscard]] juce::Rectangle<float> get_panel_bounds() const;

    void _on_versionize();
    void _on_overwrite();
    void _on_cancel();

    UiKit kit { "FileExistsDialog" };

private:
    [[nodiscard]] juce::Component* _find_master() const;

    const UiKit& _main_kit;
    NamedColour _back_clr { "trans_dark" };
    NamedColour _panel_clr { "panel_back_clr" };
    float _center_h = 0.6f;
    float _center_w = 0.5f;
    juce::File _file;
    OnChoice _on_choice;
    bool _was_shown = false;
};
} // namespace zelk
