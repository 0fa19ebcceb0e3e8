/*
 * Keeps an atomic copy of one property in step with its node: a write goes to the copy first and
 * then to the node, and changes made elsewhere come back through the listener.
 */
#include "zelk_lib/core/CachedValue.h"

namespace zelk
{
CachedValue::CachedValue(juce::ValueTree tree, juce::UndoManager* undo_manager)
    : _tree(std::move(tree)),
      _undo_manager { undo_manager },
      _cache { _read() }
{
    _tree.addListener(this);
}

CachedValue::~CachedValue()
{
    _tree.removeListener(this);
}

void CachedValue::set(float value)
{
    _write(value, _undo_manager);
}

void CachedValue::set_without_undo(float value)
{
    _write(value, nullptr);
}

void CachedValue::valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property)
{
    // A listener also hears of changes in the node's descendants, which may have a property of the
    // same name.
    if (property == _property && tree == _tree)
        refresh();
}

float CachedValue::_read() const
{
    return static_cast<float>(static_cast<double>(_tree[_property]));
}

void CachedValue::_write(float value, juce::UndoManager* undo_manager)
{
    if (_cache.exchange(value, std::memory_order_relaxed) != value && _tree.isValid())
        _tree.setProperty(_property, static_cast<double>(value), undo_manager);
}
} // namespace zelk
