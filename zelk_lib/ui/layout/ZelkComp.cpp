/*
 * Passes the request up the parents until a focus container, or a component without a parent,
 * supplies the traverser.
 */
#include "zelk_lib/ui/layout/ZelkComp.h"

#include "zelk_lib/ui/layout/ZelkFocusTraverser.h"

namespace zelk
{
std::unique_ptr<juce::ComponentTraverser> ZelkComp::createFocusTraverser()
{
    if (auto* parent = getParentComponent(); parent != nullptr && !isFocusContainer())
        return parent->createFocusTraverser();

    return std::make_unique<ZelkFocusTraverser>();
}

std::unique_ptr<juce::ComponentTraverser> ZelkComp::createKeyboardFocusTraverser()
{
    // Tests for the same containers as above, so both kinds of focus divide the tree alike.
    if (auto* parent = getParentComponent(); parent != nullptr && !isFocusContainer())
        return parent->createKeyboardFocusTraverser();

    return std::make_unique<ZelkFocusTraverser>(true);
}
} // namespace zelk
