#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <utility>
#include <vector>

/// Building and reading the nodes of a state tree. Nothing here is recorded for undo.
namespace zelk
{
/// A node whose only property is a fresh "object_id": 32 lower-case hexadecimal digits.
[[nodiscard]] juce::ValueTree create_tree_with_object_id(const juce::Identifier& type);

/// Empty when the node has none.
[[nodiscard]] juce::String get_object_id(const juce::ValueTree& tree);

/// The property as text, or "INVALID" when the node lacks it.
[[nodiscard]] juce::String get_text_or_invalid(const juce::ValueTree& tree, const juce::Identifier& property);

/// The children as they are now, for a loop that adds or removes some.
[[nodiscard]] std::vector<juce::ValueTree> get_children(const juce::ValueTree& tree);

/// The "type_id" of every "DYN_PARAM" node in the tree, in order.
[[nodiscard]] juce::StringArray collect_type_ids(const juce::ValueTree& tree);

/// A "PARAM" node, which holds the plain value of one host parameter.
[[nodiscard]] juce::ValueTree make_param_tree(const juce::String& id, float value);
[[nodiscard]] std::pair<juce::String, juce::var> read_param_id_value(const juce::ValueTree& param_tree);

/// The root's first "PARAM" child with this id, or an invalid tree.
[[nodiscard]] juce::ValueTree find_param_tree(const juce::ValueTree& root, const juce::String& id);

/// Does nothing when the root has no "PARAM" child with this id.
void set_param_value_in_tree(const juce::ValueTree& root, const juce::String& id, float value);

/// A "DYN_PARAM" node: a parameter that exists only while the node is part of the state.
[[nodiscard]] juce::ValueTree create_dyn_param_tree(const juce::String& type_id);

/// Appends a new "DYN_PARAM" node to the parent.
void make_dyn_param_tree(juce::ValueTree parent, const juce::String& type_id);

/// The parent's first "DYN_PARAM" child with this type id, or an invalid tree.
[[nodiscard]] juce::ValueTree find_dyn_param_tree(const juce::ValueTree& parent, const juce::String& type_id);

[[nodiscard]] bool has_invalid_trees(const juce::ValueTree& tree);

/// Completes the destination with the properties and children that only the source has, at every level.
/// Children are matched by type, "DYN_PARAM" children by their "type_id". An "object_id" is never shared: where
/// the destination lacks one that the source has, it gets a fresh one.
void merge_value_tree(juce::ValueTree destination, const juce::ValueTree& source);
} // namespace zelk
