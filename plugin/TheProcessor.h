#pragma once

#include "zelk_lib/processor/PluginProcessor.h"

namespace zelk
{
class TheModel;

/// The processor that the host creates: Vusk's parameters and its model.
class TheProcessor final : public PluginProcessor
{
public:
    TheProcessor();
    ~TheProcessor() override;

    [[nodiscard]] std::shared_ptr<TheModel> get_the_model() const;

private:
    juce::AudioProcessorEditor* create_editor() override;
};
} // namespace zelk
