/*
 * Lays out weighted children along a circular arc. resized() sums the weights, gives each child
 * its share of the width, and asks _point_on_arc() where the middle of that share lies.
 */
#include "zelk_lib/ui/widgets/ArcLayout.h"

namespace zelk
{
namespace
{
float weight_of(const juce::Component* child)
{
    // A child that is no Layoutable, or has a negative weight, counts as 0 and gets empty bounds.
    const auto* layoutable = dynamic_cast<const Layoutable*>(child);
    return layoutable != nullptr ? std::max(0.0f, layoutable->hints.W) : 0.0f;
}
} // namespace

ArcLayout::ArcLayout(EditorContext& editor) : Layoutable(editor, *this)
{
    add_colour_param("back_clr", _back_clr);
    add_float_param("cx", _cx);
    add_float_param("cy", _cy);
    add_float_param("phi1", _phi1);
    add_float_param("phi2", _phi2);
    add_float_param("rad", _rad);
    add_float_param("scale", _scale);
}

void ArcLayout::paint(juce::Graphics& g)
{
    g.fillAll(_back_clr.get());
    paint_frame(g);
}

void ArcLayout::resized()
{
    auto total_weight = 0.0f;

    for (const auto* child : getChildren())
        total_weight += weight_of(child);

    auto used_weight = 0.0f;
    auto free_width = getWidth();

    for (auto* child : getChildren())
    {
        const auto weight = weight_of(child);

        if (weight == 0.0f)
        {
            child->setBounds({});
            continue;
        }

        const auto free_weight = total_weight - used_weight;
        // Dividing what is left, rather than the total, keeps rounding losses from adding up:
        // three equal weights in 100 px get 33, 33 and 34. The weight test finds the last weighted
        // child even when weightless ones follow it.
        const auto takes_the_rest = child == getChildren().getLast() || weight >= free_weight;
        const auto share =
            takes_the_rest ? free_width : static_cast<int>(weight / free_weight * static_cast<float>(free_width));
        const auto width = std::trunc(_scale * static_cast<float>(share));
        const auto height = std::trunc(_scale * static_cast<float>(getHeight()));
        // The total is above 0 here, since weightless children were skipped. Three equal weights
        // sit at 1/6, 1/2 and 5/6 of the arc.
        const auto centre = _point_on_arc((used_weight + weight / 2.0f) / total_weight);

        child->setBounds(static_cast<int>(centre.x - width / 2.0f), static_cast<int>(centre.y - height / 2.0f),
                         static_cast<int>(width), static_cast<int>(height));
        used_weight += weight;
        free_width -= share;
    }
}

juce::Point<float> ArcLayout::_point_on_arc(float share) const
{
    const juce::Point offset(static_cast<float>(getWidth()) * _cx, static_cast<float>(getHeight()) * _cy);
    const auto centre = getLocalBounds().getCentre().toFloat() + offset;
    const auto angle = juce::MathConstants<float>::twoPi * juce::jmap(share, _phi1, _phi2);
    // By default, at a height of 50 px, the circle's centre lies 100 px below the middle and the
    // radius is 100 px, so the arc's top passes through the layout's middle.
    return centre.getPointOnCircumference(offset.y * _rad, angle);
}
} // namespace zelk
