#include "zelk_lib/ui/widgets/SyncableButton.h"

#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/layout/Layoutable.h"

namespace zelk
{
SyncableButton::SyncableButton(juce::Button& button, Layoutable& layoutable)
    : Syncable(layoutable),
      _button(button),
      _layoutable(layoutable)
{
}

void SyncableButton::sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager)
{
    sync_to = param->desc.id;

    // The old syncer goes first: it would take the new toggle state for a click and write it to the old parameter.
    _syncer.emplace(param->float_value, _button, undo_manager);

    if (param->desc.help_text.isNotEmpty())
        _layoutable.set_tooltip(param->desc.help_text);
}
} // namespace zelk
