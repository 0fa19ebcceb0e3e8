// The reader of a preset's metadata, which the library runs over every file in the preset folders: first over the
// start of the file, then, when that holds no metadata, over the whole file.

#include "tests/fuzz/FuzzCheck.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/DataFolders.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/presets/PresetInfo.h"
#include "zelk_lib/state/TreeReader.h"

namespace
{
using namespace zelk;

/// A preset of the user's, one folder deep.
juce::File preset_file()
{
    static const auto file = PluginSpec::get_user_presets_folder().getChildFile("Found").getChildFile("Any Sound.vusk");
    return file;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::become_message_thread();

    static const fuzz::ScratchFolder folder;
    platform::redirect_data_folders(
        { .user = folder.get().getChildFile("user"), .common = folder.get().getChildFile("common") });
    fuzz::check(preset_file().getParentDirectory().createDirectory().wasOk(), "the preset folder can be made");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::check(preset_file().replaceWithData(data, size), "the input can be written");

    const auto preset = read_preset_metadata(preset_file());
    if (!preset.is_preset())
    {
        fuzz::check(preset == PresetInfo(), "a file that is no preset gives the empty record");
        return 0;
    }

    const auto& info = *preset.info;
    fuzz::check(info.name == "ANY SOUND" && info.pack == "USER" && info.subfolder == "FOUND",
                "the name, pack and sub-folder come from the path");
    fuzz::check(info.author == platform::to_upper_case(info.author), "the author is in upper case");
    fuzz::check(info.tags.size() <= static_cast<int>(TreeReader::max_array_elements), "the tags are bounded");
    fuzz::check(preset.get_description().startsWith("USER - FOUND:   ANY SOUND.vusk"),
                "the description names the file");
    return 0;
}
