/*
 * Shows one choice out of a list and lets a click, a menu or a screen reader change it. While a
 * parameter is bound, the list and the index are read from it; before that, from the widget's own
 * copies. `select_next` and the menu's items both end in `set_current_index`, which writes through
 * the syncer when there is one. A change of the bound value comes back through the syncer's
 * signal, which only asks for a repaint. Painting then gathers the whole state into `_face` before
 * the style draws it.
 */
#include "zelk_lib/ui/widgets/ChoiceWidget.h"

#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/layout/Screens.h"

namespace zelk
{
namespace
{
class ChoiceAccessibilityHandler : public juce::AccessibilityHandler
{
public:
    explicit ChoiceAccessibilityHandler(ChoiceWidget& widget)
        : juce::AccessibilityHandler(
            widget, juce::AccessibilityRole::toggleButton,
            juce::AccessibilityActions().addAction(juce::AccessibilityActionType::press, [this] { _press(); })),
          _widget(widget)
    {
    }

    [[nodiscard]] juce::String getDescription() const override { return _widget.get_current_choice_text(); }

private:
    // Steps on directly, without asking the style as a mouse click does, so a press never opens a
    // menu here.
    void _press()
    {
        _widget.select_next();
        notifyAccessibilityEvent(juce::AccessibilityEvent::valueChanged);
    }

    ChoiceWidget& _widget;
};
} // namespace

ChoiceWidget::ChoiceWidget(EditorContext& editor, const IChoiceStyle* style)
    : Layoutable(editor, *this),
      Syncable(static_cast<Layoutable&>(*this)),
      _style(style)
{
    add_colour_param("dot_on_clr", _face.dot_on_clr);
    add_colour_param("dot_off_clr", _face.dot_off_clr);
    add_colour_param("text_clr", _face.text_clr);
    add_colour_param("text_off_clr", _face.text_off_clr);
    add_colour_param("label_grayout_clr", _face.label_grayout_clr);
    add_float_param("text_h", _face.text_h);
    add_float_param("text_w", _face.text_w);
    add_float_param("dot_area_h", _face.dot_area_h);
    add_float_param("dot_size", _face.dot_size);
    add_float_param("zero_is_off", _face.zero_is_off);
    add_float_param("as_switch", _face.as_switch);
    add_string_param("style", _style_id);

    setWantsKeyboardFocus(true);
    observer.mouse_down.connect(this, &ChoiceWidget::_on_press);
}

void ChoiceWidget::sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager)
{
    _param = std::move(param);
    // From here on `_get_choices` and `get_current_index` read the parameter, so the local list
    // and index are out of use. The parameter must not be null, as the next steps dereference it.
    _local_choices.clear();
    _local_index = 0;

    // Binding again destroys the earlier syncer first, which unlinks it from the old value and
    // closes a gesture that is still open.
    _syncer.emplace(_param->float_value, undo_manager);
    _syncer->_on_float_value_changed.connect(this, [this](float) { repaint(); });

    if (_param->desc.help_text.isNotEmpty())
        set_tooltip(_param->desc.help_text);

    repaint();
}

void ChoiceWidget::set_choices(juce::StringArray choices)
{
    _local_choices = std::move(choices);
    repaint();
}

const juce::StringArray& ChoiceWidget::_get_choices() const
{
    if (_param != nullptr)
        return _param->desc.choices;
    return _local_choices;
}

int ChoiceWidget::get_current_index() const
{
    return _param != nullptr ? _param->get_choice_index() : _local_index;
}

void ChoiceWidget::set_current_index(int index)
{
    // The syncer takes the value in its own units, so index 2 goes in as 2.0. Without a syncer the
    // repaint has to be asked for here, and only if the index differs from the old one.
    if (_syncer)
        _syncer->set_value_with_gesture(static_cast<float>(index));
    else if (std::exchange(_local_index, index) != index)
        repaint();

    _on_choice_changed.emit();
}

void ChoiceWidget::select_next()
{
    // The check also keeps the modulus from being zero. With three choices, index 1 goes to 2, and
    // index 2 gives 3 modulo 3, which is 0.
    if (has_choices())
        set_current_index(juce::negativeAwareModulo(get_current_index() + 1, get_num_choices()));
}

juce::String ChoiceWidget::get_display_text() const
{
    // A bound parameter whose list is empty gives an empty text, not the question marks.
    return _param != nullptr || has_choices() ? get_current_choice_text() : "???";
}

void ChoiceWidget::_on_press(const juce::MouseEvent& event)
{
    if (!_style || !has_choices())
        return;

    if (_style->on_click(event.mods.isRightButtonDown()) == ChoiceAction::show_menu)
        _show_menu();
    else
        select_next();
}

juce::PopupMenu ChoiceWidget::make_menu()
{
    juce::PopupMenu menu;

    // Each item captures its own index by value, and `weakly` ties the action to the widget's
    // lifetime.
    for (int index = 0; index < get_num_choices(); ++index)
        menu.addItem(get_choice_text(index), weakly(this, [this, index] { set_current_index(index); }));

    return menu;
}

void ChoiceWidget::_show_menu()
{
    // The deletion check dismisses an open menu when the widget goes away.
    screens::show_menu(
        make_menu(),
        juce::PopupMenu::Options().withTargetComponent(this).withDeletionCheck(*this).withStandardItemHeight(
            ui.get_menu_item_height()));
}

void ChoiceWidget::set_style(const juce::String& id)
{
    _style.set(id);
    repaint();
}

void ChoiceWidget::on_params_applied()
{
    _style.apply(_style_id, *this);
    repaint();
}

void ChoiceWidget::paint(juce::Graphics& g)
{
    // Refreshed in every paint, so whoever changes the state needs only to ask for a repaint.
    _update_face();

    // A filled frame is the background; any frame also lies on top.
    paint_frame(g);
    _style.paint(g, _face);
    paint_frame(g);
}

void ChoiceWidget::_update_face()
{
    _face.num_choices = get_num_choices();
    _face.current_index = get_current_index();
    _face.display_text = get_display_text();
    _face.grayed_out = is_blocked();

    if (_param != nullptr)
        _face.bound_value01 = _param->float_value->get_value01();
}

void ChoiceWidget::resized()
{
    _style.set_area(getLocalBounds().toFloat());
}

std::unique_ptr<juce::AccessibilityHandler> ChoiceWidget::createAccessibilityHandler()
{
    return std::make_unique<ChoiceAccessibilityHandler>(*this);
}
} // namespace zelk
