/*
 * Stores a plain value in a tree property while its setters take 0 to 1 and convert on the way in.
 * Changes made to the property from elsewhere arrive through the tree's callback and are announced
 * from there.
 */
#include "zelk_lib/params/ValueTreeParameter.h"

#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <cmath>

namespace zelk
{
ValueTreeParameter::ValueTreeParameter(const juce::ValueTree& tree, const juce::NormalisableRange<float>& range,
                                       float default01, juce::UndoManager* undo_manager, const juce::String& name)
    : _tree { tree },
      _value { tree, undo_manager },
      _range { range },
      _default01 { default01 }
{
    desc_id = get_text_or_invalid(tree, StateIds::type_id);
    instance_id = get_object_id(tree);
    undo_name = "Change Param " + name;

    // The default is stored as a plain value: 0.5 in a linear range of 0 to 200 is written as 100.
    // The null undo manager keeps this out of the undo history, and the listener is added only
    // afterwards.
    if (_tree.isValid() && (!_tree.hasProperty(StateIds::value) || !std::isfinite(_value.get())))
        _tree.setProperty(StateIds::value, static_cast<double>(from_value01(default01)), nullptr);

    _tree.addListener(this);
}

void ValueTreeParameter::set_value(float value01)
{
    _value.set(_range.convertFrom0to1(value01));
    _on_value01_changed.emit(value01);
}

void ValueTreeParameter::set_value01(float value01)
{
    _value.set_without_undo(_range.convertFrom0to1(value01));
    _on_value01_changed.emit_async(value01);
}

void ValueTreeParameter::valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property)
{
    if (tree != _tree || property != StateIds::value)
        return;

    _value.refresh();
    _on_value01_changed.emit(get_value01());
}
} // namespace zelk
