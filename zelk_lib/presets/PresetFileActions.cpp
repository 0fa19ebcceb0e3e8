#include "zelk_lib/presets/PresetFileActions.h"

#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/presets/PresetFiles.h"

namespace zelk::PresetFileActions
{
namespace
{
bool fail(UserMessage& messages, const juce::String& text, const juce::File& file)
{
    log_static_error(text + " " + file.getFullPathName());
    messages.show_warning(text + " " + file.getFileNameWithoutExtension() + "!");
    return false;
}

bool is_file(const juce::File& file)
{
    return file != juce::File() && file.existsAsFile();
}
} // namespace

std::optional<juce::File> rename_target(const juce::File& preset, const juce::String& typed_name,
                                        const juce::String& fallback_name)
{
    const auto name = FileHelper::make_legal_file_name(typed_name, fallback_name);
    const auto child = platform::direct_child(preset.getParentDirectory(), name);
    if (!child)
        return std::nullopt;

    // The prompt shows the name in capitals, so a name that differs from the old one in letter case alone is the old
    // name, also on a disk that tells the two apart; and one that differs from another preset's so is that preset's,
    // whose file is then taken.
    const auto named = FileHelper::append_file_extension(*child, FileHelper::get_extension(preset));
    if (platform::equal_ignoring_case(named.getFileName(), preset.getFileName()))
        return std::nullopt;
    return platform::find_child(preset.getParentDirectory(), named.getFileName());
}

bool rename(const juce::File& preset, const juce::File& target, PresetCollectionGroup& collections,
            UserMessage& messages)
{
    if (!is_file(preset))
        return fail(messages, "Can't rename - no such preset", preset);
    if (target.exists())
        return fail(messages, "Can't rename - there already is", target);
    if (!platform::replace_file(preset, target))
        return fail(messages, "Can't rename", preset);

    collections.rename_preset(preset.getFullPathName(), target.getFullPathName());
    return true;
}

bool overwrite(const juce::File& preset, const juce::File& target, PresetCollectionGroup& collections,
               UserMessage& messages)
{
    if (!is_file(preset))
        return fail(messages, "Can't overwrite - no such preset", preset);
    if (target.isDirectory())
        return fail(messages, "Can't overwrite the folder", target);
    if (!platform::replace_file(preset, target))
        return fail(messages, "Can't overwrite", target);

    // The replaced preset's memberships give way: the new file is a member exactly where the moved one was.
    collections.rename_preset(preset.getFullPathName(), target.getFullPathName());
    return true;
}

bool move_to_trash(const juce::File& preset, PresetCollectionGroup& collections, UserMessage& messages)
{
    if (!is_file(preset))
        return fail(messages, "Can't delete - no such preset", preset);
    if (!platform::move_to_trash(preset))
        return fail(messages, "Can't delete", preset);

    collections.remove_preset_everywhere(preset.getFullPathName());
    return true;
}
} // namespace zelk::PresetFileActions
