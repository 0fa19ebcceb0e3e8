#pragma once

#include <juce_core/juce_core.h>

/// Node types and property names of the state tree. Their texts are stored in presets and host projects.
namespace zelk::StateIds
{
/// Stands in for a missing identifier.
inline const juce::Identifier INVALID { "INVALID" };

// The frame of every state
inline const juce::Identifier PARTS { "PARTS" };
inline const juce::Identifier DEFAULT_STATE { "DEFAULT_STATE" };
inline const juce::Identifier KORB_SPECIFIC_STATE { "KORB_SPECIFIC_STATE" };
inline const juce::Identifier object_id { "object_id" };
inline const juce::Identifier dirty { "dirty" };
inline const juce::Identifier PATCH_NAME { "PATCH_NAME" };
inline const juce::Identifier PATCH_FILENAME { "PATCH_FILENAME" };

// Parameters
inline const juce::Identifier PARAM { "PARAM" };
inline const juce::Identifier DYN_PARAM { "DYN_PARAM" };
inline const juce::Identifier id { "id" };
inline const juce::Identifier type_id { "type_id" };
inline const juce::Identifier value { "value" };

// Modulation
inline const juce::Identifier mod_strip { "mod_strip" };
inline const juce::Identifier MOD_SRC_INDEX { "MOD_SRC_INDEX" };
inline const juce::Identifier MAIN_ADSR { "MAIN_ADSR" };
inline const juce::Identifier ADSR { "ADSR" };
inline const juce::Identifier MODS { "MODS" };
inline const juce::Identifier mod_src_uuid { "mod_src_uuid" };
inline const juce::Identifier mod_dest_uuid { "mod_dest_uuid" };

// Blocks
inline const juce::Identifier BLOCK_IID { "BLOCK_IID" };
inline const juce::Identifier BLOCK_TID { "BLOCK_TID" };
inline const juce::Identifier BLOCK_NAME { "BLOCK_NAME" };
inline const juce::Identifier SHORT_NAME { "SHORT_NAME" };
inline const juce::Identifier INSTANCE { "INSTANCE" };

// Section presets
inline const juce::Identifier NAMED_VALUES { "NAMED_VALUES" };
} // namespace zelk::StateIds
