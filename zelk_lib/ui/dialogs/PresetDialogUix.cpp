/*
 * Ties the preset dialog's widgets to the model's preset browser in both directions. User actions
 * change the browser's filters, and its `_on_updated` signal brings the outcome back through
 * `update_display` and `update_slots`. Widgets are looked up by id, and most steps simply skip one
 * that the layout does not have. Clicks in the table bypass the browser and go to the model, the
 * favourites or the dialog itself. The shared pointer from `_browser` may be null, so it is tested
 * before use.
 */
#include "zelk_lib/ui/dialogs/PresetDialogUix.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/presets/PresetBrowser.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/dialogs/PresetDialog.h"
#include "zelk_lib/ui/widgets/PresetTableWidget.h"
#include "zelk_lib/ui/widgets/TagListWidget.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
PresetDialogUix::PresetDialogUix(UiKit& dialog_kit, PluginUi& editor)
    : UixBase(&editor, editor.get_model().get()),
      _kit(dialog_kit)
{
}

std::shared_ptr<PresetBrowser> PresetDialogUix::_browser() const
{
    // Held for the whole operation: a handler of the browser's own signal could otherwise be its last owner.
    return model->get_preset_browser();
}

int PresetDialogUix::_favourites_index() const
{
    // Gives -1 when the model has no collections, so callers pass on an index that may stand for
    // no collection.
    const auto collections = model->get_collections();
    return collections != nullptr ? collections->index_of(favourites_name) : -1;
}

void PresetDialogUix::init_respond_to_ui_state()
{
    // Without a browser only the load signal is connected. `update_display` makes its own null
    // check, so that handler can run in either case.
    if (const auto browser = _browser())
        browser->_on_updated.connect(this,
                                     [this]
                                     {
                                         update_display();
                                         update_slots();
                                     });
    // The end of a load can change the current file, which the table marks, but not the filters,
    // so the lists in the slots need no refill here.
    model->_on_load_end.connect(this, [this] { update_display(); });
}

void PresetDialogUix::init_respond_to_useractions()
{
    init_respond_to_tag_toggle();
    init_respond_to_reset();

    if (auto* table = get_as<PresetTableWidget>("preset_table"))
    {
        table->_on_preset_clicked_left.connect(this,
                                               [this](const PresetInfo& info, int) { load_clicked_preset(info); });
        table->_on_preset_fav_clicked.connect(this, [this](const PresetInfo& info, int) { toggle_favourite(info); });
        table->_on_preset_clicked_right.connect(this, [this](const PresetInfo& info, int index)
                                                { show_preset_menu(info, index); });
        // Closing is all that a double click adds; loading stays with the left-click handler
        // above.
        table->_on_preset_double_clicked.connect(this, [this](const PresetInfo&, int) { close_dialog(); });
    }

    const auto fav_index = _favourites_index();
    // The icon and its label act as one switch, so both get the same handler and the same index.
    connect_mouse_up("preset_fav", [this, fav_index] { toggle_favourites_filter(fav_index); });
    connect_mouse_up("preset_fav_label", [this, fav_index] { toggle_favourites_filter(fav_index); });

    if (auto* search = get_as<TextLabel>("search_word"))
        search->_on_editor_text_changed.connect(this,
                                                [this](const juce::String& text) { on_search_word_changed(text); });
    connect_mouse_down("clear_search_word", [this] { clear_search_word(); });
}

void PresetDialogUix::init_respond_to_tag_toggle()
{
    const auto browser = _browser();
    const int num_slots = browser != nullptr ? browser->get_num_slots() : 0;
    for (int slot = 0; slot < num_slots; ++slot)
    {
        auto* list = get_as<TagListWidget>("preset_slot_" + juce::String(slot));
        if (list == nullptr)
            return;
        // The handler may keep the bare `list` pointer because it is connected to that list's own
        // signal and runs only when the list emits it.
        list->_on_tag_toggle.connect(this, [this, list, slot](int row, bool) { on_tag_toggled(*list, slot, row); });
    }
}

void PresetDialogUix::init_respond_to_reset()
{
    auto* observer = get_observer("reset");
    const auto browser = _browser();
    if (observer == nullptr || browser == nullptr)
        return;
    // One connection is made for each slot that exists now: with three slots, a click leads to
    // three calls, for slots 0, 1 and 2. Each call also clears the collection filter and the
    // search word, which gives the same result when repeated.
    for (int slot = 0; slot < browser->get_num_slots(); ++slot)
        observer->_on_mouse_down.connect_async(this, [this, slot] { reset_search_and_selection(slot); });
}

void PresetDialogUix::init_display()
{
    update_display();
    update_slots();
    // The search field is filled here and not in `update_display`, so a refresh caused by typing
    // does not write over the text being typed.
    if (const auto browser = _browser())
        set_label_text("search_word", browser->get_search_word());
}

void PresetDialogUix::update_display()
{
    const auto browser = _browser();
    auto* table = get_as<PresetTableWidget>("preset_table");
    if (table == nullptr || browser == nullptr)
        return;

    table->set_current_file(get_state().get_patch_filename());
    const auto& list = browser->get_current_list();
    table->set_presets(list);
    // Twelve presets read "12 PRESETS"; an empty list leaves the label blank instead of showing a
    // zero.
    set_label_text("preset_cnt", list.isEmpty() ? juce::String() : juce::String(list.size()) + " PRESETS");

    const bool fav_on = browser->is_collection_chosen(_favourites_index());
    // A refresh only shows the browser's state. With a notification, listeners of the button would
    // take it for a change made by the user.
    if (auto* fav = get_as<juce::Button>("preset_fav"))
        fav->setToggleState(fav_on, juce::dontSendNotification);
    set_label_colour("preset_fav_label", fav_on ? "fav_icon" : "fav_icon_off");

    const bool searching = browser->get_search_word().isNotEmpty();
    set_layout_property("search_word_frame", "frame_clr",
                        searching ? "preset_text_search_active" : "preset_text_search_inactive");
    set_layout_property("clear_search_word", "cross_clr",
                        searching ? "remove_cross_active" : "preset_text_search_inactive");
    // Compares sizes, not filters: 35 of 200 presets shows "reset" as active, 200 of 200 as
    // inactive, even if a filter is set that happens to let every preset through. Only the colour
    // depends on this; the click handler stays connected.
    const bool everything = browser->get_all_presets().get_presets().size() == list.size();
    set_layout_property("reset", "text_clr", everything ? "preset_btn_text_inactive" : "preset_btn_text_active");
}

void PresetDialogUix::update_slots()
{
    const auto browser = _browser();
    if (browser == nullptr)
        return;
    for (int slot = 0; slot < browser->get_num_slots(); ++slot)
    {
        const auto filter = browser->get_slot_filter(slot);
        if (filter == nullptr)
            continue;
        const auto number = juce::String(slot);
        auto* list = get_as<TagListWidget>("preset_slot_" + number);
        if (list == nullptr)
            continue;

        // The list is emptied first, or each refresh would append the same options again. Which
        // rows are marked comes from the filter alone.
        list->clear_items();
        set_label_text("preset_slot_label_" + number, filter->name);
        for (const auto& value : filter->options)
            list->add_item(value, filter->selected.contains(value));
    }
}

void PresetDialogUix::on_tag_toggled(TagListWidget& list, int slot, int row)
{
    const auto browser = _browser();
    if (browser == nullptr)
        return;
    // The list has flipped the row's flag itself; the refresh after the browser's update puts it right.
    const auto value = list.get_item(row);
    // The value was read before this point because the browser's update can run `update_slots`,
    // which empties and refills this very list. From here on the row number may no longer fit.
    if (is_context_click())
        browser->toggle_value(slot, value);
    else
        browser->select_value(slot, value);
}

void PresetDialogUix::reset_search_and_selection(int slot)
{
    const auto browser = _browser();
    if (browser == nullptr)
        return;
    browser->clear_selection(slot);
    browser->clear_collection_filter();
    browser->set_search_word({});
    // No refresh writes the search field, so it is set here. The word is read back from the
    // browser, so the field shows what the browser really holds.
    if (find_widget("search_word") != nullptr)
        set_label_text("search_word", browser->get_search_word());
}

void PresetDialogUix::on_search_word_changed(const juce::String& text)
{
    if (const auto browser = _browser())
        browser->set_search_word(text);
}

void PresetDialogUix::clear_search_word()
{
    const auto browser = _browser();
    if (browser == nullptr)
        return;
    browser->set_search_word({});
    set_label_text("search_word", browser->get_search_word());
}

void PresetDialogUix::toggle_favourites_filter(int fav_index)
{
    if (const auto browser = _browser())
        browser->toggle_collection_filter(fav_index);
}

void PresetDialogUix::load_clicked_preset(const PresetInfo& info)
{
    const ScopedLogTimer timer("_on_preset_clicked_left");
    // `info.info` is followed only after `is_preset` has agreed; a row that is no preset loads
    // nothing.
    if (info.is_preset())
        do_load(info.info->file);
}

void PresetDialogUix::toggle_favourite(const PresetInfo& info)
{
    const auto collections = model->get_collections();
    const auto favourites = collections != nullptr ? collections->get_favourites() : nullptr;
    if (favourites == nullptr || !info.is_preset())
        return;
    const auto path = info.info->file.getFullPathName();
    // Favourites are kept by full path. A path already in the collection gives true, is negated to
    // false and so is taken out; a path not in it is put in.
    favourites->set_contains(path, !favourites->contains(path, true));
}

void PresetDialogUix::close_dialog()
{
    // The dialog is looked up under the kit's own id, so this works only if it was added to the
    // kit under that id. Otherwise nothing happens.
    if (auto* dialog = _kit.get_as<PresetDialog>(_kit.id))
        dialog->close();
}
} // namespace zelk
