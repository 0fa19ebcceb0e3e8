#pragma once

#include "zelk_lib/core/Signal.h"
#include "zelk_lib/platform/Paths.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zelk
{
/// Watches folder trees by polling them from a thread of its own, and announces every file or folder that appears,
/// changes or disappears below them. The signals arrive on the message thread.
///
/// A change is a new size or a new modification time, read to the file system's own resolution: a file finished
/// within the second in which it was first seen is announced again. Hidden entries are never seen; links are
/// followed, but never round in a circle. Paths are one entry where the file system takes them for one: in any
/// letter case on Windows, exactly on Linux. Polling ends for good once the owner's stop flag is set; destruction
/// ends it at once.
class FolderObserver : public juce::ThreadPoolJob, private juce::Thread::Listener
{
public:
    using Rest = std::optional<std::chrono::milliseconds>;
    static constexpr std::chrono::milliseconds default_rest { 2500 };

    /// Starts polling, with `rest` between two passes. Without a rest nothing polls, and the owner calls `scan`.
    /// The stop flag is not owned and may be null.
    explicit FolderObserver(const std::atomic<bool>* stop_flag, Rest rest = default_rest);
    ~FolderObserver() override;

    /// Watches the folder from now on: what it holds at this moment is never announced. A folder that does not exist
    /// is ignored. Any thread.
    ///
    /// The files that it holds, folders left out, are appended to `files` in the order of the file system, so that
    /// an owner who needs them does not list the tree a second time.
    void add_folder(const juce::File& folder, juce::Array<juce::File>* files = nullptr);

    /// Compares the folders with what was seen before and announces the differences: at once when called on the
    /// message thread, otherwise later there, and not at all once the observer is gone.
    void scan();

    /// Whether the job still runs pass after pass.
    [[nodiscard]] bool is_polling() const { return _pool.contains(this); }

    JobStatus runJob() override;

    Signal<juce::File> _on_added;
    Signal<juce::File> _on_removed;
    Signal<juce::File> _on_changed;
    /// A watched folder below which anything was added, changed or removed.
    Signal<juce::File> _on_folder_changed;

private:
    struct Entry
    {
        juce::File file;
        platform::FileStamp stamp;
        /// The number of the last pass that saw it.
        juce::int64 seen;
    };

    /// What one pass found, in the order of announcing.
    struct Changes
    {
        std::vector<juce::File> added;
        std::vector<juce::File> changed;
        std::vector<juce::File> removed;
        std::vector<juce::File> folders;
    };

    [[nodiscard]] bool _should_stop() const;
    [[nodiscard]] bool _compare(const juce::File& folder, Changes& changes);
    void _announce(const Changes& changes);
    void exitSignalSent() override { _wake.signal(); }

    const std::atomic<bool>* const _stop_flag;
    const Rest _rest;

    juce::CriticalSection _lock;
    juce::Array<juce::File> _folders;
    /// By `platform::path_key`.
    std::unordered_map<juce::String, Entry> _snapshot;
    juce::int64 _pass = 0;

    juce::WaitableEvent _wake;
    std::shared_ptr<bool> _lifetime = std::make_shared<bool>(true);

    /// Last, so that it is gone before anything that a pass touches.
    juce::ThreadPool _pool { 1, 0, juce::Thread::Priority::background };
};
} // namespace zelk
