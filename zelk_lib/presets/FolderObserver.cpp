/*
 * Finds out what was added, changed or removed below a set of folders by comparing a walk through
 * each tree with a snapshot of stamps by path key. Adding a folder records its present state
 * silently; each later scan updates the snapshot and gathers the differences. With a rest given, a
 * pool thread repeats the scan, and its findings are handed to the message thread, where the
 * signals are emitted. The lock guards snapshot, folder list and pass number.
 */
#include "zelk_lib/presets/FolderObserver.h"

#include <algorithm>

namespace zelk
{
namespace
{
// Bounds how long a raised stop flag can go unnoticed during a rest.
constexpr int rest_step_ms = 100;
/// Only reached when a pass hangs on the file system; a pass ends within one entry once asked to.
constexpr int stop_timeout_ms = 10000;

juce::String key_of(const juce::File& file)
{
    return platform::path_key(file);
}

// The first listing and the later passes share this walk: if they differed in what they skip,
// entries would be reported as new without having changed.
juce::RangedDirectoryIterator iterate_tree(const juce::File& folder)
{
    return juce::RangedDirectoryIterator(folder, true, "*",
                                         juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles,
                                         juce::File::FollowSymlinks::noCycles);
}
} // namespace

FolderObserver::FolderObserver(const std::atomic<bool>* stop_flag, Rest rest)
    : juce::ThreadPoolJob("folder observer"),
      _stop_flag(stop_flag),
      _rest(rest)
{
    // Without a rest no job is queued, and folders are compared only when scan() is called.
    if (_rest)
    {
        addListener(this);
        _pool.addJob(this, false);
    }
}

FolderObserver::~FolderObserver()
{
    // Asks the pass to stop, which wakes it from its rest, and waits for it.
    _pool.removeAllJobs(true, stop_timeout_ms);
    removeListener(this);
    // No pass runs any more, but its announcements may still be queued; they find this expired and
    // leave the object alone.
    _lifetime.reset();
}

void FolderObserver::add_folder(const juce::File& folder, juce::Array<juce::File>* files)
{
    if (!folder.isDirectory())
        return;

    std::vector<std::pair<juce::String, Entry>> found;
    for (const auto& entry : iterate_tree(folder))
    {
        found.emplace_back(key_of(entry.getFile()), Entry { entry.getFile(), platform::stamp_of(entry.getFile()), 0 });
        if (files != nullptr && !entry.isDirectory())
            files->add(entry.getFile());
    }

    const juce::ScopedLock scope(_lock);
    // An entry that a running pass has already made is kept. The folder joins the list under the
    // same lock, so no pass meets it without its snapshot and takes all its content for new.
    for (auto& [key, entry] : found)
        _snapshot.try_emplace(std::move(key), std::move(entry));
    _folders.addIfNotAlreadyThere(folder);
}

void FolderObserver::scan()
{
    juce::Array<juce::File> folders;
    {
        const juce::ScopedLock scope(_lock);
        folders = _folders;
    }

    Changes changes;
    for (const auto& folder : folders)
        if (!_compare(folder, changes) || _should_stop())
            return;

    if (changes.added.empty() && changes.changed.empty() && changes.removed.empty())
        return;

    if (on_message_thread())
    {
        _announce(changes);
        return;
    }

    // The weak pointer does not keep the observer alive, it only tells the queued call whether
    // `this` may still be used.
    juce::MessageManager::callAsync(
        [this, lifetime = std::weak_ptr(_lifetime), changes = std::move(changes)]
        {
            if (!lifetime.expired())
                _announce(changes);
        });
}

bool FolderObserver::_compare(const juce::File& folder, Changes& changes)
{
    juce::int64 pass = 0;
    {
        const juce::ScopedLock scope(_lock);
        pass = ++_pass;
    }

    bool anything = false;
    for (const auto& entry : iterate_tree(folder))
    {
        const auto& file = entry.getFile();
        const auto stamp = platform::stamp_of(file);
        const auto key = key_of(file);
        {
            const juce::ScopedLock scope(_lock);
            auto [known, added] = _snapshot.try_emplace(key, Entry { file, stamp, pass });
            // Must be worked out before the new stamp overwrites the old one. A file below two
            // watched folders is thus reported once, as the second walk finds its stamp up to
            // date.
            const bool changed = !added && known->second.stamp != stamp;
            known->second.seen = pass;
            known->second.stamp = stamp;
            if (added)
                changes.added.push_back(file);
            else if (changed)
                changes.changed.push_back(file);
            anything = anything || added || changed;
        }
        if (_should_stop())
            return false;
    }

    {
        // Whatever the pass did not meet may still exist, if the listing failed on the way.
        const auto prefix = juce::File::addTrailingSeparator(key_of(folder));
        std::vector<std::pair<juce::String, juce::File>> removed;
        const juce::ScopedLock scope(_lock);
        for (auto it = _snapshot.begin(); it != _snapshot.end();)
        {
            // Each folder's walk has its own pass number, so entries of other folders look unseen
            // too, and the prefix rules them out. Its trailing separator keeps "/a/user" from
            // claiming "/a/users/x".
            if (it->second.seen != pass && it->first.startsWith(prefix) && !it->second.file.exists())
            {
                removed.emplace_back(it->first, it->second.file);
                it = _snapshot.erase(it);
            }
            else
            {
                ++it;
            }
        }

        // In the order of their paths, so that a folder comes before what it held.
        std::ranges::sort(removed, [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, file] : removed)
            changes.removed.push_back(std::move(file));
        anything = anything || !removed.empty();
    }

    if (anything)
        changes.folders.push_back(folder);
    return !_should_stop();
}

void FolderObserver::_announce(const Changes& changes)
{
    // A local copy, since the member is gone once a receiver has destroyed the observer; it is
    // checked before anything that reads a member.
    const std::weak_ptr lifetime = _lifetime;
    const auto announce = [&](Signal<juce::File>& signal, const std::vector<juce::File>& files)
    {
        for (const auto& file : files)
        {
            signal.emit(file);
            // A receiver may have destroyed the observer.
            if (lifetime.expired() || _should_stop())
                return false;
        }
        return true;
    };

    announce(_on_added, changes.added) && announce(_on_changed, changes.changed)
        && announce(_on_removed, changes.removed) && announce(_on_folder_changed, changes.folders);
}

bool FolderObserver::_should_stop() const
{
    return shouldExit() || (_stop_flag != nullptr && _stop_flag->load());
}

juce::ThreadPoolJob::JobStatus FolderObserver::runJob()
{
    // Rests first, so that the owner's own look at the folders right after adding them has the disk to itself.
    for (auto rest_ms = static_cast<int>(_rest->count()); rest_ms > 0; rest_ms -= rest_step_ms)
    {
        if (_should_stop())
            return jobHasFinished;
        _wake.wait(std::min(rest_ms, rest_step_ms));
    }

    scan();
    // Running again starts with the rest, which thus separates the passes.
    return _should_stop() ? jobHasFinished : jobNeedsRunningAgain;
}
} // namespace zelk
