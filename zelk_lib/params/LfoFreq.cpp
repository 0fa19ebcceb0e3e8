#include "zelk_lib/params/LfoFreq.h"

#include "zelk_lib/params/PluginParam.h"

namespace zelk
{
bool LfoFreq::is_synced() const
{
    return sync != nullptr && sync->is_on();
}

juce::String LfoFreq::get_text() const
{
    // The top of the range still names the last division.
    constexpr float below_top = 0.999f;

    if (!is_synced())
        return value_to_text(rate->float_value->get_value(), decimals);

    const float position = juce::jlimit(0.0f, below_top, rate->float_value->get_value01());
    return division_names[static_cast<int>(static_cast<float>(division_names.size()) * position)];
}
} // namespace zelk
