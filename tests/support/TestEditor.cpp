/*
 * Turns layout text into components without a window: `build` wraps bare lines in a root section,
 * `build_section` reads and lays them out, and `get` finds the results in `kit`. The colour
 * registry and the outline flags outlive the editor, so the constructor reloads the one and the
 * destructor switches off the others for the next test.
 */
#include "tests/support/TestEditor.h"

#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/LayoutBuilder.h"
#include "zelk_lib/ui/layout/LayoutReader.h"

#include <stdexcept>

namespace zelk::test
{
namespace
{
constexpr int log_instance_id = 1;

EditorContext& with_embedded_colours(EditorContext& editor)
{
    auto& registry = ColourRegistry::instance();
    registry.high_contrast = false;
    registry.clear();
    registry.parse_embedded_file();
    return editor;
}
} // namespace

// The colours load while the argument for `root` is evaluated, so they are there before the layout
// is made.
TestEditor::TestEditor() : undo_manager(log_instance_id), root(with_embedded_colours(*this))
{
    kit.add(kit.id, root);
    root.setSize(800, 800);
    root.setVisible(true);
}

TestEditor::~TestEditor()
{
    set_high_contrast(false);
    DebugOutlines::flag_outer_rect = DebugOutlines::flag_inner_rect = false;
}

void TestEditor::set_high_contrast(bool on)
{
    high_contrast = ColourRegistry::instance().high_contrast = on;
}

void TestEditor::build(const juce::String& lines, ComponentTypes types)
{
    // The line break put in front gets the first line indented like the rest.
    build_section("NL=root" + ("\n" + lines).replace("\n", "\n    "), types);
}

void TestEditor::build_section(const juce::String& text, ComponentTypes types)
{
    juce::MemoryInputStream stream(text.toRawUTF8(), text.getNumBytesAsUTF8(), false);

    LayoutReader reader(*this, types, log_instance_id);
    reader.read_layout(stream);
    reader.add(kit);
    root.relayout();
}

Layoutable& TestEditor::_get(const juce::String& id)
{
    if (auto* entry = kit.get_layoutable(id))
        return *entry;

    // Throwing stops the test at the missing id, before a null entry is used.
    throw std::out_of_range("The kit has no entry " + id.toStdString());
}

void apply_params(Layoutable& target, const juce::String& params)
{
    LayoutRecord record { params.trim() };
    tokenise_layout_line(record);
    apply_layout_params(target, record, 0, log_instance_id);
}
} // namespace zelk::test
