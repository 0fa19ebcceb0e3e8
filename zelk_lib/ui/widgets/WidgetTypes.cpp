#include "zelk_lib/ui/widgets/WidgetTypes.h"

#include "zelk_lib/ui/widgets/ATVSlider.h"
#include "zelk_lib/ui/widgets/ArcLayout.h"
#include "zelk_lib/ui/widgets/ChoiceWidget.h"
#include "zelk_lib/ui/widgets/CrossWidget.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/ModSrcValueWidget.h"
#include "zelk_lib/ui/widgets/SimpleLed.h"
#include "zelk_lib/ui/widgets/TabbedLayout.h"
#include "zelk_lib/ui/widgets/TextActionButton.h"
#include "zelk_lib/ui/widgets/TextEdit.h"
#include "zelk_lib/ui/widgets/TextLabel.h"
#include "zelk_lib/ui/widgets/TextToggleButton.h"

namespace zelk
{
namespace
{
std::unique_ptr<Layoutable> create_editable_label(EditorContext& editor)
{
    auto label = std::make_unique<TextLabel>(editor);
    label->setEditable(true);
    return label;
}

std::unique_ptr<Layoutable> create_text_action_button(EditorContext& editor)
{
    return std::make_unique<TextActionButton>(editor, "text");
}

using enum ComponentType::Kind;

constexpr ComponentType widget_types[] = {
    { "TL", layout, create_component<TabbedLayout> },
    { "ArcLayout", layout, create_component<ArcLayout> },
    { "Label", widget, create_component<TextLabel> },
    { "TextEditor", widget, create_editable_label },
    { "TextEdit", widget, create_component<TextEdit> },
    { "Slider", widget, create_component<LabeledSlider, true> },
    { "NonSelectableSlider", widget, create_component<LabeledSlider, false> },
    { "ATVSlider", widget, create_component<ATVSlider> },
    { "TextButton", widget, create_component<TextToggleButton> },
    { "TextActionBtn", widget, create_text_action_button },
    { "Choice", widget, create_component<ChoiceWidget> },
    { "ModSrcValue", widget, create_component<ModSrcValueWidget> },
    { "LED", widget, create_component<SimpleLed> },
    { "Cross", widget, create_component<CrossWidget> },
};
} // namespace

ComponentTypes get_widget_types()
{
    return widget_types;
}
} // namespace zelk
