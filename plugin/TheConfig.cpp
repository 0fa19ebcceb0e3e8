/*
 * Hands out one shared config, built on first use, and the build's web addresses.
 */
#include "plugin/TheConfig.h"

#include "zelk_lib/core/Lasting.h"

namespace zelk
{
const ConfigBase& get_config()
{
    static Lasting<const TheConfig> config;
    return config.get();
}

juce::String TheConfig::get_maker_url() const
{
    // An empty address stays empty instead of becoming "/"; otherwise the result ends in a slash.
    const auto address = juce::String::fromUTF8(VUSK_MAKER_URL);
    return address.isEmpty() || address.endsWithChar('/') ? address : address + "/";
}

juce::String TheConfig::get_community_url() const
{
    return juce::String::fromUTF8(VUSK_COMMUNITY_URL);
}

juce::String TheConfig::get_partner_url() const
{
    return juce::String::fromUTF8(VUSK_PARTNER_URL);
}
} // namespace zelk
