#include "zelk_lib/platform/System.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>

#if JUCE_WINDOWS
#include <windows.h>

#include <lmcons.h>
#else
#include <dlfcn.h>
#endif

namespace zelk::platform
{
namespace
{
#if JUCE_WINDOWS
constexpr bool on_windows = true;
#else
constexpr bool on_windows = false;
#endif

std::mutex host_mutex;
std::optional<juce::String> replaced_host;
} // namespace

#if JUCE_WINDOWS
bool host_is_in_foreground()
{
    // The foreground window may be the host's main window or any other of its windows: the process is what counts.
    // While no window has the foreground, as when it passes from one to another, nothing speaks against the host.
    const auto window = GetForegroundWindow();
    if (window == nullptr)
        return true;

    DWORD process_id = 0;
    GetWindowThreadProcessId(window, &process_id);
    return process_id == GetCurrentProcessId();
}

juce::String user_name()
{
    WCHAR name[UNLEN + 1] = {};
    DWORD length = UNLEN + 1;
    return GetUserNameW(name, &length) != FALSE ? juce::String(name) : juce::String();
}
#else
bool host_is_in_foreground()
{
    return true;
}

juce::String user_name()
{
    return juce::SystemStats::getLogonName();
}
#endif

juce::String host_description()
{
    const std::scoped_lock lock(host_mutex);
    return replaced_host.value_or(juce::PluginHostType().getHostDescription());
}

bool host_is_pluginval()
{
    return host_description() == "pluginval";
}

void replace_host(std::optional<juce::String> description)
{
    const std::scoped_lock lock(host_mutex);
    replaced_host = std::move(description);
}

float font_height_factor() noexcept
{
    // The two systems take a font's height from different metrics of the interface typeface.
    constexpr float linux_factor = 0.817f;
    return on_windows ? 1.0f : linux_factor;
}

void keep_library_loaded()
{
#if JUCE_WINDOWS
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&keep_library_loaded), &module);
#else
    // Opening the library that is already loaded again, with the flag that no unloading undoes.
    Dl_info library {};
    if (dladdr(reinterpret_cast<void*>(&keep_library_loaded), &library) != 0 && library.dli_fname != nullptr)
        dlopen(library.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}
} // namespace zelk::platform
