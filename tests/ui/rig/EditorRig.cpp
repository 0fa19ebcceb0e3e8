/*
 * Takes an editor through opening, showing and closing on one lasting processor, and pumps
 * messages after opening and closing so that queued work is done before the caller goes on.
 */
#include "tests/ui/rig/EditorRig.h"

#include "tests/support/Messages.h"

namespace zelk::test
{
EditorRig::EditorRig() : processor(std::make_unique<TheProcessor>()) {}

EditorRig::~EditorRig()
{
    close();
    processor.reset();
    pump_messages();
}

TheUi& EditorRig::open()
{
    close();
    editor.reset(dynamic_cast<TheUi*>(processor->createEditorIfNeeded()));
    editor->setTopLeftPosition(100, 100);
    editor->addToDesktop(juce::ComponentPeer::windowIsTemporary);
    editor->setVisible(true);
    pump_messages();
    return *editor;
}

void EditorRig::close()
{
    if (editor == nullptr)
        return;
    // JUCE asserts in the editor's destructor that the processor has already let go of it.
    processor->editorBeingDeleted(editor.get());
    editor.reset();
    pump_messages();
}

void EditorRig::tick()
{
    editor->timerCallback();
}
} // namespace zelk::test
