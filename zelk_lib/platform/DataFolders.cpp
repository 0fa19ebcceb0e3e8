#include "zelk_lib/platform/DataFolders.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace zelk::platform
{
namespace
{
#if JUCE_WINDOWS
juce::File shell_folder(juce::File::SpecialLocationType type)
{
    const auto folder = juce::File::getSpecialLocation(type);
    return folder != juce::File() ? folder : juce::File::getSpecialLocation(juce::File::tempDirectory);
}

DataFolders system_folders()
{
    return { shell_folder(juce::File::userApplicationDataDirectory),
             shell_folder(juce::File::commonApplicationDataDirectory) };
}
#else
juce::File xdg_folder(const char* variable, const char* below_home)
{
    // The XDG rules ignore a relative path.
    if (const auto* path = std::getenv(variable); path != nullptr && path[0] == '/')
        return { juce::String::fromUTF8(path) };

    const auto home = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    return home != juce::File() ? home.getChildFile(below_home)
                                : juce::File::getSpecialLocation(juce::File::tempDirectory);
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
} // namespace zelk::platform
