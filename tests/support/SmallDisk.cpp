/*
 * Gives tests a disk that really fills up and folders that refuse writes, by way of Linux mounts:
 * a tmpfs over a fresh folder, or a folder bound over itself. The constructors mount and the
 * destructors unmount. A failed mount shows only as a `jassert`, so a test asks `is_available`
 * first. On Windows the helpers do nothing and the probe answers false.
 */
#include "tests/support/SmallDisk.h"

#include "tests/support/Sandbox.h"

#if !JUCE_WINDOWS
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace zelk::test
{
namespace
{
constexpr auto ballast_name = "ballast";

#if JUCE_WINDOWS
bool mount_disk(const juce::File&, std::size_t)
{
    return false;
}

bool bind_read_only(const juce::File&)
{
    return false;
}

bool remount_read_only(const juce::File&)
{
    return false;
}

void unmount(const juce::File&) {}

void fill_with(const juce::File&, std::size_t) {}
#else
const char* path(const juce::File& file)
{
    return file.getFullPathName().toRawUTF8();
}

bool mount_disk(const juce::File& folder, std::size_t bytes)
{
    const auto options = "size=" + juce::String(static_cast<juce::int64>(bytes));
    return mount("vusk-test-disk", path(folder), "tmpfs", MS_NOSUID | MS_NODEV, options.toRawUTF8()) == 0;
}

bool bind_read_only(const juce::File& folder)
{
    // The kernel ignores the read-only flag on the call that makes a bind mount, so a second call
    // remounts the bind with it.
    return mount(path(folder), path(folder), nullptr, MS_BIND, nullptr) == 0
           && mount(nullptr, path(folder), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool remount_read_only(const juce::File& folder)
{
    // A remount replaces the mount's flags, so the two that `mount_disk` set are repeated here;
    // left out, they would be cleared.
    return mount(nullptr, path(folder), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

void unmount(const juce::File& folder)
{
    // MNT_DETACH takes the mount out of the tree even while a file on it is open, where a plain
    // unmount would fail as busy.
    umount2(path(folder), MNT_DETACH);
}

/// Writes until the disk refuses, then gives back what is to be left free.
void fill_with(const juce::File& ballast, std::size_t bytes_left)
{
    // O_TRUNC lets a second `fill` start again from an empty ballast file.
    const int handle = open(path(ballast), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (handle < 0)
        return;

    const std::vector<char> chunk(4096, 'x');
    off_t size = 0;
    for (ssize_t written = 1; written > 0; size += written)
        written = write(handle, chunk.data(), chunk.size());

    if (ftruncate(handle, std::max<off_t>(0, size - static_cast<off_t>(bytes_left))) != 0)
        jassertfalse;
    close(handle);
}
#endif

juce::File fresh_folder(const juce::String& name)
{
    // The unique suffix lets one test hold several disks without mounting one over another.
    auto folder = scratch_folder().getChildFile(name + "-" + juce::Uuid().toString());
    folder.createDirectory();
    return folder;
}
} // namespace

bool SmallDisk::is_available()
{
    static const bool available = []
    {
        const auto folder = fresh_folder("probe");
        if (!mount_disk(folder, 4096))
            return false;
        unmount(folder);
        return true;
    }();
    return available;
}

SmallDisk::SmallDisk(std::size_t bytes) : _folder { fresh_folder("disk") }
{
    [[maybe_unused]] const bool mounted = mount_disk(_folder, bytes);
    jassert(mounted);
}

SmallDisk::~SmallDisk()
{
    unmount(_folder);
}

void SmallDisk::fill(std::size_t bytes_left)
{
    fill_with(_folder.getChildFile(ballast_name), bytes_left);
}

void SmallDisk::empty()
{
    _folder.getChildFile(ballast_name).deleteFile();
}

void SmallDisk::make_read_only()
{
    [[maybe_unused]] const bool done = remount_read_only(_folder);
    jassert(done);
}

ReadOnlyFolder::ReadOnlyFolder(juce::File folder) : _folder { std::move(folder) }
{
    [[maybe_unused]] const bool done = bind_read_only(_folder);
    jassert(done);
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    unmount(_folder);
}
} // namespace zelk::test
