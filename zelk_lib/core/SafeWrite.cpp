#include "zelk_lib/core/SafeWrite.h"

#include "zelk_lib/platform/Paths.h"

namespace zelk::FileHelper
{
namespace
{
bool write_and_sync(const juce::File& file, const juce::MemoryBlock& bytes)
{
    {
        juce::FileOutputStream stream(file);
        if (!stream.openedOk() || (!bytes.isEmpty() && !stream.write(bytes.getData(), bytes.getSize())))
            return false;

        stream.flush();
        if (stream.getStatus().failed())
            return false;
    }

    // The stream does not report a write that a full disk cut short.
    return file.getSize() == static_cast<juce::int64>(bytes.getSize());
}
} // namespace

bool write_safely(const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Renaming over a link would replace the link and leave the file behind it as it was.
    const auto target = file.isSymbolicLink() ? file.getLinkedTarget() : file;

    if (target == juce::File() || target.isDirectory() || platform::is_read_only(target)
        || target.getParentDirectory().createDirectory().failed())
        return false;

    // Under this name no folder watcher takes it for a preset, and no other process picks the same.
    const auto temporary = target.getSiblingFile("." + juce::Uuid().toString() + ".tmp");
    if (write_and_sync(temporary, bytes) && platform::replace_file(temporary, target))
        return true;

    temporary.deleteFile();
    return false;
}

bool write_safely(const juce::File& file, const juce::String& text)
{
    return write_safely(file, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()));
}
} // namespace zelk::FileHelper
