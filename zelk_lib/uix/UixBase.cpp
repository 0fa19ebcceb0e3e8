/*
 * Gives connectors access by id to the editor's widgets, and to the model's state and settings.
 * Widgets are looked up in the editor's kit on each call, and a layout may lack some: the setters
 * report a missing id, while the mouse and message connections pass over it. Toggle and mouse
 * handlers are connected under this object and are cut in the destructor. Menus open
 * asynchronously, so callbacks that use the connector go through action.
 */
#include "zelk_lib/uix/UixBase.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/presets/SectionHelper.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/state/TheState.h"
#include "zelk_lib/ui/layout/ComponentObserver.h"
#include "zelk_lib/ui/layout/Screens.h"
#include "zelk_lib/ui/widgets/TextLabel.h"
#include "zelk_lib/ui/widgets/TextToggleButton.h"
#include "zelk_lib/ui/widgets/UserMessageWidget.h"
#include "zelk_lib/uix/UixParamOps.h"

namespace zelk
{
namespace
{
/// The parameter operations of a connector, in the kit that the connector looks its widgets up in.
class ConnectorParamOps : public UixParamOps
{
public:
    // Keeps a plain reference to the connector and is handed the section presets by address, so
    // UixBase destroys this object before them.
    ConnectorParamOps(UixBase& connector, PluginUi& editor, Model& model, SectionHelper& sections)
        : UixParamOps(editor, *model.get_param_registry(), editor.get_undo_manager(), &sections),
          _connector(connector)
    {
    }

    // The kit is not null here, as UixBase makes this object only when it has an editor.
    UiKit& get_uikit() override { return *_connector.get_uikit(); }

private:
    UixBase& _connector;
};
} // namespace

UixBase::UixBase(PluginUi* editor, Model* the_model) : ui(editor), model(the_model)
{
    // Without an editor or a model, params and section_presets stay null.
    if (ui == nullptr || model == nullptr)
        return;

    // No name prompt: the section presets of this library are saved under names that a caller gives.
    auto& registry = *model->get_param_registry();
    section_presets =
        std::make_unique<SectionHelper>(SectionModel { *model->get_state(), registry, ui->get_undo_manager(), *model,
                                                       &model->_on_load_begin, &model->_on_load_end },
                                        nullptr, registry.get_sections(), juce::StringArray());
    // Comes second because it is handed the section presets, which must exist by now.
    params = std::make_unique<ConnectorParamOps>(*this, *ui, *model, *section_presets);
}

UixBase::~UixBase()
{
    // Signals are cut first, so that no handler runs while members are being destroyed. params
    // goes before section_presets, which it refers to.
    unlink_all();
    params.reset();
    section_presets.reset();
    _chooser.reset();
}

UiKit* UixBase::get_uikit()
{
    return ui != nullptr ? &ui->main_kit : nullptr;
}

juce::Component* UixBase::find_widget(const juce::String& id)
{
    auto* kit = get_uikit();
    return kit != nullptr ? kit->get(id) : nullptr;
}

void UixBase::report_assert(const char* file, int line, const juce::String& id)
{
    // Cuts after the last slash and then after the last backslash, so "a/b\c.cpp" gives "c.cpp". A
    // bare file name passes unchanged.
    const auto path = juce::String(file);
    const auto name = path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf("\\", false, false);
    log_error_once("ASSERT FAILED at " + name + " :" + juce::String(line) + " " + id);
}

void UixBase::set_label_text(const juce::String& id, const juce::String& text)
{
    if (auto* label = get_as<TextLabel>(id))
        label->set_text(text);
    else
        ZELK_REPORT_ASSERT(id);
}

void UixBase::set_label_colour(const juce::String& id, const juce::String& colour_name)
{
    if (auto* label = get_as<TextLabel>(id))
    {
        label->set_text_colour(NamedColour(colour_name));
        label->repaint();
    }
    else
        ZELK_REPORT_ASSERT(id);
}

void UixBase::set_layout_property(const juce::String& id, const juce::String& key, const juce::String& value)
{
    auto* layoutable = get_as<Layoutable>(id);
    if (layoutable == nullptr)
    {
        ZELK_REPORT_ASSERT(id);
        return;
    }
    if (!layoutable->set_string_param(key, value))
        return;
    layoutable->on_params_applied();
    // Called by hand because JUCE calls resized only when the size changes, and here just a
    // property did.
    layoutable->component().resized();
    layoutable->component().repaint();
}

void UixBase::set_toggle_state(const juce::String& id, bool on)
{
    // Listeners are not notified, so a timer can show a state it has read without the button
    // acting as if it had been clicked.
    if (auto* button = get_as<juce::Button>(id))
        button->setToggleState(on, juce::dontSendNotification);
    else
        ZELK_REPORT_ASSERT(id);
}

void UixBase::set_blocked(const juce::String& id, bool blocked)
{
    if (auto* layoutable = get_as<Layoutable>(id))
        layoutable->set_blocked(blocked);
    else
        ZELK_REPORT_ASSERT(id);
}

void UixBase::disable_label_editing(const juce::String& id)
{
    if (auto* label = get_as<TextLabel>(id))
        label->setEditable(false, false);
    else
        ZELK_REPORT_ASSERT(id);
}

void UixBase::connect_toggle(const juce::String& id, std::function<void(bool)> handler)
{
    if (auto* button = get_as<TextToggleButton>(id))
        button->on_toggle_state_change.connect(this, std::move(handler));
    else
        ZELK_REPORT_ASSERT(id);
}

ComponentObserver* UixBase::get_observer(const juce::String& id)
{
    auto* layoutable = get_as<Layoutable>(id);
    return layoutable != nullptr ? &layoutable->observer : nullptr;
}

// A missing widget is passed over without a report, unlike in connect_toggle, so a button that
// some layouts lack can be connected without a test.
void UixBase::connect_mouse_down(const juce::String& id, std::function<void()> handler)
{
    if (auto* observer = get_observer(id))
        observer->_on_mouse_down.connect_async(this, std::move(handler));
}

void UixBase::connect_mouse_up(const juce::String& id, std::function<void()> handler)
{
    if (auto* observer = get_observer(id))
        observer->_on_mouse_up.connect_async(this, std::move(handler));
}

void UixBase::connect_user_message(const juce::String& id)
{
    // The link is made under the widget, not under this connector.
    if (auto* widget = get_as<UserMessageWidget>(id); widget != nullptr && ui != nullptr)
        ui->get_processor().get_user_message()._on_message.connect(widget, &UserMessageWidget::on_message);
}

void UixBase::show_menu_at(const juce::PopupMenu& menu, juce::Component* target, int min_columns)
{
    show_menu_at(menu, target, ui, min_columns);
}

// Each call on Options returns a changed copy, so the result has to be assigned back. The deletion
// check closes the menu when its component goes. The call returns before anything is chosen.
void UixBase::show_menu_at(const juce::PopupMenu& menu, juce::Component* target, EditorContext* editor, int min_columns)
{
    juce::PopupMenu::dismissAllActiveMenus();
    if (!screens::exist())
        return;

    auto* const editor_component = dynamic_cast<juce::Component*>(editor);
    auto options = juce::PopupMenu::Options().withMinimumNumColumns(min_columns);
    if (editor != nullptr)
        options = options.withStandardItemHeight(editor->get_menu_item_height());

    // The menu stands on the target, which goes with the editor or before it; without one, on the editor.
    if (target != nullptr)
    {
        options = options.withTargetComponent(target).withTargetScreenArea(target->getScreenBounds());
        options = options.withDeletionCheck(*target);
    }
    else
    {
        const auto mouse = juce::Desktop::getMousePosition();
        // The order matters: withTargetComponent sets the area to the component's bounds, so the
        // empty rectangle at the mouse has to follow it, or the menu would be placed against the
        // whole editor.
        options = options.withTargetComponent(editor_component).withTargetScreenArea({ mouse.x, mouse.y, 0, 0 });
        if (editor_component != nullptr)
            options = options.withDeletionCheck(*editor_component);
    }
    juce::PopupMenu(menu).showMenuAsync(options);
}

// An empty or unknown id gives no target, and the menu then opens at the mouse.
void UixBase::show_menu_at(const juce::PopupMenu& menu, const juce::String& id)
{
    show_menu_at(menu, id.isNotEmpty() ? get_as<juce::Component>(id) : nullptr, 1);
}

// For callbacks that run after the caller has returned, such as menu items; weakly ties them to
// this connector.
std::function<void()> UixBase::action(std::function<void()> function)
{
    return weakly(this, std::move(function));
}

void UixBase::log(const juce::String& text) const
{
    if (ui != nullptr)
        ui->log(text);
    else
        log_static(text);
}

void UixBase::log_error(const juce::String& text) const
{
    if (ui != nullptr)
        ui->log_error(text);
    else
        log_static_error(text);
}

void UixBase::begin_undo_transaction(const juce::String& name)
{
    if (ui != nullptr)
        ui->get_undo_manager().begin_transaction(name);
}

// Needs a model: unlike the editor in the methods above, it is not tested for null.
TheState& UixBase::get_state() const
{
    return *model->get_state();
}

juce::String UixBase::get_patch_name() const
{
    return get_state().get_patch_name();
}

void UixBase::set_patch_name(const juce::String& name)
{
    get_state().set_patch_name(name);
}

// Sets the value without asking for a save; callers that want it on disk at once follow with
// save_settings_if_needed.
void UixBase::put_setting(const juce::String& key, const juce::var& value)
{
    model->get_settings().setValue(key, value);
}

void UixBase::set_setting(const juce::String& key, const juce::var& value)
{
    model->set_setting(key, value);
}

void UixBase::save_settings_if_needed()
{
    auto& settings = model->get_settings();
    // Held over the check and the write, so that no other thread using this lock changes a value
    // in between.
    const juce::ScopedLock lock(settings.getLock());
    settings.saveIfNeeded();
}

void UixBase::set_show_tooltips(bool show)
{
    put_setting(SettingsKeys::SHOW_TOOLTIPS, show);
    save_settings_if_needed();
}

bool UixBase::is_right_button_down()
{
    // This is the last state JUCE knows, not the one at the click that led here.
    return juce::ModifierKeys::currentModifiers.isRightButtonDown();
}

// On macOS the Command key does not count as one of these.
bool UixBase::is_modifier_down()
{
    const auto modifiers = juce::ModifierKeys::currentModifiers;
    return modifiers.isShiftDown() || modifiers.isCtrlDown() || modifiers.isAltDown();
}
} // namespace zelk
