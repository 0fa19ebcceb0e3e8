/*
 * Turns value trees into bytes and state files back into trees or single properties. A whole read
 * passes the size limit, then the parser, then the check of the root's type; a property scan
 * parses just the root from the start of the file. Both share `read_start`, and a read failure
 * travels up as a `juce::Result`, while a failed write is logged here.
 */
#include "zelk_lib/state/StateFile.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/SafeWrite.h"
#include "zelk_lib/state/TreeReader.h"

#include <algorithm>
#include <utility>

namespace zelk
{
namespace
{
constexpr juce::int64 header_size = 20000;

/// Far above any real state, which takes a kilobyte, or a few with long notes. A reader copies the texts that it
/// finds, so a file of this size costs a few times as much: a misnamed recording takes nothing from the host.
constexpr juce::int64 max_file_size = 16 * 1024 * 1024;

juce::Result failure(const char* reason, const juce::File& file)
{
    return juce::Result::fail(reason + file.getFullPathName());
}

juce::Result read_start(const juce::File& file, juce::int64 max_size, juce::MemoryBlock& bytes)
{
    if (!file.existsAsFile())
        return failure("File does not exist: ", file);

    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return failure("Could not open file: ", file);

    // The minimum is taken in 64 bits and both limits used here fit an int, so the cast loses
    // nothing. With `header_size`, a file of 50000 bytes gives 20000 and one of 300 gives 300. An
    // empty file succeeds with an empty block.
    const auto size = static_cast<int>(std::min(stream.getTotalLength(), max_size));
    bytes.setSize(static_cast<std::size_t>(size));
    if (size > 0 && stream.read(bytes.getData(), size) != size)
        return failure("Could not read file: ", file);

    return juce::Result::ok();
}

juce::Result read_tree(const juce::File& file, const juce::Identifier& expected_type, juce::ValueTree& tree)
{
    juce::MemoryBlock bytes;
    if (auto result = read_state_bytes(file, bytes); result.failed())
        return result;

    tree = TreeReader::read_tree(bytes.getData(), bytes.getSize());
    if (!tree.isValid())
        return failure("Corrupt file format: ", file);

    return tree.hasType(expected_type) ? juce::Result::ok() : failure("Wrong file format: ", file);
}
} // namespace

juce::MemoryBlock to_state_bytes(const juce::ValueTree& tree)
{
    juce::MemoryOutputStream stream;
    tree.writeToStream(stream);
    return stream.getMemoryBlock();
}

bool write_state_file(const juce::ValueTree& tree, const juce::File& file)
{
    const auto written = FileHelper::write_safely(file, to_state_bytes(tree));
    if (written.wasOk())
        return true;

    log_static_error("Can't save current state - failed to open " + file.getFullPathName());
    log_static_error(written.getErrorMessage());
    return false;
}

juce::Result read_state_bytes(const juce::File& file, juce::MemoryBlock& bytes)
{
    // `read_start` would cut a longer file at the limit and still succeed, so the size is refused
    // beforehand. A file of exactly 16777216 bytes is still read.
    if (file.getSize() > max_file_size)
        return failure("Could not read file: ", file);

    return read_start(file, max_file_size, bytes);
}

juce::ValueTree read_state_file(const juce::File& file, const juce::Identifier& expected_type, bool& ok,
                                juce::String& error)
{
    juce::ValueTree tree;
    const auto result = read_tree(file, expected_type, tree);

    ok = result.wasOk();
    error = result.getErrorMessage();
    // After a "Wrong file format" failure `tree` holds a valid root of another type, which must
    // not reach the caller.
    return ok ? tree : juce::ValueTree();
}

std::map<juce::String, juce::var> read_state_file_properties(const juce::File& file, const juce::StringArray& names)
{
    juce::MemoryBlock header;
    if (read_start(file, header_size, header).failed())
        return {};

    const auto root = TreeReader::read_root(header.getData(), header.getSize());

    std::map<juce::String, juce::var> properties;
    for (const auto& name : names)
    {
        // The empty name is caught first, because `hasProperty` would build an Identifier from it,
        // and JUCE asserts on an empty one.
        if (name.isEmpty() || !root.hasProperty(name))
            return {};

        properties[name] = root[juce::Identifier(name)];
    }

    // A name asked for twice is one entry short.
    if (std::cmp_not_equal(properties.size(), names.size()))
        return {};

    return properties;
}
} // namespace zelk
