#pragma once

#include "plugin/TheProcessor.h"
#include "plugin/TheUi.h"
#include "zelk_lib/ui/layout/UiKit.h"

#include <memory>

namespace zelk::test
{
/// A processor and its editor, which the rig puts on the desktop as a host would. Closing and reopening keeps the
/// processor.
struct EditorRig
{
    EditorRig();
    ~EditorRig();

    TheUi& open();
    void close();

    /// The entry of the main kit, which must be there.
    template <typename Entry = juce::Component>
    Entry& get(const juce::String& id)
    {
        auto* entry = dynamic_cast<Entry*>(editor->main_kit.get(id));
        if (entry == nullptr)
            throw std::out_of_range("no entry " + id.toStdString());
        return *entry;
    }

    /// Runs the editor's 50 ms tick now.
    void tick();

    std::unique_ptr<TheProcessor> processor;
    std::unique_ptr<TheUi> editor;
};
} // namespace zelk::test
