#include "zelk_lib/core/SafeWrite.h"

#include "zelk_lib/platform/Paths.h"

#include <cerrno>
#include <system_error>

namespace zelk::FileHelper
{
namespace
{
/// The C library's text for the error number, as the file system reports it elsewhere.
juce::Result system_failure(int error_number)
{
    return juce::Result::fail(std::generic_category().message(error_number));
}

/// The system's text of a failure as one line: Windows ends its texts with a line break.
juce::Result as_one_line(const juce::Result& result)
{
    return result.failed() ? juce::Result::fail(result.getErrorMessage().trim()) : result;
}

juce::Result write_and_sync(const juce::File& file, const juce::MemoryBlock& bytes)
{
    {
        juce::FileOutputStream stream(file);
        if (!stream.openedOk())
            return as_one_line(stream.getStatus());
        if (!bytes.isEmpty() && !stream.write(bytes.getData(), bytes.getSize()))
            return stream.getStatus().failed() ? as_one_line(stream.getStatus()) : system_failure(EIO);

        stream.flush();
        if (stream.getStatus().failed())
            return as_one_line(stream.getStatus());
    }

    // The stream does not report a write that a full disk cut short.
    return file.getSize() == static_cast<juce::int64>(bytes.getSize()) ? juce::Result::ok() : system_failure(ENOSPC);
}
} // namespace

juce::Result write_safely(const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Renaming over a link would replace the link and leave the file behind it as it was.
    const auto target = file.isSymbolicLink() ? file.getLinkedTarget() : file;

    if (target == juce::File())
        return system_failure(ENOENT);
    if (target.isDirectory())
        return system_failure(EISDIR);
    if (platform::is_read_only(target))
        return system_failure(EACCES);
    if (const auto folder = target.getParentDirectory().createDirectory(); folder.failed())
        return as_one_line(folder);

    // Under this name no folder watcher takes it for a preset, and no other process picks the same.
    const auto temporary = target.getSiblingFile("." + juce::Uuid().toString() + ".tmp");
    auto result = write_and_sync(temporary, bytes);
    if (result.wasOk() && !platform::replace_file(temporary, target))
        result = juce::Result::fail("The new file could not take the old one's place");

    if (result.failed())
        temporary.deleteFile();
    return result;
}

juce::Result write_safely(const juce::File& file, const juce::String& text)
{
    return write_safely(file, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()));
}
} // namespace zelk::FileHelper
