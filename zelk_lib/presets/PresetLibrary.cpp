/*
 * Builds the preset library of one plug-in instance in dependency order: tag groups, then
 * collections, then the browser that works on them. The groups must be filled before the filters
 * are added, because each group yields one filter. The slots come last, because they are picked by
 * position among the filters that no slot uses yet.
 */
#include "zelk_lib/presets/PresetLibrary.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/presets/PresetFiles.h"

namespace zelk
{
namespace
{
constexpr int num_slots = 4;
} // namespace

PresetLibrary make_preset_library(const std::atomic<bool>* stop_flag, FolderObserver::Rest rest)
{
    PresetLibrary library;
    library.tag_groups = std::make_shared<TagGroups>();
    make_type_tags(*library.tag_groups);
    make_character_tags(*library.tag_groups);

    library.collections =
        std::make_shared<PresetCollectionGroup>(stop_flag, PluginSpec::get_collections_folder(), rest);
    library.collections->add_collection(favourites_name);

    auto& browser = library.browser = std::make_shared<PresetBrowser>(library.collections->get_favourites(),
                                                                      library.collections, stop_flag, num_slots, rest);
    browser->add_filter(PresetFilter::create_packs_filter("PACK"));
    browser->add_filter(PresetFilter::create_subfolder_filter("SUBDIR"));
    for (const auto& group : library.tag_groups->groups)
        browser->add_filter(PresetFilter::create_tag_group_filter(group));
    browser->add_filter(PresetFilter::create_author_filter("AUTHOR"));

    // The first unused name, then always the second: "SUBDIR" stays out of the slots.
    browser->set_slot_filter(0, browser->get_unused_filter_names()[0]);
    // With PACK taken, the unused names are SUBDIR, TYPE, CHARACTER and AUTHOR, so index 1 yields
    // TYPE, then CHARACTER, then AUTHOR. Adding or reordering filters above changes which ones
    // land in the slots.
    for (int slot = 1; slot < num_slots; ++slot)
        browser->set_slot_filter(slot, browser->get_unused_filter_names()[1]);

    const auto packs = browser->get_slot_filter(0);
    packs->selected.addIfNotAlreadyThere(FileHelper::get_user_key());
    packs->selected.addIfNotAlreadyThere(FileHelper::get_factory_key());
    browser->update();
    return library;
}
} // namespace zelk
