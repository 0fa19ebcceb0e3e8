/*
 * Turns each added child into a page of a framework tab component whose bar has no depth and whose
 * buttons paint nothing, and passes page changes on.
 */
#include "zelk_lib/ui/widgets/TabbedLayout.h"

namespace zelk
{
namespace
{
class InvisibleTabBarButton : public juce::TabBarButton
{
public:
    using TabBarButton::TabBarButton;

    void paintButton(juce::Graphics&, bool, bool) override {}
};
} // namespace

TabbedLayout::TabbedLayout(EditorContext& editor)
    : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtTop),
      Layoutable(editor, *this)
{
    setOutline(0);
    setTabBarDepth(0);
}

void TabbedLayout::add(Layoutable& child, bool)
{
    Layoutable::add(child, false);

    auto& page = child.component();
    page.setVisible(false);
    addChildComponent(page);
    // The last argument leaves ownership alone: the tab component will not delete the page.
    addTab(page.getName(), juce::Colours::transparentBlack, &page, false);
}

void TabbedLayout::currentTabChanged(int index, const juce::String& tab_name)
{
    // The property follows only after the signal's listeners have run, and only if emit reports no
    // bailout.
    if (_on_tab_change.emit(index, tab_name) == BailoutState::no_bailout)
        _tab_name.set(tab_name);
}

juce::TabBarButton* TabbedLayout::createTabButton(const juce::String& tab_name, int)
{
    // The tab bar takes ownership of the released button.
    return std::make_unique<InvisibleTabBarButton>(tab_name, getTabbedButtonBar()).release();
}
} // namespace zelk
