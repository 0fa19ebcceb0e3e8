#pragma once

#include "zelk_lib/ui/widgets/ButtonSyncer.h"
#include "zelk_lib/ui/widgets/Syncable.h"

#include <optional>

namespace zelk
{
/// How every kind of button is bound to a parameter.
class SyncableButton : public Syncable
{
public:
    /// Both arguments are the widget itself.
    SyncableButton(juce::Button& button, Layoutable& layoutable);

    void sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager) override;

private:
    juce::Button& _button;
    Layoutable& _layoutable;
    std::optional<ButtonSyncer> _syncer;
};
} // namespace zelk
