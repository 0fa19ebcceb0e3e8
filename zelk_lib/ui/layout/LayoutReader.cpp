/*
 * Keeps one parsed layout text and builds each added kit from it. Reading replaces the records,
 * and add() runs the builder over them for one kit at a time, so the text has to be read first; a
 * kit built earlier does not follow a later read. The builder gets the reader itself, whose
 * create() turns type names into components.
 */
#include "zelk_lib/ui/layout/LayoutReader.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/ui/layout/EmbeddedFile.h"
#include "zelk_lib/ui/layout/FileDropLayout.h"
#include "zelk_lib/ui/layout/FixedPosLayout.h"
#include "zelk_lib/ui/layout/Layered_Layout.h"
#include "zelk_lib/ui/layout/LayoutBuilder.h"
#include "zelk_lib/ui/layout/SelectableLayout.h"

namespace zelk
{
namespace
{
constexpr auto layout = ComponentType::Kind::layout;

constexpr ComponentType container_types[] = {
    { "VL", layout, create_component<V_Layout> },
    { "HL", layout, create_component<H_Layout> },
    { "SVL", layout, create_component<SelectableLayout<V_Layout>> },
    { "SHL", layout, create_component<SelectableLayout<H_Layout>> },
    { "LL", layout, create_component<Layered_Layout> },
    { "FPL", layout, create_component<FixedPosLayout> },
    { "VFDL", layout, create_component<FileDropLayout<V_Layout>> },
    { "HFDL", layout, create_component<FileDropLayout<H_Layout>> },
};
} // namespace

LayoutReader::LayoutReader(EditorContext& editor, ComponentTypes widget_types, int log_instance_id)
    : Logging(log_instance_id),
      _editor(editor),
      _widget_types(widget_types)
{
}

void LayoutReader::read_embedded_layout()
{
    auto stream = open_embedded_file(get_config().get_layout_file_name());
    read_layout(stream);
    log("Read dynamic layout from binary description.");
}

void LayoutReader::read_layout(juce::InputStream& stream)
{
    _records = read_layout_records(stream);
}

void LayoutReader::add_widget_factory(const juce::String& type_name, WidgetFactory factory)
{
    if (!_widget_factories.contains(type_name))
        _widget_factories.emplace(type_name, std::move(factory));
}

void LayoutReader::add(UiKit& kit)
{
    // Listed before the signal below, so a listener already finds the kit in get_kits(), and
    // front() has an entry to compare with.
    _kits.push_back(&kit);
    kit._on_dtor.connect(this, [this, &kit] { remove(kit); });

    kit._on_before_build.emit();
    kit.clear_built();

    if (&kit == _kits.front())
        DebugOutlines::flag_outer_rect = DebugOutlines::flag_inner_rect = false;

    LayoutBuilder(*this, kit).build(_records);
    kit._on_after_build.emit();
}

// Compares addresses alone and reads nothing from the kit, which may be in the middle of its
// destructor. A kit that is not listed changes nothing.
void LayoutReader::remove(const UiKit& kit)
{
    std::erase(_kits, &kit);
}

// Containers are searched first, then the widget table, then the factories, so a factory
// registered as "VL" is not reached. An unknown name still yields Kind::widget: test the
// component, not the kind.
LayoutReader::Created LayoutReader::create(const juce::String& type_name) const
{
    for (const auto types : { ComponentTypes(container_types), _widget_types })
        for (const auto& type : types)
            if (type_name == type.name)
                return { type.create(_editor), type.kind };

    const auto factory = _widget_factories.find(type_name);
    return { factory != _widget_factories.end() ? factory->second() : nullptr, ComponentType::Kind::widget };
}
} // namespace zelk
