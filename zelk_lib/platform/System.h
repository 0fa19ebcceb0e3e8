#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/// Facts about the machine and the host program. Any thread.
namespace zelk::platform
{
/// Whether the host process owns the foreground window. Always true on Linux, where that cannot be asked reliably.
[[nodiscard]] bool host_is_in_foreground();

/// The log-on name of the user, in any script; empty when the system does not tell it.
[[nodiscard]] juce::String user_name();

/// The name of the host program, "Unknown" for one that the framework does not know.
[[nodiscard]] juce::String host_description();

/// Whether the host is the validation tool, which drives plug-ins from unusual threads.
[[nodiscard]] bool host_is_pluginval();

/// Lets a test play a host by its description; no value restores the real one.
void replace_host(std::optional<juce::String> description);

/// What to multiply a font height by, so that text is as wide as on Windows.
[[nodiscard]] float font_height_factor() noexcept;

/// Keeps the library that holds this code in memory until the process ends, even when the host unloads it: for
/// threads of the framework that still run then.
void keep_library_loaded();
} // namespace zelk::platform
