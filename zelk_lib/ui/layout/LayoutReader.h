#pragma once

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/ui/layout/ComponentType.h"
#include "zelk_lib/ui/layout/LayoutText.h"
#include "zelk_lib/ui/layout/UiKit.h"

#include <functional>

namespace zelk
{
/// Holds an editor's layout text and the types that it may name, and builds each kit that it is given from the kit's
/// section. Message thread only.
class LayoutReader : public Receiver, public Logging
{
public:
    using WidgetFactory = std::function<std::unique_ptr<Layoutable>()>;

    struct Created
    {
        std::unique_ptr<Layoutable> component;
        ComponentType::Kind kind;
    };

    /// `widget_types` are known beside the containers of this folder. The table must outlive the reader.
    LayoutReader(EditorContext& editor, ComponentTypes widget_types, int log_instance_id);

    /// Reads the layout text that the product embeds.
    void read_embedded_layout();
    void read_layout(juce::InputStream& stream);

    /// Lets the text name a further widget type. Of two factories of one name the first counts.
    void add_widget_factory(const juce::String& type_name, WidgetFactory factory);

    /// Builds the kit, which must hold its root under its own id, and lists it for as long as it lives.
    /// The first kit is the editor's own: building it switches the debug outlines off.
    void add(UiKit& kit);
    void remove(const UiKit& kit);

    /// In the order in which they were added.
    [[nodiscard]] const std::vector<UiKit*>& get_kits() const noexcept { return _kits; }

    /// No component when the name is no type.
    [[nodiscard]] Created create(const juce::String& type_name) const;

private:
    EditorContext& _editor;
    ComponentTypes _widget_types;
    std::map<juce::String, WidgetFactory> _widget_factories;
    LayoutRecords _records;
    std::vector<UiKit*> _kits;
};
} // namespace zelk
