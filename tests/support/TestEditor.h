#pragma once

#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/ui/layout/ComponentType.h"
#include "zelk_lib/ui/layout/Layered_Layout.h"
#include "zelk_lib/ui/layout/UiKit.h"

namespace zelk::test
{
/// An editor of 800 by 800 pixels without a window or a processor, with the embedded colours loaded and high contrast
/// off. It is not showing until `set_showing` says so.
class TestEditor : public EditorContext
{
public:
    TestEditor();
    ~TestEditor() override;

    juce::Rectangle<int> get_editor_bounds() const override { return root.getLocalBounds(); }
    ZelkUndoManager& get_undo_manager() override { return undo_manager; }

    /// Switches the editor and the colour registry.
    void set_high_contrast(bool on);

    /// Builds lines of layout text into `root`, replacing those built before, and lays them out. The outermost lines
    /// are not indented. `types` are known beside the layout engine's own containers.
    void build(const juce::String& lines, ComponentTypes types = {});

    /// The same for a whole layout text, whose section "root" is built.
    void build_section(const juce::String& text, ComponentTypes types = {});

    /// An entry of `kit` that must be there.
    template <typename Entry = Layoutable>
    Entry& get(const juce::String& id)
    {
        return dynamic_cast<Entry&>(_get(id));
    }

    ZelkUndoManager undo_manager;
    Layered_Layout root;
    UiKit kit { "root" };

private:
    Layoutable& _get(const juce::String& id);
};

/// Sets parameters as a line of the layout text would: `apply_params(slider, R"(style="bar" label_h=0.2)")`.
void apply_params(Layoutable& target, const juce::String& params);
} // namespace zelk::test
