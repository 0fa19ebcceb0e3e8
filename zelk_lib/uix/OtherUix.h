#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
/// The product logo, which opens the partner's page, and the wet lock, which keeps the dry/wet dial through preset
/// loads. The lock lives in the settings; the button only shows it.
class OtherUix : public UixBase
{
public:
    /// The product's names for what this connector serves.
    struct Names
    {
        juce::String logo_id;         ///< the logo's widget
        juce::String lock_name;       ///< the lock, its setting and its button's widget
        juce::String locked_param_id; ///< the parameter that the lock holds
    };

    OtherUix(PluginUi* editor, Model* model, Names names) : UixBase(editor, model), _names(std::move(names)) {}

    void on_ui_timer() override { sync_wet_lock(); }
    void init_respond_to_useractions() override;
    void init_display() override { sync_wet_lock(); }

    void sync_wet_lock();

private:
    const Names _names;
};
} // namespace zelk
