#pragma once

#include "zelk_lib/core/ReleasePool.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/ParamBuilder.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/modulation/IModSys.h"

#include <initializer_list>

namespace zelk::test
{
/// A processor that only owns parameters.
class IdleProcessor final : public juce::AudioProcessor
{
public:
    const juce::String getName() const override { return "Idle"; }
    void prepareToPlay(double, int) override {}
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return {}; }
    void changeProgramName(int, const juce::String&) override {}
    void getStateInformation(juce::MemoryBlock&) override {}
    void setStateInformation(const void*, int) override {}
};

/// Real host parameters with their registry and undo manager, from a table of the test's own.
///
///     ParamRig rig { ParamBuilder("mode", "MODE", "Mode").choices({ "A", "B" }) };
///     ParamRig product(&define_product_params);
struct ParamRig
{
    static constexpr int num_voices = 4;

    explicit ParamRig(const std::function<void(ParamTable&)>& define_params) : table { make_table(define_params) } {}

    ParamRig(std::initializer_list<ParamBuilder> params)
        : ParamRig { [params](ParamTable& new_table)
                     {
                         for (const auto& param : params)
                             param.add(new_table);
                     } }
    {
    }

    [[nodiscard]] std::shared_ptr<PluginParam> param(const juce::String& id) const { return registry.get_param(id); }
    [[nodiscard]] float value(const juce::String& id) const { return param(id)->float_value->get_value(); }

    /// Sets a plain value as a host does. Off the message thread, registry.timerCallback() announces it.
    void set(juce::StringRef id, float plain_value)
    {
        auto* host_param = param_state.getParameter(id);
        host_param->setValueNotifyingHost(host_param->convertTo0to1(plain_value));
    }

    /// Moves changed values into the tree and the undo history, as the framework's timer does now and then.
    void flush() { param_state.copyState(); }

    static ParamTable make_table(const std::function<void(ParamTable&)>& define_params)
    {
        ParamTable new_table { { "amt", get_param_description("amt") } };
        define_params(new_table);
        return new_table;
    }

    juce::SharedResourcePointer<ReleasePool> release_pool;
    ParamTable table;
    IdleProcessor processor;
    ZelkUndoManager undo_manager { 0 };
    juce::AudioProcessorValueTreeState param_state { processor, &undo_manager, "Vusk_Plugin",
                                                     create_parameter_layout(nullptr, table) };
    std::shared_ptr<IModSys> mod_sys = std::make_shared<IModSys>();
    ParamRegistry registry { param_state, &undo_manager, num_voices, mod_sys, table };
};
} // namespace zelk::test
