// The reader of the layout text: lines, macros and tokens, then the builder that makes every kit that the text
// holds out of the library's containers and widgets, and lays it out.

#include "tests/fuzz/FuzzCheck.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/Layered_Layout.h"
#include "zelk_lib/ui/layout/LayoutReader.h"
#include "zelk_lib/ui/widgets/WidgetTypes.h"

#include <set>

namespace
{
using namespace zelk;

/// A few kits are enough to reach every line of the builder.
constexpr std::size_t max_kits = 4;

class Editor : public EditorContext
{
public:
    juce::Rectangle<int> get_editor_bounds() const override { return { 800, 600 }; }
    ZelkUndoManager& get_undo_manager() override { return _undo_manager; }

private:
    ZelkUndoManager _undo_manager { 0 };
};

juce::MemoryInputStream stream_of(const std::uint8_t* data, std::size_t size)
{
    return { data, size, false };
}

/// The kits that the text holds, in their order.
std::vector<juce::String> kit_ids(const LayoutRecords& records)
{
    std::vector<juce::String> ids;
    for (const auto& record : records)
    {
        fuzz::check(record.line >= 1 && record.depth >= 0, "a record counts its line and its depth");
        fuzz::check(!record.tokens.contains({}), "no token is empty");

        if (record.depth == 0 && record.tokens[0] == "NL" && record.tokens[1] == "=" && ids.size() < max_kits
            && std::ranges::find(ids, record.tokens[2]) == ids.end())
            ids.push_back(record.tokens[2]);
    }
    return ids;
}

void build(Editor& editor, const std::uint8_t* data, std::size_t size, const std::vector<juce::String>& ids)
{
    LayoutReader reader(editor, get_widget_types(), 0);
    auto stream = stream_of(data, size);
    reader.read_layout(stream);

    for (const auto& id : ids)
    {
        Layered_Layout root(editor);
        UiKit kit(id);
        kit.add(kit.id, root);
        root.setSize(800, 600);
        reader.add(kit);
        root.relayout();
        root.setSize(123, 45);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::become_message_thread();
    ColourRegistry::instance().parse_embedded_file();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto stream = stream_of(data, size);
    const auto ids = kit_ids(read_layout_records(stream));

    static Editor editor;
    build(editor, data, size, ids);
    fuzz::deliver_messages();
    return 0;
}
