#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk::test
{
/// Counts the repaints that a visible component asks for while the watch lives. It needs no window. Painting the
/// component meanwhile draws nothing, so render it before or after.
class RepaintWatch
{
public:
    explicit RepaintWatch(juce::Component& component) : _component(&component)
    {
        component.setCachedComponentImage(new Counter(_count)); // the component owns it
        _count = 0;                                             // the change itself asks for one
    }

    ~RepaintWatch()
    {
        if (_component != nullptr)
            _component->setCachedComponentImage(nullptr);
    }

    /// The repaints asked for since the last call.
    [[nodiscard]] int take() { return std::exchange(_count, 0); }

    RepaintWatch(const RepaintWatch&) = delete;
    RepaintWatch& operator=(const RepaintWatch&) = delete;

private:
    struct Counter : juce::CachedComponentImage
    {
        explicit Counter(int& count) : _count(count) {}

        void paint(juce::Graphics&) override {}
        bool invalidateAll() override { return ++_count, false; }
        bool invalidate(const juce::Rectangle<int>&) override { return ++_count, false; }
        void releaseResources() override {}

        int& _count;
    };

    juce::Component::SafePointer<juce::Component> _component;
    int _count = 0;
};
} // namespace zelk::test
