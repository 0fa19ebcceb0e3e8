/*
 * Derives the product's web address and its places on disk from the names that the product
 * supplies. Paths grow from the platform's user and common data folders through maker and product
 * to the single folder or file. Many getters have effects: they pass their folder to
 * `ensure_directory`, which creates it when it is absent. A returned path is still no proof that
 * the folder exists, since a failure is logged and not reported to the caller.
 */
#include "zelk_lib/core/PluginSpec.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/platform/DataFolders.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/Shell.h"

namespace zelk::PluginSpec
{
namespace
{
// Shared by `get_settings_file` and `get_settings_options`, so that both name the same file.
constexpr const char* settings_suffix = ".settings";

void move_aside(const juce::File& file)
{
    // Picks a sibling name that is not taken, so the move overwrites nothing.
    const auto free_name = file.getNonexistentSibling();
    if (platform::replace_file(file, free_name))
        log_static("Moved a file out of the way of a folder, to " + free_name.getFullPathName());
}
} // namespace

juce::String get_movarine_product_url()
{
    const auto maker_url = get_maker_url();
    // The parts are joined without separators, so the maker's address and the product path must
    // bring their own slashes. Without a maker's address the result is empty, not a bare path.
    return maker_url.isEmpty() ? maker_url : maker_url + get_movarine_product_path() + get_product_name().toLowerCase();
}

void open_maker_website()
{
    platform::open_url(get_maker_url());
}

juce::File ensure_directory(const juce::File& folder)
{
    if (folder.isDirectory())
        return folder;

    // A plain file with this name would keep the folder from being created. If it can't be moved,
    // the creation below fails and is logged.
    if (folder.existsAsFile())
        move_aside(folder);

    // Another instance may be creating it at this moment, so it is the outcome that counts.
    if (folder.createDirectory().failed() && !folder.isDirectory())
        log_error_once("Can't create the folder " + folder.getFullPathName());
    // Returned after a failure as well, so callers that write here must handle errors themselves.
    return folder;
}

juce::File get_maker_user_folder()
{
    return platform::data_folders().user.getChildFile(get_maker_name());
}

juce::File get_maker_common_folder()
{
    return platform::data_folders().common.getChildFile(get_maker_name());
}

juce::File get_user_folder()
{
    // Creates nothing. The folder comes into being with the first subfolder, because creating a
    // directory also creates its missing parents.
    return get_maker_user_folder().getChildFile(get_product_name());
}

juce::File get_settings_file()
{
    return get_user_folder().getChildFile(get_product_name() + settings_suffix);
}

juce::File get_user_presets_folder()
{
    return ensure_directory(get_user_folder().getChildFile("USER PRESETS"));
}

juce::File get_collections_folder()
{
    return ensure_directory(get_user_folder().getChildFile("Collections"));
}

juce::File get_section_presets_folder()
{
    return ensure_directory(get_user_folder().getChildFile("SECTION_PRESETS"));
}

juce::File get_log_folder()
{
    // The name may span several levels, so its separators are adapted to the platform before it is
    // appended.
    const auto relative_path = platform::with_native_separators(get_log_folder_name());
    return ensure_directory(platform::data_folders().user.getChildFile(relative_path));
}

juce::File get_log_file()
{
    return get_log_folder().getChildFile(get_log_file_name());
}

juce::File get_factory_folder()
{
    const auto folder = get_maker_common_folder().getChildFile(get_product_name());
    // Whatever exists under this name is returned untouched, so a plain file is not moved aside
    // here as `ensure_directory` would do.
    return folder.exists() ? folder : ensure_directory(folder);
}

juce::File get_factory_presets_folder()
{
    return ensure_directory(get_factory_folder().getChildFile("FACTORY"));
}

juce::File get_packs_folder()
{
    return ensure_directory(get_factory_folder().getChildFile("PACKS"));
}

juce::File get_init_patch_file()
{
    // Asking for the path creates the factory folders if needed, but whether the patch itself
    // exists is left to the caller.
    return get_factory_presets_folder().getChildFile(get_config().get_init_patch_name());
}

juce::File get_factory_state_file()
{
    return get_factory_presets_folder().getChildFile(get_config().get_state_file_name());
}

juce::File get_use_stats_file()
{
    auto file = get_user_folder().getChildFile("use_stats.txt");
    // Leaves an existing file and its contents alone, and otherwise creates an empty one along
    // with its missing parent folders.
    if (file.create().failed())
        log_error_once("Can't create the file " + file.getFullPathName());
    return file;
}

juce::PropertiesFile::Options get_settings_options()
{
    juce::PropertiesFile::Options options;
    options.applicationName = get_product_name();
    options.filenameSuffix = settings_suffix;
    // The same maker and product levels as in `get_user_folder`.
    options.folderName = get_maker_name() + juce::File::getSeparatorString() + get_product_name();
    options.osxLibrarySubFolder = "Application Support";
    options.ignoreCaseOfKeyNames = true;
    // With 0 a changed value is written at once, not after a delay, so no change waits for a
    // timer.
    options.millisecondsBeforeSaving = 0;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}
} // namespace zelk::PluginSpec
