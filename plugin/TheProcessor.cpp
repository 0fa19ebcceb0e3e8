/*
 * Sets up the plug-in: the host parameters are defined first, then the model is built from this
 * processor, and the destructor unlinks everything before it releases that model.
 */
#include "plugin/TheProcessor.h"

#include "plugin/ProductParams.h"
#include "plugin/TheModel.h"
#include "plugin/TheUi.h"

namespace zelk
{
TheProcessor::TheProcessor()
{
    log("TheProcessor::ctor ... ");
    log("TheProcessor::add params ... ");
    define_product_params();
    log("Defined " + juce::String(static_cast<int>(get_param_descriptions().size())) + " host parameters.");
    set_model(std::make_shared<TheModel>(*this));
}

TheProcessor::~TheProcessor()
{
    log("TheProcessor::dtor");
    unlink_all();
    release_model();
}

std::shared_ptr<TheModel> TheProcessor::get_the_model() const
{
    // The cast is unchecked; it holds because the constructor installs a TheModel.
    return std::static_pointer_cast<TheModel>(get_model());
}

juce::AudioProcessorEditor* TheProcessor::create_editor()
{
    // The framework takes ownership.
    return std::make_unique<TheUi>(*this).release();
}
} // namespace zelk
