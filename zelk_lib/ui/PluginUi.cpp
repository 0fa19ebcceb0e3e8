#include "zelk_lib/ui/PluginUi.h"

#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/platform/WindowSystem.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/ui/gl/OGL_Layout.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/LookAndFeel.h"
#include "zelk_lib/ui/layout/ZelkFocusTraverser.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/WidgetTypes.h"

namespace zelk
{
namespace
{
/// One look-and-feel for all editors of the process; the last editor to close removes it.
struct SharedLookAndFeel
{
    juce::SpinLock lock;
    std::unique_ptr<LookAndFeel> look_and_feel;
    int users = 0;
};

/// A host whose application object is static destroys its last editor after the library's exit handlers ran, and
/// that editor still lets go of the look-and-feel here.
SharedLookAndFeel& shared_look_and_feel()
{
    static Lasting<SharedLookAndFeel> shared;
    return shared.get();
}

/// The look-and-feel takes colours when it is made, so every editor parses the embedded colours first, on top of what
/// the registry holds.
LookAndFeel* acquire_look_and_feel()
{
    ColourRegistry::instance().parse_embedded_file();

    auto& shared = shared_look_and_feel();
    const juce::SpinLock::ScopedLockType lock(shared.lock);
    if (++shared.users == 1)
    {
        shared.look_and_feel = std::make_unique<LookAndFeel>();
        juce::LookAndFeel::setDefaultLookAndFeel(shared.look_and_feel.get());
    }
    return shared.look_and_feel.get();
}

void release_look_and_feel()
{
    auto& shared = shared_look_and_feel();
    const juce::SpinLock::ScopedLockType lock(shared.lock);
    if (--shared.users == 0 && shared.look_and_feel != nullptr)
    {
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        shared.look_and_feel.reset();
    }
}
} // namespace

PluginUi::PluginUi(PluginProcessor& plugin_processor)
    : juce::AudioProcessorEditor(plugin_processor),
      Layoutable(*this, *this),
      Logging(plugin_processor.get_instance_id()),
      layout_reader(*this, get_widget_types(), plugin_processor.get_instance_id()),
      processor(plugin_processor),
      undo_manager(&plugin_processor.get_undo_manager()),
      open_gl_disabled(plugin_processor.get_settings().getBoolValue(SettingsKeys::DISABLE_OPEN_GL, false)),
      no_stored_height(plugin_processor.last_ui_size == -1),
      look_and_feel(acquire_look_and_feel())
{
    layout_reader.read_embedded_layout();
    ++processor.get_num_open_editors();
    name = "plugin_ui";

    colour_updater.on_reloaded = [this]
    {
        rebuild_uixes();
        set_plugin_dim();
        resized();
        repaint();
    };

    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface(get_interface_typeface());

    setWantsKeyboardFocus(true);
    setFocusContainerType(juce::Component::FocusContainerType::focusContainer);
    setTitle(get_config().get_product_name() + " plugin");
    startTimer(tick_ms);
}

PluginUi::~PluginUi()
{
    stopTimer();
    juce::PopupMenu::dismissAllActiveMenus();
    unlink_all();
    layout_reader.remove(main_kit);
    --processor.get_num_open_editors();
    uixes->clear();
    uixes.reset();
    main_kit.clear_built();
    release_look_and_feel();
}

juce::String PluginUi::get_value_text(const juce::String& param_id, float value)
{
    const auto model = get_model();
    return model != nullptr ? model->value_to_string(param_id, value) : juce::String();
}

juce::Component* PluginUi::find_widget_for_param_id(const juce::String& param_id)
{
    const auto model = get_model();
    const auto param = model != nullptr ? model->get_param_registry()->get_param(param_id) : nullptr;
    if (param == nullptr)
        return nullptr;

    if (auto* slider = find_labeled_slider(main_kit, *param))
        return slider;
    for (const auto* kit : layout_reader.get_kits())
        if (auto* slider = find_labeled_slider(*kit, *param))
            return slider;
    return nullptr;
}

SettingsFile& PluginUi::get_settings() const
{
    return processor.get_settings();
}

std::shared_ptr<Model> PluginUi::get_model() const
{
    return processor.get_model();
}

void PluginUi::show_error_message(const juce::String& text)
{
    log_error(text);
    processor.get_user_message().show_warning(text);
}

void PluginUi::show_info_message(const juce::String& text)
{
    log(text);
    processor.get_user_message().show_info(text);
}

OGL_Layout* PluginUi::get_ogl_layout(const juce::String& id) const
{
    return main_kit.get_as<OGL_Layout>(id);
}

OGL_Layout* PluginUi::find_ogl_layout() const
{
    const auto layouts = main_kit.get_all<OGL_Layout>();
    return layouts.empty() ? nullptr : layouts.front();
}

void PluginUi::enable_background_gradient()
{
    auto* layout = find_ogl_layout();
    if (layout == nullptr)
        return;

    if (high_contrast)
        layout->background_painter = [](juce::Graphics& g, OGL_Layout&) { g.fillAll(juce::Colours::black); };
    else
        layout->background_painter = [](juce::Graphics& g, OGL_Layout& master) { master.paint_gradient(g); };
    layout->repaint();
}

void PluginUi::start_uikit_updater()
{
    set_plugin_dim();
}

void PluginUi::paint(juce::Graphics& g)
{
    static const NamedColour panel_back_clr { "panel_back_clr" };
    g.fillAll(panel_back_clr.get());
}

bool PluginUi::keyPressed(const juce::KeyPress& key)
{
    return on_key_pressed(key);
}

std::unique_ptr<juce::ComponentTraverser> PluginUi::createKeyboardFocusTraverser()
{
    return std::make_unique<ZelkFocusTraverser>(true);
}

void PluginUi::timerCallback()
{
    if (_has_lost_window())
        return;
    on_ui_timer();
    set_showing(isShowing());
    // Last, as what it delivers may close the editor.
    platform::deliver_waiting_window_events();
}

bool PluginUi::_has_lost_window()
{
    auto* const peer = getPeer();
    if (peer == nullptr)
        return false;
    if (_window_watch == nullptr || _watched_window != peer->getNativeHandle())
    {
        _watched_window = peer->getNativeHandle();
        _window_watch = std::make_unique<platform::WindowEndWatch>(_watched_window);
        return false;
    }
    if (!_window_watch->has_ended())
        return false;

    // Every question, paint and frame about the window would now fail, and each failure could end a host that has no
    // X error handler. The tick, which asks and sets off paints, ends here; hidden, the editor paints no more, the
    // OpenGL background lets its context go, and no component of the editor asks about the window, until the host
    // removes the editor.
    stopTimer();
    setVisible(false);
    log("The host destroyed the editor's window before removing the editor: the editor stops drawing.");
    return true;
}
} // namespace zelk
