#include "zelk_lib/presets/PresetCollection.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/OutsideText.h"
#include "zelk_lib/core/SafeWrite.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetInfo.h"

#include <string_view>

namespace zelk
{
namespace
{
constexpr const char* line_break = "\r\n";
/// Far beyond a hundred thousand keys; a larger file is not a collection.
constexpr juce::int64 max_file_size = 64 * 1024 * 1024;

juce::String key_of(const juce::String& path)
{
    return PresetInfo::get_collection_key(juce::File(path));
}

/// A line that is not UTF-8 was written by hand or by another tool, in the single-byte code page that such files
/// nearly always use. Read so, every line keeps its key, and the next save writes it as UTF-8.
juce::String key_from_line(std::string_view line)
{
    return is_well_formed_utf8(line) ? juce::String::fromUTF8(line.data(), static_cast<int>(line.size()))
                                     : text_from_windows_1252(line);
}

/// Splits at LF, CR LF or a lone CR. A break at the end yields an empty last key.
juce::StringArray split_lines(std::string_view text)
{
    juce::StringArray lines;
    if (text.empty())
        return lines;

    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
    {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;

        lines.add(key_from_line(text.substr(start, i - start)));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return lines;
}
} // namespace

PresetCollection::PresetCollection(juce::String name, const juce::File& folder)
    : _folder(folder),
      _file(platform::direct_child(folder, name + ".txt").value_or(juce::File())),
      _name(std::move(name))
{
}

bool PresetCollection::load()
{
    if (_file != juce::File() && !_file.exists())
    {
        _keys.clearQuick();
        return true;
    }

    // A zero byte is no text in any encoding: such a file is refused whole, and so never overwritten.
    juce::MemoryBlock bytes;
    const bool read = _file.existsAsFile() && _file.getSize() <= max_file_size && _file.loadFileAsData(bytes);
    const std::string_view text { static_cast<const char*>(bytes.getData()), bytes.getSize() };
    if (!read || text.find('\0') != std::string_view::npos)
    {
        log_static_error("Can't read the collection " + _file.getFullPathName());
        return false;
    }

    _keys = split_lines(text);
    return true;
}

bool PresetCollection::save()
{
    const auto written = FileHelper::write_safely(_file, _keys.joinIntoString(line_break));
    if (written.wasOk())
        return true;

    log_static_error("Can't save the collection " + _file.getFullPathName()
                     + ", which stays as it was: " + written.getErrorMessage());
    return false;
}

bool PresetCollection::contains(const juce::String& path, bool reload)
{
    if (reload)
        load();
    return path.isEmpty() ? _fileless_member : _keys.contains(key_of(path));
}

template <typename Change>
void PresetCollection::_change(const juce::String& path, bool member, Change change)
{
    if (path.isEmpty())
        _fileless_member = member;

    // Changing what was read before would undo what others have saved since, and saving after a failed read would
    // erase the collection.
    if (!load())
    {
        _on_failure.emit("Can't change " + _name + " - its file cannot be read: " + _file.getFullPathName());
        return;
    }

    // Keys that did not reach the file must not show as members.
    const auto saved_keys = _keys;
    if (path.isNotEmpty())
        change(key_of(path));
    if (!save())
    {
        _keys = saved_keys;
        _on_failure.emit("Can't save " + _name + " - its file stays as it was: " + _file.getFullPathName());
    }
}

void PresetCollection::add_preset(const juce::String& path)
{
    _change(path, true, [this](const juce::String& key) { _keys.addIfNotAlreadyThere(key); });
}

void PresetCollection::remove_preset(const juce::String& path)
{
    _change(path, false, [this](const juce::String& key) { _keys.removeString(key); });
}

void PresetCollection::set_contains(const juce::String& path, bool member)
{
    if (member)
        add_preset(path);
    else
        remove_preset(path);
    _on_change.emit(path.isEmpty() ? juce::File() : juce::File(path), true);
}

void PresetCollection::toggle(const juce::String& path)
{
    set_contains(path, !contains(path, true));
}
} // namespace zelk
