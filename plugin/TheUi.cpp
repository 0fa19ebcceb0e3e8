/*
 * Builds the editor around one kit of named widgets, which the layout reader and the parameter
 * sync both work on. The constructor fills the kit and registers the widget factories before the
 * reader gets the kit, and then makes the connectors, which are given this editor and the model.
 * Each timer tick runs the connectors, then the focus check, then the high-contrast check, which
 * may empty the connector set until rebuild_uixes fills it again. The save and preset dialogs are
 * built anew at each opening, while the file-exists dialog is kept.
 */
#include "plugin/TheUi.h"

#include "plugin/ProductParams.h"
#include "plugin/TheModel.h"
#include "plugin/TheProcessor.h"
#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/ui/dialogs/FileExistsDialog.h"
#include "zelk_lib/ui/dialogs/PresetDialog.h"
#include "zelk_lib/ui/dialogs/SavePresetDialog.h"
#include "zelk_lib/ui/gl/OGL_Layout.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/FileDropLayout.h"
#include "zelk_lib/ui/layout/LookAndFeel.h"
#include "zelk_lib/ui/widgets/CornerResizer.h"
#include "zelk_lib/ui/widgets/ImageToggleButton.h"
#include "zelk_lib/ui/widgets/LevelDisplay.h"
#include "zelk_lib/ui/widgets/PowerButton.h"
#include "zelk_lib/ui/widgets/RoundedTextButton.h"
#include "zelk_lib/ui/widgets/Syncable.h"
#include "zelk_lib/ui/widgets/ToolTipWidget.h"
#include "zelk_lib/ui/widgets/UserMessageWidget.h"
#include "zelk_lib/uix/GenericUix.h"
#include "zelk_lib/uix/OtherUix.h"
#include "zelk_lib/uix/PresetUix.h"
#include "zelk_lib/uix/SaveUix.h"

namespace zelk
{
namespace
{
// Names the widget in the kit and also tells OtherUix which widget to use, so both must go on
// sharing this constant.
constexpr auto logo_id = "vusk_logo";

std::unique_ptr<ImageActionButton> image_button(EditorContext& editor, const char* image)
{
    return std::make_unique<ImageActionButton>(editor, get_binary_image(image));
}

// Loads the picture once and passes it for both of the images that the button takes.
std::unique_ptr<ImageActionButton> two_image_button(EditorContext& editor, const char* image)
{
    const auto picture = get_binary_image(image);
    return std::make_unique<ImageActionButton>(editor, picture, picture);
}

std::unique_ptr<ImageToggleButton> toggle_button(EditorContext& editor, const char* off_image, const char* on_image)
{
    return std::make_unique<ImageToggleButton>(editor, get_binary_image(off_image), get_binary_image(on_image));
}
} // namespace

// The raw pointer does not keep the model alive: the shared pointer it comes from is a temporary.
// The model must therefore outlive this editor through the processor's own share.
TheUi::TheUi(TheProcessor& the_processor) : PluginUi(the_processor), _model(the_processor.get_the_model().get())
{
    log("TheUi ctor");
    create_named_widgets();
    enable_background_gradient();
    add_widget_factories();
    layout_reader.add(main_kit);
    start_uikit_updater();
    sync_all_syncables(main_kit, {}, *_model->get_param_registry());
    create_uixes();
    colour_look_and_feel();
    // Set last, because the updater is started before the connectors exist; a tick that came in
    // between would return at once.
    _ready = true;
}

TheUi::~TheUi()
{
    log("TheUi dtor ...");
    // A menu can be a window of its own, which would otherwise stay open after the editor is gone.
    juce::PopupMenu::dismissAllActiveMenus();
    unlink_all();
    _save_dialog.reset();
    _preset_dialog.reset();
    _file_exists_dialog.reset();
    clear_uixes(); // while the editor that they point to is whole
}

void TheUi::create_named_widgets()
{
    auto& editor = static_cast<EditorContext&>(*this);
    main_kit.add("plugin_ui", *this);
    main_kit.add(master_layout_id, std::make_unique<OGL_Layout>(editor, !open_gl_disabled));
    main_kit.add("zelk_logo", image_button(editor, "zelk_logo_png"));
    main_kit.add("patch_prev", two_image_button(editor, "prev_png"));
    main_kit.add("patch_next", two_image_button(editor, "next_png"));
    main_kit.add("patch_random", two_image_button(editor, "random_png"));
    main_kit.add("panic", two_image_button(editor, "panic_png"));
    main_kit.add("patch_layout", std::make_unique<FileDropLayout<H_Layout>>(editor));
    main_kit.add("user_message", std::make_unique<UserMessageWidget>(editor));
    main_kit.add("tooltips", std::make_unique<ToolTipWidget>(editor, &get_settings()));
    main_kit.add("plugin_logo", image_button(editor, "plugin_logo_png"));
    main_kit.add(logo_id, image_button(editor, "vusk_logo_png"));
    main_kit.add("fav_icon", std::make_unique<SvgToggleButton>(editor, get_binary_svg("fav_on_svg"),
                                                               get_binary_svg("fav_off_svg")));
    main_kit.add("main_rows", std::make_unique<FileDropLayout<V_Layout>>(editor));
    main_kit.add("peak_meter_out_L", std::make_unique<LevelDisplay>(editor, _model->get_peak_meter_left()));
    main_kit.add("peak_meter_out_R", std::make_unique<LevelDisplay>(editor, _model->get_peak_meter_right()));
    main_kit.add("corner_resizer", std::make_unique<CornerResizer>(editor));
    main_kit.add(wet_lock_name, toggle_button(editor, "sputnik_off_png", "sputnik_png"));
}

void TheUi::add_widget_factories()
{
    auto& editor = static_cast<EditorContext&>(*this);
    // Each call returns a factory that runs later, after this method has ended. It keeps the image
    // names as bare pointers, so pass only string literals or other text that lasts as long as the
    // factory. The captured reference is bound to this editor itself, not to the local name.
    const auto toggle = [&editor](const char* off_image, const char* on_image)
    { return [&editor, off_image, on_image] { return toggle_button(editor, off_image, on_image); }; };
    const auto two_images = [&editor](const char* image)
    { return [&editor, image] { return two_image_button(editor, image); }; };

    // Burger and Gear pass one picture for both states; of these three toggles only Lock changes
    // its picture.
    layout_reader.add_widget_factory("Burger", toggle("burger_png", "burger_png"));
    layout_reader.add_widget_factory("Lock", toggle("lock_open_png", "lock_png"));
    layout_reader.add_widget_factory("Gear", toggle("gear_png", "gear_png"));
    layout_reader.add_widget_factory(
        "Circle", [&editor] { return std::make_unique<SvgToggleButton>(editor, get_binary_svg("circle_svg")); });
    layout_reader.add_widget_factory("Power", [&editor] { return std::make_unique<PowerButton>(editor); });
    layout_reader.add_widget_factory("Power2", [&editor] { return std::make_unique<Power2Button>(editor); });
    layout_reader.add_widget_factory("RoundedBtn", [&editor] { return std::make_unique<RoundedTextButton>(editor); });
    layout_reader.add_widget_factory("prev_btn", two_images("prev_png"));
    layout_reader.add_widget_factory("next_btn", two_images("next_png"));
}

// Resolves our named colours and stores them under JUCE's colour ids. A JUCE widget with no colour
// of its own for an id falls back to its look-and-feel, so text editors, for example, take
// "shade8" for their text.
void TheUi::colour_look_and_feel()
{
    const std::pair<const char*, int> colours[] = {
        { "panel_back_clr", juce::TextButton::buttonColourId }, { "shade3", juce::ComboBox::outlineColourId },
        { "shade9", juce::TextEditor::outlineColourId },        { "shade1", juce::TextEditor::backgroundColourId },
        { "shade8", juce::TextEditor::textColourId },           { "shade4", juce::TextEditor::highlightColourId },
    };
    for (const auto& [colour_name, colour_id] : colours)
        look_and_feel->setColour(colour_id, NamedColour(colour_name).get());
}

// Adds to the set without emptying it, so a caller that replaces the connectors has to clear them
// beforehand, as _follow_high_contrast does.
void TheUi::create_uixes()
{
    uixes->add(std::make_unique<SaveUix>(this, _model));
    uixes->add(std::make_unique<OtherUix>(this, _model, OtherUix::Names { logo_id, wet_lock_name, ParamIds::wet }));
    uixes->add(std::make_unique<PresetUix>(this, _model));
    uixes->add(std::make_unique<GenericUix>(this, _model));

    // A second pass, so that all four connectors are in the set before the first init runs.
    for (const auto& uix : uixes->get_all())
        uix->init();
}

void TheUi::clear_uixes()
{
    uixes->clear();
}

void TheUi::rebuild_uixes()
{
    sync_all_syncables(main_kit, {}, *_model->get_param_registry());
    // This dialog is kept after its first use, so it may exist already and has to be laid out
    // again; it is null until the first question.
    if (_file_exists_dialog != nullptr)
        _file_exists_dialog->relayout();
    create_uixes();
}

void TheUi::open_save_dialog(const juce::File& file, std::function<void(const juce::File&)> on_done)
{
    close_preset_dialog();
    // The old dialog goes before the new one is built.
    _save_dialog.reset();
    _save_dialog = std::make_shared<SavePresetDialog>(*this);
    _save_dialog->init(file, std::move(on_done));
}

void TheUi::open_preset_dialog()
{
    // Without this reset, the assignment below would build the new dialog while the old one still
    // lives, since its right-hand side is evaluated first.
    _preset_dialog.reset();
    _preset_dialog = std::make_shared<PresetDialog>(*this);
    _preset_dialog->show();
}

void TheUi::close_preset_dialog()
{
    // The dialog is closed but not dropped: get_preset_dialog still returns it until the next
    // opening or the destructor. Null means that none was ever opened.
    if (_preset_dialog != nullptr)
        _preset_dialog->close();
}

void TheUi::show_file_exists_dialog(const juce::File& file, std::function<void(const juce::File&)> on_choice)
{
    if (_file_exists_dialog == nullptr)
        _file_exists_dialog = std::make_shared<FileExistsDialog>(*this);
    _file_exists_dialog->show(file, std::move(on_choice));
}

void TheUi::on_ui_timer()
{
    if (!_ready)
        return;
    for (const auto& uix : uixes->get_all())
        if (uix != nullptr)
            uix->on_ui_timer();
    _watch_focus();
    // Kept outside the loop above and after it, since it can clear the very set that the loop
    // walks through.
    _follow_high_contrast();
}

void TheUi::_watch_focus()
{
    // Null when no component has the focus. Below, `focused` is read only after the test of
    // `layoutable`, so keep the conditions in that order.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == last_focused)
        return;
    // Stored before the focus may be handed on, so one change is handled once; if the editor then
    // gets the focus, the next tick sees that as a new change. The pointer is only compared here,
    // never followed, so it does no harm if its component has been deleted since.
    last_focused = focused;

    // Widgets without a name keep no focus: the keys go on to the host. The editor takes the framework's focus only
    // where its window already holds the system's, which it never takes from the host for this.
    auto* window = getPeer();
    if (auto* layoutable = Layoutable::of(focused);
        layoutable != nullptr && focused->getName().isEmpty() && window != nullptr && window->isFocused())
        grabKeyboardFocus();
}

void TheUi::_follow_high_contrast()
{
    auto& registry = ColourRegistry::instance();
    const bool on = _model->get_setting_bool(SettingsKeys::HIGH_CONTRAST_MODE, false);

    // The registry is shared by the whole process: an editor closed meanwhile may have left it switched.
    if (on == high_contrast && on == registry.high_contrast)
        return;

    log(juce::String("Change colour registry to high contrast mode=") + (on ? "on" : "off"));
    // From here to the registry's own flag, both records are brought to the setting, or each tick
    // would switch again. For example, with the setting off, this editor's flag off and the
    // registry left on by another editor, the early return is not taken and the registry is
    // switched back.
    high_contrast = on;
    enable_background_gradient();
    update_alpha(true);
    // Comes before the reload, so that whatever the reload looks up in the registry already meets
    // the new mode.
    registry.high_contrast = on;
    // No connector lives through the reload. The set stays empty until rebuild_uixes runs, and
    // ticks in the meantime find nothing to drive.
    clear_uixes();
    colour_updater.reload();
    repaint();
}
} // namespace zelk
