/*
 * Shows files, trashes them and opens addresses through one replaceable table of actions, which
 * each public function looks up at the time of the call.
 */
#include "zelk_lib/platform/Shell.h"

namespace zelk::platform
{
namespace
{
bool move_to_system_trash(const juce::File& file)
{
#if !JUCE_WINDOWS
    // The framework gives up on a desktop that has never had anything in its trash.
    if (juce::File("~/.local/share/Trash/files").createDirectory().failed())
        return false;
#endif
    return file.moveToTrash();
}

// Built on first use, so it is ready even for calls made during static initialisation.
ShellActions& shell_actions()
{
    static ShellActions actions {
        .reveal = [](const juce::File& file) { file.revealToUser(); },
        .move_to_trash = move_to_system_trash,
        .open_url = [](const juce::String& address) { juce::URL(address).launchInDefaultBrowser(); },
    };
    return actions;
}
} // namespace

void reveal(const juce::File& file)
{
    shell_actions().reveal(file);
}

bool move_to_trash(const juce::File& file)
{
    // Success also requires that the file is really gone.
    return shell_actions().move_to_trash(file) && !file.exists();
}

void open_url(const juce::String& address)
{
    if (address.isNotEmpty())
        shell_actions().open_url(address);
}

// Swaps the whole table; defaults are not kept for single entries.
void replace_shell_actions(ShellActions actions)
{
    shell_actions() = std::move(actions);
}
} // namespace zelk::platform
