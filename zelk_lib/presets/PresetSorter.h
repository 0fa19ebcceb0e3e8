#pragma once

#include "zelk_lib/presets/PresetCollection.h"
#include "zelk_lib/presets/PresetInfo.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zelk
{
/// Sorts lists of presets by the enabled keys, in this order: favourites first, pack, sub-folder, author, name.
/// Each later key only decides between presets that agree in the earlier ones; texts compare in natural order.
///
/// The texts of all presets are ranked once, so that sorting a list compares numbers. Message thread only.
class PresetSorter
{
public:
    struct Keys
    {
        bool favourites_first = false;
        bool pack = false;
        bool subfolder = true;
        bool author = false;
        bool name = true;
    };

    PresetSorter(std::shared_ptr<PresetCollection> favourites, Keys keys);

    [[nodiscard]] bool sorts() const noexcept;

    /// Call whenever the presets change of which lists are made.
    void forget_ranks() noexcept
    {
        _ranks.clear();
        _ranked.clear();
    }

    /// Sorts a list made of the presets of `all`. Reads the favourites first.
    void sort(juce::Array<PresetInfo>& list, const juce::Array<PresetInfo>& all);

private:
    static constexpr std::size_t num_texts = 4;
    using Ranks = std::array<int, num_texts>;

    void _rank(const juce::Array<PresetInfo>& presets);

    std::shared_ptr<PresetCollection> _favourites;
    Keys _keys;
    std::unordered_map<const PresetInfo::Info*, Ranks> _ranks;
    /// Keeps the ranked records alive, so that no new record can take the address of one that is ranked.
    std::vector<std::shared_ptr<const PresetInfo::Info>> _ranked;
};
} // namespace zelk
