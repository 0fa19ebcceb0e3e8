#pragma once

#include <juce_core/juce_core.h>

namespace zelk::test
{
/// A file system of its own, a few pages of memory large, mounted over a fresh folder: a disk that really fills up,
/// and that can be made read-only. It needs a mount namespace of the test's own, in which the test may mount, as
/// tests/disk gives its programs on Linux; elsewhere `is_available` is false and the tests skip themselves.
class SmallDisk
{
public:
    [[nodiscard]] static bool is_available();

    explicit SmallDisk(std::size_t bytes = 1024 * 1024);
    ~SmallDisk();

    [[nodiscard]] const juce::File& get_folder() const noexcept { return _folder; }

    /// Fills the disk with one more file, until no more than `bytes_left` are free.
    void fill(std::size_t bytes_left = 0);

    /// Gives the room of the last `fill` back.
    void empty();

    /// Makes the whole disk read-only, as a disk mounted so is: even the administrator cannot write to it.
    void make_read_only();

private:
    juce::File _folder;

    JUCE_DECLARE_NON_COPYABLE(SmallDisk)
};

/// While it lives, nobody can write into the folder, the administrator included: a read-only view of the folder lies
/// over it. Needs what `SmallDisk` needs.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(juce::File folder);
    ~ReadOnlyFolder();

private:
    juce::File _folder;

    JUCE_DECLARE_NON_COPYABLE(ReadOnlyFolder)
};
} // namespace zelk::test
