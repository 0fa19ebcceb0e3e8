#pragma once

#include "zelk_lib/core/SharedProperty.h"
#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Pages of which one fills the layout. There are no visible tabs: code switches them. Layout type "TL".
class TabbedLayout : public juce::TabbedComponent, public Layoutable
{
public:
    explicit TabbedLayout(EditorContext& editor);

    /// Makes the child a page, named as the child is.
    void add(Layoutable& child, bool add_as_child) override;

    void currentTabChanged(int index, const juce::String& tab_name) override;

    Signal<int, juce::String> _on_tab_change { "TabbedLayout::_on_tab_change" };
    SharedProperty<juce::String> _tab_name { "TabbedLayout::_tab_name", {} };

private:
    juce::TabBarButton* createTabButton(const juce::String& tab_name, int index) override;
};
} // namespace zelk
