#pragma once

namespace zelk
{
/// Writes a dump into the log folder when the process crashes, and notes the crash in the log. Each processor holds
/// one through a `juce::SharedResourcePointer`, so the handler is installed with the first processor and removed
/// with the last, before the library can be unloaded. Message thread.
class CrashDumpWriter
{
public:
    CrashDumpWriter();
    ~CrashDumpWriter();

    CrashDumpWriter(const CrashDumpWriter&) = delete;
    CrashDumpWriter& operator=(const CrashDumpWriter&) = delete;
};
} // namespace zelk
