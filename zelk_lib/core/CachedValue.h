#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>

namespace zelk
{
/// A copy of a node's "value" property that follows the node, whoever changes it.
/// `get` serves any thread; the rest belongs to the message thread.
class CachedValue : private juce::ValueTree::Listener
{
public:
    /// The undo manager may be null.
    CachedValue(juce::ValueTree tree, juce::UndoManager* undo_manager);
    ~CachedValue() override;

    /// 0 while the node has no such property.
    [[nodiscard]] float get() const noexcept { return _cache.load(std::memory_order_relaxed); }

    void set(float value);
    void set_without_undo(float value);

    /// For another listener of the node, which may be told of a change before this one is.
    void refresh() { _cache.store(_read(), std::memory_order_relaxed); }

private:
    void valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property) override;

    [[nodiscard]] float _read() const;
    void _write(float value, juce::UndoManager* undo_manager);

    juce::ValueTree _tree;
    const juce::Identifier _property { "value" };
    juce::UndoManager* _undo_manager;
    std::atomic<float> _cache;
};
} // namespace zelk
