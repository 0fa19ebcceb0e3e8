#pragma once

#include <juce_core/juce_core.h>

/// Every test runs in a sandbox of its own: empty data folders, a desktop that only takes notes, and no known host.
namespace zelk::test
{
/// What the code under test has asked of the desktop. Trashed files are deleted.
struct Desktop
{
    juce::Array<juce::File> revealed;
    juce::Array<juce::File> trashed;
    juce::StringArray opened_urls;
    bool trash_works = true;
};

[[nodiscard]] Desktop& desktop();

/// An empty folder for the running test, beside the data folders.
[[nodiscard]] juce::File scratch_folder();

/// Plays the host of this description until the test ends.
void set_host(const juce::String& description);

/// Empties the sandbox. The tests' main calls it before each test; a benchmark may call it itself.
void reset_sandbox();

/// Starts the framework and the log inside a temporary folder, which it removes again. One for each process.
class Environment
{
public:
    Environment();
    ~Environment();

private:
    JUCE_DECLARE_NON_COPYABLE(Environment)
};
} // namespace zelk::test
