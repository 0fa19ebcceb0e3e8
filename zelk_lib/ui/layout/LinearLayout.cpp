#include "zelk_lib/ui/layout/LinearLayout.h"

#include <cmath>

namespace zelk
{
namespace
{
/// What one child asks for along the axis.
struct Claim
{
    int fixed_px;     ///< 0 for a child that takes a share by its weight
    float weight;     ///< counts only without a fixed length
    float gaps_after; ///< how many separator gaps follow it
};

/// Where each child's slot ends, the gap after it included. Nothing when there is no length or no weight to share.
std::vector<int> find_slot_ends(const std::vector<Claim>& claims, int length, int gap)
{
    if (length <= 0)
        return {};

    float gap_count = 0.0f;
    double total_weight = 0.0;
    for (const auto& claim : claims)
    {
        gap_count = std::trunc(gap_count + claim.gaps_after);
        total_weight +=
            claim.fixed_px > 0 ? static_cast<float>(claim.fixed_px) / static_cast<float>(length) : claim.weight;
    }

    const double available = length - (gap_count - 1.0) * gap;
    if (available <= 0.0 || total_weight <= 0.0)
        return {};

    std::vector<int> ends;
    double position = 0.0, weight_so_far = 0.0;
    float gaps_so_far = 0.0f;
    for (const auto& claim : claims)
    {
        if (claim.fixed_px > 0)
        {
            position += claim.fixed_px;
            weight_so_far += static_cast<float>(claim.fixed_px) / static_cast<float>(available);
        }
        else
        {
            // From the running weight and not from the previous end, so that rounding errors do not add up.
            weight_so_far += claim.weight;
            position = weight_so_far / total_weight * available;
        }

        gaps_so_far = std::trunc(gaps_so_far + claim.gaps_after);
        ends.push_back(truncate_to_pixels(std::round(position + static_cast<double>(gaps_so_far) * gap)));
    }
    return ends;
}

/// A fraction of the editor's size never vanishes.
int at_least_one_pixel(float length)
{
    return std::max(1, truncate_to_pixels(length));
}

int to_fixed_px(float fraction, float editor_length)
{
    return fraction >= 0.0f ? at_least_one_pixel(fraction * editor_length) : 0;
}
} // namespace

LinearLayout::LinearLayout(EditorContext& editor, Axis axis) : Container(editor), _axis(axis)
{
    add_float_param("_frac_of_plugin_w", frac_of_plugin_w);
    add_float_param("_frac_of_plugin_h", frac_of_plugin_h);
    add_float_param("separator_line_size", _separator_line_size);
}

void LinearLayout::resized()
{
    const bool vertical = _axis == Axis::vertical;
    const auto editor = ui.get_editor_bounds().toFloat();
    const auto children = get_laid_out_children();

    std::vector<Claim> claims;
    for (const auto* child : children)
    {
        if (vertical)
            claims.push_back({ to_fixed_px(child->frac_of_plugin_h, editor.getHeight()), child->hints.H, 1.0f });
        else
            claims.push_back(
                { to_fixed_px(child->frac_of_plugin_w, editor.getWidth()), child->hints.W, child->n_separator_lines });
    }

    const int gap =
        _separator_line_size > 0.0f ? at_least_one_pixel(editor.getHeight() * _separator_line_size / 100.0f) : 0;
    const auto ends = find_slot_ends(claims, vertical ? getHeight() : getWidth(), gap);

    for (size_t i = 0; i < children.size(); ++i)
    {
        juce::Rectangle<int> slot;
        if (!ends.empty())
        {
            const int start = i > 0 ? ends[i - 1] : 0;
            const int length = ends[i] - start - gap;
            slot = vertical ? juce::Rectangle(0, start, getWidth(), length)
                            : juce::Rectangle(start, 0, length, getHeight());
        }
        set_layout_bounds(children[i]->component(), slot);
    }
}
} // namespace zelk
