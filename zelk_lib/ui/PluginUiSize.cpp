// Size and scale of the editor: its height follows the monitor and the user's scale factor, its width the layout's
// aspect ratio. The settings keep the scale for all instances, the processor the last height for its own editors.

#include "zelk_lib/ui/PluginUi.h"

#include "zelk_lib/platform/System.h"
#include "zelk_lib/processor/PluginProcessor.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/ui/gl/OGL_Layout.h"
#include "zelk_lib/ui/layout/LookAndFeel.h"
#include "zelk_lib/ui/layout/Screens.h"

#include <algorithm>
#include <cmath>

namespace zelk
{
namespace
{
constexpr float usable_height_share = 0.8f;
constexpr int resize_limit_margin = 24;
// What a size that the editor picks for itself leaves of the monitor's usable area, for the window that a host puts
// around it: the borders, and a title bar with a row of the host's own controls below it.
constexpr int host_frame_width = 16, host_frame_height = 64;
constexpr int min_font_height = 14, max_font_height = 40, font_height_divisor = 40;

juce::String pair(const char* name, const juce::String& value)
{
    return juce::String(name) + "=" + value;
}

juce::String describe(juce::Rectangle<int> area)
{
    return "Rect( " + juce::String(area.getX()) + ", " + juce::String(area.getY()) + ", "
           + juce::String(area.getWidth()) + ", " + juce::String(area.getHeight()) + " )";
}

juce::String describe(const std::optional<juce::Rectangle<int>>& area)
{
    return area ? describe(*area) : juce::String("none");
}

/// From `min_scale` to four times `max_size_factor`.
float limit_scale(float scale)
{
    const auto max_scale = static_cast<float>(4 * PluginUi::max_size_factor);
    return scale < PluginUi::min_scale ? PluginUi::min_scale : std::min(scale, max_scale);
}

/// A host may give the editor a passing size, such as 1 x 1 before its window is laid out: a height whose scale the
/// limits would refuse is no size that the user chose, and neither this instance's next editor nor another instance
/// may take it up.
bool is_a_chosen_height(int height, int unscaled_height)
{
    if (unscaled_height <= 0)
        return height > 0;
    const auto scale = static_cast<float>(static_cast<double>(height) / unscaled_height);
    return scale == limit_scale(scale);
}

/// Hosts that give the editor its real size only after it was first attached.
bool is_deferring_host()
{
    return platform::host_description() == "ProTools"
           || juce::PluginHostType::getPluginLoadedAs() == juce::AudioProcessor::wrapperType_AAX;
}
} // namespace

int PluginUi::get_unscaled_height(juce::Rectangle<int> area)
{
    // An empty area, as a display-less host may report, would give an editor of no size.
    if (area.getHeight() <= 0)
        return max_unscaled_height;
    return std::min(max_unscaled_height, static_cast<int>(static_cast<float>(area.getHeight()) * usable_height_share));
}

juce::Rectangle<int> PluginUi::get_max_area() const
{
    log("set_plugin_dim - ScreenBounds: " + describe(getScreenBounds()) + " "
        + pair("global_scale_factor", juce::String(juce::Desktop::getInstance().getGlobalScaleFactor())) + " "
        + pair("desktop_scale_factor", juce::String(getDesktopScaleFactor())));

    const auto monitor = screens::user_area_of(*this);
    log("set_plugin_dim - ParentMonitorArea: " + describe(monitor));
    auto area = monitor.value_or(juce::Rectangle<int> {});
    area.setSize(std::max(0, area.getWidth()), std::max(0, area.getHeight()));
    log("set_plugin_dim - max_area:  " + describe(area));
    return area;
}

juce::Rectangle<int> PluginUi::set_resize_limits()
{
    const auto area = get_max_area();
    // Without a monitor, as with no display, a common one stands in for it.
    const auto reach = area.isEmpty() ? juce::Rectangle<int>(stand_in_monitor_width, stand_in_monitor_height) : area;
    const int limit_w = max_size_factor * reach.getWidth();
    const int limit_h = max_size_factor * reach.getHeight() - resize_limit_margin;
    log("set_plugin_dim - ui_size_constrainer/setResizeLimits: " + pair("max_area", describe(area)) + " "
        + pair("resize_limit_w", juce::String(limit_w)) + " " + pair("resize_limit_h", juce::String(limit_h)));

    // The smallest size is the smallest scale, at the layout's aspect ratio: a host that asks for less, down to
    // nothing, is answered with that.
    const double aspect_ratio = std::max(0.0, static_cast<double>(main_kit.aspect_ratio));
    const int min_h = std::min(limit_h, static_cast<int>(static_cast<float>(get_unscaled_height(area)) * min_scale));
    const int min_w = std::min(limit_w, aspect_ratio > 0.0 ? static_cast<int>(min_h * aspect_ratio) : min_h);
    setResizeLimits(min_w, min_h, limit_w, limit_h);
    if (auto* constrainer = getConstrainer())
    {
        constrainer->setFixedAspectRatio(aspect_ratio);
        constrainer->setMinimumOnscreenAmounts(65536, 16, 65536, 16);
    }
    log("set_plugin_dim - ui_size_constrainer/constrained: " + describe(area));
    return area;
}

float PluginUi::_read_scale() const
{
    const auto scale = static_cast<float>(get_settings().getDoubleValue(SettingsKeys::DEFAULT_UI_SCALE, 1.0));
    log("set_plugin_dim:" + pair("ui_scale_fact", juce::String(scale)) + " (from file)");
    const auto adjusted = limit_scale(scale);
    log("set_plugin_dim:" + pair("ui_scale_fact", juce::String(adjusted)) + " (adjusted)");
    return adjusted;
}

void PluginUi::_make_resizable()
{
    if (!isResizable())
        setResizable(true, true);
    store_size_enabled = false;
}

juce::Rectangle<int> PluginUi::fit_beside_host_frame(juce::Rectangle<float> size, juce::Rectangle<int> area)
{
    if (!area.isEmpty())
    {
        const auto room_w = static_cast<float>(std::max(1, area.getWidth() - host_frame_width));
        const auto room_h = static_cast<float>(std::max(1, area.getHeight() - host_frame_height));
        const float k = std::min({ 1.0f, room_w / size.getWidth(), room_h / size.getHeight() });
        size.setSize(size.getWidth() * k, size.getHeight() * k);
    }
    return { static_cast<int>(size.getWidth()), static_cast<int>(size.getHeight()) };
}

juce::Rectangle<int> PluginUi::_opening_size(juce::Rectangle<int> area) const
{
    const auto scale = _read_scale();
    const bool ignore = get_settings().getBoolValue(SettingsKeys::IGNORE_STORED_UI_SIZE, false);
    if (ignore)
        log("set_plugin_dim: IGNORE_STORED_UI_SIZE is set");

    float h = 0.0f;
    if (!ignore && !no_stored_height && stored_height > 0)
    {
        log("set_plugin_dim: step IV");
        h = static_cast<float>(stored_height);
    }
    else
    {
        log("set_plugin_dim: step III");
        h = std::floor(static_cast<float>(get_unscaled_height(area)) * scale);
    }
    const auto w = std::floor(h * main_kit.aspect_ratio);
    return fit_beside_host_frame({ w, h }, area);
}

void PluginUi::set_plugin_dim()
{
    if (first_sizing)
    {
        // Before any parent: the size that the editor opens at, on the monitor that it will most likely stand on,
        // since a host asks for it to make its window.
        if (no_stored_height)
            log("set_plugin_dim: step I");
        else
        {
            log("set_plugin_dim: step II");
            stored_height = processor.last_ui_size;
        }
        store_size_enabled = false;
        const auto size = _opening_size(get_max_area());
        log("set_plugin_dim (inital): setSize " + pair("w", juce::String(size.getWidth())) + " "
            + pair("h", juce::String(size.getHeight())));
        setBounds(getX(), getY(), size.getWidth(), size.getHeight());
        return;
    }

    log("set_plugin_dim:" + pair("_plugin_ui_h", juce::String(stored_height)));
    _make_resizable();
    const auto area = set_resize_limits();
    log("set_plugin_dim - max_area: " + describe(area));
    if (area.isEmpty())
    {
        // No monitor to follow and nobody to see the editor: it keeps the size that it opened at, and stores no scale.
        log("set_plugin_dim: no monitor, keeps " + pair("w", juce::String(getWidth())) + " "
            + pair("h", juce::String(getHeight())));
        return;
    }
    unscaled_height = get_unscaled_height(area);
    log("set_plugin_dim:" + pair("_plugin_ui_h_unscaled", juce::String(unscaled_height)));
    const auto size = _opening_size(area);
    log("set_plugin_dim: setSize " + pair("w", juce::String(size.getWidth())) + " "
        + pair("h", juce::String(size.getHeight())));
    setBounds(getX(), getY(), size.getWidth(), size.getHeight());
    store_size_enabled = true;
}

void PluginUi::resize_with_fact(float fact)
{
    _make_resizable();
    const auto area = get_max_area();
    log("set_plugin_dim - resize_with_fact: " + pair("ui_scale_fact", juce::String(fact)) + " "
        + pair("max_area", describe(area)));
    unscaled_height = get_unscaled_height(area);

    const float scale = limit_scale(fact);
    log("set_plugin_dim - resize_with_fact/height before scaling: "
        + pair("_plugin_ui_h_unscaled", juce::String(unscaled_height)));

    const auto th = static_cast<float>(unscaled_height) * scale;
    const auto size = fit_beside_host_frame({ th * main_kit.aspect_ratio, th }, area);
    log("set_plugin_dim - resize_with_fact/setSize: " + pair("ui_scale_fact", juce::String(scale)) + " "
        + pair("target_w", juce::String(size.getWidth())) + " " + pair("target_h", juce::String(size.getHeight())));
    setBounds(getX(), getY(), size.getWidth(), size.getHeight());
    store_size_enabled = true;
    _on_resized();
}

void PluginUi::resized()
{
    look_and_feel->base_font_height =
        juce::jlimit(static_cast<float>(min_font_height), static_cast<float>(max_font_height),
                     static_cast<float>(getHeight()) / font_height_divisor);
    log("set_plugin_dim - resized: " + describe(getScreenBounds()) + " "
        + pair("global_scale_factor", juce::String(juce::Desktop::getInstance().getGlobalScaleFactor())) + " "
        + pair("desktop_scale_factor", juce::String(getDesktopScaleFactor())));
    log("set_plugin_dim - resized: " + pair("new_bounds", describe(getLocalBounds())));

    if (getWidth() > 0 && getHeight() > 0)
    {
        if (auto* master = get_ogl_layout(master_layout_id))
        {
            master->setBounds(getLocalBounds());
            master->relayout();
            log("set_plugin_dim - resized: ogl_master " + pair("new_bounds", describe(getLocalBounds())));
        }
        if (is_a_chosen_height(getHeight(), unscaled_height))
            processor.last_ui_size = getHeight();
    }
    _on_resized();
}

void PluginUi::_on_resized()
{
    if (!store_size_enabled)
        return;
    const bool remember = get_settings().getBoolValue(SettingsKeys::REMEMBER_UI_DIMENSIONS, true);
    log("resized " + pair("should_store_size", remember ? "true" : "false"));
    if (remember)
        store_crt_ui_dimensions();
}

void PluginUi::store_crt_ui_dimensions()
{
    if (unscaled_height <= 0)
        return;
    const double scale = static_cast<double>(getHeight()) / unscaled_height;
    log("store_crt_ui_dimensions " + pair("ui_scale_fact", juce::String(scale, 10)));
    if (!is_a_chosen_height(getHeight(), unscaled_height))
        return;
    store_ui_scale(static_cast<float>(scale));
}

void PluginUi::store_ui_scale(float scale)
{
    auto& settings = get_settings();
    settings.setValue(SettingsKeys::DEFAULT_UI_SCALE, static_cast<double>(scale));
    const juce::ScopedLock lock(settings.getLock());
    if (settings.needsToBeSaved())
        settings.saveIfNeeded();
}

void PluginUi::parentHierarchyChanged()
{
    ++parent_changes;
    log("ParentMonitorArea: n=" + juce::String(parent_changes) + "  "
        + pair("user_area", describe(screens::user_area_of(*this))));
    if (parent_changes != 1)
        return;

    first_sizing = false;
    if (is_deferring_host())
    {
        // The host may close the editor before the call comes.
        juce::MessageManager::callAsync(
            [editor = juce::Component::SafePointer<PluginUi>(this)]
            {
                if (editor != nullptr)
                    editor->set_plugin_dim();
            });
    }
    else
        set_plugin_dim();
}
} // namespace zelk
