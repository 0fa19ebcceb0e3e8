/*
 * Builds the preset browser's widgets into a kit, has the layout reader arrange them and connects
 * them to the model through `uix`. Showing and closing mean attaching the dialog to the master
 * layout and detaching it, so the widgets and their state live on while it is closed. While
 * attached, it works out its own bounds from the master's size and corrects them whenever it is
 * resized.
 */
#include "zelk_lib/ui/dialogs/PresetDialog.h"

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/PluginUi.h"
#include "zelk_lib/ui/dialogs/KeepShown.h"
#include "zelk_lib/ui/widgets/PresetTableWidget.h"
#include "zelk_lib/ui/widgets/SvgToggleButton.h"
#include "zelk_lib/ui/widgets/TagListWidget.h"

namespace zelk
{
namespace
{
constexpr int num_slot_lists = 4;
} // namespace

PresetDialog::PresetDialog(PluginUi& editor)
    : V_Layout(editor),
      uix(kit, editor),
      _editor(editor),
      _master(editor.main_kit.get_component(PluginUi::master_layout_id))
{
    add_float_param("top", _top);
    add_float_param("bottom", _bottom);

    const auto model = editor.get_model();
    const auto collections = model->get_collections();
    const auto favourites = collections != nullptr ? collections->get_favourites() : nullptr;

    kit.add(kit.id, *this);
    for (int slot = 0; slot < num_slot_lists; ++slot)
        kit.add("preset_slot_" + juce::String(slot), std::make_unique<TagListWidget>(editor));
    auto& table = kit.add("preset_table", std::make_unique<PresetTableWidget>(editor, favourites));
    kit.add("preset_fav",
            std::make_unique<SvgToggleButton>(editor, get_binary_svg("fav_on_svg"), get_binary_svg("fav_off_svg")));

    // A click while the load of the same preset settles may be the second of a double click.
    const std::weak_ptr<Model> weak_model = model;
    table.get_last_load = [weak_model]
    {
        // Locked anew at each call, so the table does not keep the model alive; once the model is
        // gone, the table gets an empty record.
        const auto model = weak_model.lock();
        if (model == nullptr)
            return PresetTableWidget::LastLoad {};
        return PresetTableWidget::LastLoad { model->is_loading(), model->get_state()->get_load_timing().duration_ms,
                                             model->get_patch_file() };
    };

    // The reader gets the kit once the widgets above are in it; init_uix follows, as it looks up
    // "close", which is not added here.
    editor.layout_reader.add(kit);
    relayout();
    init_uix();
}

PresetDialog::~PresetDialog()
{
    unlink_all();
    close();
}

void PresetDialog::init_uix()
{
    keep_shown_across_builds(*this, _was_shown, [this] { show(); });

    if (auto* close_button = Layoutable::of(kit.get("close")))
        close_button->observer._on_mouse_down.connect_async(this, [this] { close(); });

    uix.init_respond_to_ui_state();
    uix.init_respond_to_useractions();
    uix.init_display();
}

void PresetDialog::show()
{
    if (_master == nullptr)
        return;
    setVisible(true);
    // The -1 places the dialog in front of the master's other children. The bounds follow, so that
    // resized() already finds it attached.
    _master->addChildComponent(this, -1);
    setBounds(get_bounds_in(*_master));
}

void PresetDialog::close()
{
    if (_master != nullptr && getParentComponent() == _master)
        _master->removeChildComponent(this);
}

bool PresetDialog::is_shown() const
{
    // The parent decides, not the visible flag, which close() leaves set.
    return _master != nullptr && getParentComponent() == _master;
}

juce::Rectangle<int> PresetDialog::get_bounds_in(const juce::Component& master) const
{
    const auto height = static_cast<float>(master.getHeight());
    // With a height of 600, top 0.1 and bottom 0.2 give 60 to 480. Shares that overlap, such as
    // 0.7 and 0.5, give a height of 0, not a negative one.
    const auto top = _top * height;
    const auto bottom = (1.0f - _bottom) * height;
    return juce::Rectangle<float>(0.0f, std::min(top, bottom), static_cast<float>(master.getWidth()),
                                  std::max(bottom - top, 0.0f))
        .toNearestInt();
}

void PresetDialog::paint(juce::Graphics& g)
{
    g.fillAll(_back_clr.get());
}

void PresetDialog::resized()
{
    // The master lays its children over its whole area; "top" and "bottom" take their share back.
    if (is_shown())
        if (const auto bounds = get_bounds_in(*_master); bounds != getBounds())
        {
            // The new size brings a nested resized() call, which finds the bounds matching and
            // does the layout, so this one stops.
            setBounds(bounds);
            return;
        }
    V_Layout::resized();
}

void PresetDialog::mouseDown(const juce::MouseEvent& event)
{
    // A click reported from a child widget leaves the dialog open.
    if (event.eventComponent == this)
        close();
}
} // namespace zelk
