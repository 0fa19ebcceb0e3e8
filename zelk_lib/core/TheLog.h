#pragma once

#include "zelk_lib/core/Lasting.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <vector>

namespace zelk
{
/// The log file, shared by all plug-in instances of the process. Most code writes to it through `Logging`.
///
/// Any thread but the audio thread may log. Lines from other threads are queued and written, and stamped, on the
/// message thread. A file that cannot be written loses its lines silently.
class TheLog : private juce::AsyncUpdater
{
public:
    /// The instance id of a line that carries no number.
    static constexpr int no_instance = -1;
    /// The instance id of a line that is marked as static.
    static constexpr int static_instance = -666;

    /// Creates the log, and writes its header, on the first call. It lives until the library is unloaded, or, while an
    /// instance is alive then, until the process ends.
    static TheLog& get_instance();

    /// Null until `get_instance` has been called.
    [[nodiscard]] static TheLog* get_instance_without_creating() noexcept;

    /// Writes at once from the calling thread, provided that the log exists.
    static void log_static_error(const juce::String& text);

    void log(const juce::String& text, int instance_id);
    void log_error(const juce::String& text, int instance_id);

    /// Counts a plug-in instance in and returns its id; ids are never reused.
    int open_instance();
    void close_instance(int instance_id);

    [[nodiscard]] const juce::File& get_file() const noexcept { return _file_logger.getLogFile(); }

private:
    friend class Lasting<TheLog>;

    struct Entry
    {
        juce::String text;
        int instance_id;
    };

    TheLog();
    ~TheLog() override;

    void handleAsyncUpdate() override;
    void _write_queue();

    void _log_header();
    void _write(const Entry& entry);
    [[nodiscard]] juce::String _open_count_text(int count) const;

    juce::FileLogger _file_logger;
    const juce::String _host_description;
    juce::String _host_tag;
    std::atomic<int> _open_count = 0;
    std::atomic<int> _instance_counter = 0;
    juce::CriticalSection _queue_lock;
    std::vector<Entry> _queue;
};
} // namespace zelk
