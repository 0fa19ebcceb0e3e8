#include "tests/support/Sandbox.h"

#include "tools/host/XDisplay.h"
#include "zelk_lib/core/TheLog.h"
#include "zelk_lib/platform/DataFolders.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/platform/System.h"

namespace zelk::test
{
namespace
{
const juce::File& process_folder()
{
    static const auto folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("vusk-test-" + juce::Uuid().toString());
    return folder;
}

juce::File test_folder()
{
    return process_folder().getChildFile("test");
}

void remove_folder(const juce::File& folder)
{
    // Windows refuses to delete what a test has marked read-only.
    if (!folder.deleteRecursively())
    {
        folder.setReadOnly(false, true);
        folder.deleteRecursively();
    }
}

bool note_trashed(const juce::File& file)
{
    desktop().trashed.add(file);
    return desktop().trash_works && file.deleteRecursively();
}
} // namespace

Desktop& desktop()
{
    static Desktop notes;
    return notes;
}

juce::File scratch_folder()
{
    return test_folder().getChildFile("scratch");
}

void set_host(const juce::String& description)
{
    platform::replace_host(description);
}

void reset_sandbox()
{
    remove_folder(test_folder());
    scratch_folder().createDirectory();

    // The names prove in passing that nothing depends on ASCII paths.
    platform::redirect_data_folders({ .user = test_folder().getChildFile(juce::String::fromUTF8("Jürgen 雲")),
                                      .common = test_folder().getChildFile(juce::String::fromUTF8("für alle")) });
    platform::replace_host(std::nullopt);
    desktop() = {};
}

Environment::Environment()
{
    static_cast<void>(vusk_host::prepare_x_display()); // a test without a display opens no window
    juce::initialiseJuce_GUI();

    platform::replace_shell_actions({
        .reveal = [](const juce::File& file) { desktop().revealed.add(file); },
        .move_to_trash = note_trashed,
        .open_url = [](const juce::String& address) { desktop().opened_urls.add(address); },
    });

    // The log lives as long as the process, so it must not lie in any one test's folder.
    platform::redirect_data_folders({ .user = process_folder(), .common = process_folder() });
    TheLog::get_instance();

    reset_sandbox();
}

Environment::~Environment()
{
    juce::shutdownJuce_GUI();
    remove_folder(process_folder());
}
} // namespace zelk::test
