/*
 * Sorts preset lists by turning texts into whole-number ranks first, so that the final merge sort
 * compares only a favourite flag and four numbers. The ranks are keyed by the address of the
 * shared record and kept between calls, until `forget_ranks` or a list with an unranked record
 * causes a new ranking. Favourite keys are not kept: each sort that puts favourites first collects
 * them anew.
 */
#include "zelk_lib/presets/PresetSorter.h"

#include "zelk_lib/presets/SortHelper.h"

#include <unordered_set>

namespace zelk
{
namespace
{
using Text = juce::String PresetInfo::Info::*;
// The order must match `enabled` in `_rank`. It also sets the precedence of the keys, since ranks
// compare from the first element on.
constexpr Text ranked_texts[] = { &PresetInfo::Info::pack, &PresetInfo::Info::subfolder, &PresetInfo::Info::author,
                                  &PresetInfo::Info::name };

/// The texts are in capitals already, in the same way whatever the locale, so case needs no second look.
bool natural_less(const juce::String& a, const juce::String& b)
{
    return a.compareNatural(b, true) < 0;
}

/// Equal texts share a rank; a lower rank sorts first.
std::unordered_map<juce::String, int> rank_texts(const juce::Array<PresetInfo>& presets, Text text)
{
    std::unordered_set<juce::String> distinct;
    for (const auto& preset : presets)
        distinct.insert((*preset.info).*text);

    std::vector<juce::String> ordered(distinct.begin(), distinct.end());
    merge_sort(ordered, natural_less);

    std::unordered_map<juce::String, int> ranks;
    int rank = 0;
    for (std::size_t i = 0; i < ordered.size(); ++i)
    {
        // The set removes only identical texts; different texts that compare as equal get their
        // shared rank here. BASS 2, BASS 10 and PAD receive 0, 1 and 2, as numbers within a text
        // compare by value.
        if (i > 0 && ordered[i - 1].compareNatural(ordered[i], true) != 0)
            ++rank;
        ranks.emplace(ordered[i], rank);
    }
    return ranks;
}
} // namespace

PresetSorter::PresetSorter(std::shared_ptr<PresetCollection> favourites, Keys keys)
    : _favourites(std::move(favourites)),
      _keys(keys)
{
}

bool PresetSorter::sorts() const noexcept
{
    return _keys.favourites_first || _keys.pack || _keys.subfolder || _keys.author || _keys.name;
}

void PresetSorter::_rank(const juce::Array<PresetInfo>& presets)
{
    const bool enabled[] = { _keys.pack, _keys.subfolder, _keys.author, _keys.name };

    forget_ranks();
    _ranks.reserve(static_cast<std::size_t>(presets.size()));
    for (const auto& preset : presets)
    {
        _ranks.emplace(preset.info.get(), Ranks {});
        _ranked.push_back(preset.info);
    }

    // A disabled text stays at rank 0 in every record, so it ties everywhere and the next key
    // decides.
    for (std::size_t t = 0; t < num_texts; ++t)
    {
        if (!enabled[t])
            continue;

        const auto ranks = rank_texts(presets, ranked_texts[t]);
        for (const auto& preset : presets)
            _ranks[preset.info.get()][t] = ranks.at((*preset.info).*ranked_texts[t]);
    }
}

void PresetSorter::sort(juce::Array<PresetInfo>& list, const juce::Array<PresetInfo>& all)
{
    if (!sorts())
        return;

    std::unordered_set<juce::String> favourite_keys;
    if (_favourites != nullptr && _keys.favourites_first)
    {
        _favourites->load();
        favourite_keys.insert(_favourites->get_keys().begin(), _favourites->get_keys().end());
    }

    if (_ranks.empty())
        _rank(all);
    // A preset read again is a new record at a new address, even with the same texts. Ranks from
    // separate runs are not comparable, so everything is ranked again; afterwards `at` below finds
    // each record.
    if (std::any_of(list.begin(), list.end(),
                    [this](const auto& preset) { return !_ranks.contains(preset.info.get()); }))
    {
        auto both = all;
        both.addArray(list);
        _rank(both);
    }

    struct Sortable
    {
        bool favourite;
        Ranks ranks;
        PresetInfo preset;
    };
    std::vector<Sortable> items;
    items.reserve(static_cast<std::size_t>(list.size()));
    for (auto& preset : list)
        items.push_back({ favourite_keys.contains(preset.info->key), _ranks.at(preset.info.get()), preset });

    merge_sort(items,
               [](const Sortable& a, const Sortable& b)
               {
                   if (a.favourite != b.favourite)
                       return a.favourite;
                   // { 0, 2, 0, 1 } sorts before { 0, 3, 0, 0 }: the packs tie and the sub-folder
                   // decides, so the name is not reached.
                   return a.ranks < b.ranks;
               });

    list.clearQuick();
    for (auto& item : items)
        list.add(std::move(item.preset));
}
} // namespace zelk
