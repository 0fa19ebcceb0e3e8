#include "zelk_lib/platform/DataFolders.h"

#include <mutex>
#include <optional>

#if JUCE_WINDOWS
#include <windows.h>

#include <shlobj.h>
#else
#include <cstdlib>
#endif

namespace zelk::platform
{
namespace
{
juce::File temporary_folder()
{
    return juce::File::getSpecialLocation(juce::File::tempDirectory);
}

#if JUCE_WINDOWS
juce::File shell_folder(int csidl)
{
    // Wide characters throughout, so that a user's name in any script survives.
    WCHAR path[MAX_PATH] = {};
    if (SHGetSpecialFolderPathW(nullptr, path, csidl, FALSE) == FALSE || path[0] == 0)
        return temporary_folder();
    return juce::File(juce::String(path));
}

DataFolders system_folders()
{
    return { shell_folder(CSIDL_APPDATA), shell_folder(CSIDL_COMMON_APPDATA) };
}
#else
juce::File xdg_folder(const char* variable, const char* below_home)
{
    // The XDG rules ignore a relative path.
    // Nothing in the plug-in changes the environment, so reading it races with nobody.
    if (const auto* path = std::getenv(variable); path != nullptr && path[0] == '/') // NOLINT(concurrency-mt-unsafe)
        return { juce::String::fromUTF8(path) };

    const auto home = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    return home != juce::File() ? home.getChildFile(below_home) : temporary_folder();
}

DataFolders system_folders()
{
    return { xdg_folder("XDG_CONFIG_HOME", ".config"), xdg_folder("XDG_DATA_HOME", ".local/share") };
}
#endif

std::mutex redirection_mutex;
std::optional<DataFolders> redirection;
} // namespace

DataFolders data_folders()
{
    const std::scoped_lock lock(redirection_mutex);
    return redirection ? *redirection : system_folders();
}

void redirect_data_folders(const DataFolders& folders)
{
    const std::scoped_lock lock(redirection_mutex);
    redirection = folders;
}

void use_system_data_folders()
{
    const std::scoped_lock lock(redirection_mutex);
    redirection.reset();
}
} // namespace zelk::platform
