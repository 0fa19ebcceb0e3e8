/*
 * Notes the log file's size at construction and rereads the file from that offset on each query,
 * so a later call also sees what was logged in between.
 */
#include "tests/support/LogCapture.h"

#include "zelk_lib/core/TheLog.h"

#include <algorithm>

namespace zelk::test
{
LogCapture::LogCapture() : _start(TheLog::get_instance().get_file().getSize()) {}

juce::StringArray LogCapture::lines() const
{
    auto lines = juce::StringArray::fromLines(text());
    // Blank lines in the log do not count as entries.
    lines.removeEmptyStrings();
    return lines;
}

juce::String LogCapture::text() const
{
    juce::FileInputStream stream(TheLog::get_instance().get_file());
    stream.setPosition(_start);
    return stream.readEntireStreamAsString();
}

int LogCapture::count(const juce::String& part) const
{
    return static_cast<int>(std::ranges::count_if(lines(), [&](const auto& line) { return line.contains(part); }));
}
} // namespace zelk::test
