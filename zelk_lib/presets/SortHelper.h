#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <vector>

namespace zelk
{
/// Whether `a` sorts before `b` in the order of the preset menus: names with one stem stay together and follow their
/// trailing number. Letter case, blanks at the ends and parentheses do not count.
///
/// It is not a strict weak ordering for every set of names ("Pad 1" < "Pad 10 Soft" < "Pad 2 Soft" < "Pad 1"), so
/// sort with `SortHelper::sort` or `merge_sort`, never with std::sort.
[[nodiscard]] bool natural_compare(const juce::String& a, const juce::String& b);

/// Sorts by a less-than predicate that need not be consistent: every comparison stays within the range, the sort
/// always ends, and equivalent elements keep their order.
template <typename T, typename Less>
void merge_sort(std::vector<T>& items, Less less)
{
    std::vector<T> buffer;
    buffer.reserve(items.size());
    for (std::size_t width = 1; width < items.size(); width *= 2)
    {
        buffer.clear();
        for (std::size_t left = 0; left < items.size(); left += 2 * width)
        {
            const auto middle = std::min(left + width, items.size());
            const auto right = std::min(left + 2 * width, items.size());
            auto a = left;
            auto b = middle;
            while (a < middle && b < right)
                buffer.push_back(less(items[b], items[a]) ? std::move(items[b++]) : std::move(items[a++]));
            while (a < middle)
                buffer.push_back(std::move(items[a++]));
            while (b < right)
                buffer.push_back(std::move(items[b++]));
        }
        items.swap(buffer);
    }
}

namespace SortHelper
{
/// Puts the files in natural order by their names without extension.
void sort(juce::Array<juce::File>& files);
} // namespace SortHelper
} // namespace zelk
