/*
 * Watches the component through a weak reference, which reports no deletion for a null one.
 */
#include "zelk_lib/core/EmitGuard.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
EmitGuard::EmitGuard(juce::Component* observed)
    : _observed_is_gone { [weak = juce::WeakReference<juce::Component>(observed)] { return weak.wasObjectDeleted(); } }
{
}
} // namespace zelk
