#pragma once

#include <juce_core/juce_core.h>

namespace zelk::test
{
/// The lines that have reached the log file since this object was made.
/// Lines from other threads only do so when messages are pumped.
class LogCapture
{
public:
    LogCapture();

    [[nodiscard]] juce::StringArray lines() const;
    [[nodiscard]] juce::String text() const;

    /// The number of lines that contain the text.
    [[nodiscard]] int count(const juce::String& part) const;
    [[nodiscard]] bool contains(const juce::String& part) const { return count(part) > 0; }
    [[nodiscard]] bool has_errors() const { return contains("ERROR"); }

private:
    juce::int64 _start;
};
} // namespace zelk::test
