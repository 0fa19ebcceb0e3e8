/*
 * Builds, searches and completes state nodes with free functions that keep nothing between calls.
 * Nodes are passed as `juce::ValueTree` handles, so a function that takes one by value or const
 * reference still changes the caller's node. The lookups share `find_child`, and
 * `merge_value_tree` pairs children through `are_counterparts` and calls itself for the levels
 * below.
 */
#include "zelk_lib/state/StateTree.h"

#include "zelk_lib/state/StateIds.h"

#include <algorithm>

namespace zelk
{
namespace
{
// Looks at direct children only. A missing property reads as empty text, so a search for an empty
// text also finds a child that lacks the property.
juce::ValueTree find_child(const juce::ValueTree& parent, const juce::Identifier& type,
                           const juce::Identifier& property, const juce::String& text)
{
    for (const auto& child : parent)
        if (child.hasType(type) && child[property].toString() == text)
            return child;

    return {};
}

bool are_counterparts(const juce::ValueTree& a, const juce::ValueTree& b)
{
    return a.hasType(b.getType()) && (!a.hasType(StateIds::DYN_PARAM) || a[StateIds::type_id] == b[StateIds::type_id]);
}
} // namespace

juce::ValueTree create_tree_with_object_id(const juce::Identifier& type)
{
    return { type, { { StateIds::object_id, juce::Uuid().toString() } } };
}

juce::String get_object_id(const juce::ValueTree& tree)
{
    return tree[StateIds::object_id].toString();
}

juce::String get_text_or_invalid(const juce::ValueTree& tree, const juce::Identifier& property)
{
    // A property that is present but empty comes back empty, not as "INVALID".
    return tree.getProperty(property, StateIds::INVALID.toString()).toString();
}

std::vector<juce::ValueTree> get_children(const juce::ValueTree& tree)
{
    std::vector<juce::ValueTree> children;
    for (const auto& child : tree)
        children.push_back(child);

    return children;
}

juce::StringArray collect_type_ids(const juce::ValueTree& tree)
{
    // The search does not go below a "DYN_PARAM" node. One without a "type_id" adds an empty text.
    if (tree.hasType(StateIds::DYN_PARAM))
        return juce::StringArray(tree[StateIds::type_id].toString());

    juce::StringArray type_ids;
    for (const auto& child : tree)
        type_ids.addArray(collect_type_ids(child));

    return type_ids;
}

juce::ValueTree make_param_tree(const juce::String& id, float value)
{
    // A float widens to double exactly: 0.1f is stored as about 0.1000000015 and converts back to
    // the same float.
    return { StateIds::PARAM, { { StateIds::id, id }, { StateIds::value, static_cast<double>(value) } } };
}

std::pair<juce::String, juce::var> read_param_id_value(const juce::ValueTree& param_tree)
{
    return { param_tree[StateIds::id].toString(), param_tree[StateIds::value] };
}

juce::ValueTree find_param_tree(const juce::ValueTree& root, const juce::String& id)
{
    return find_child(root, StateIds::PARAM, StateIds::id, id);
}

void set_param_value_in_tree(const juce::ValueTree& root, const juce::String& id, float value)
{
    if (auto param_tree = find_param_tree(root, id); param_tree.isValid())
        param_tree.setProperty(StateIds::value, static_cast<double>(value), nullptr);
}

juce::ValueTree create_dyn_param_tree(const juce::String& type_id)
{
    return create_tree_with_object_id(StateIds::DYN_PARAM).setProperty(StateIds::type_id, type_id, nullptr);
}

void make_dyn_param_tree(juce::ValueTree parent, const juce::String& type_id)
{
    parent.appendChild(create_dyn_param_tree(type_id), nullptr);
}

juce::ValueTree find_dyn_param_tree(const juce::ValueTree& parent, const juce::String& type_id)
{
    return find_child(parent, StateIds::DYN_PARAM, StateIds::type_id, type_id);
}

bool has_invalid_trees(const juce::ValueTree& tree)
{
    for (const auto& child : tree)
        if (has_invalid_trees(child))
            return true;

    return !tree.isValid();
}

void merge_value_tree(juce::ValueTree destination, const juce::ValueTree& source)
{
    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        // A property that the destination already has keeps its value, even where the source
        // differs.
        const auto name = source.getPropertyName(i);
        if (!destination.hasProperty(name))
            destination.setProperty(
                name, name == StateIds::object_id ? juce::var(juce::Uuid().toString()) : source[name], nullptr);
    }

    // Each child stands for one child of the source at most, so that several of one type are all completed.
    auto unmatched = get_children(destination);

    for (const auto& source_child : source)
    {
        const auto match =
            std::ranges::find_if(unmatched, [&](const auto& child) { return are_counterparts(child, source_child); });
        if (match != unmatched.end())
        {
            merge_value_tree(*match, source_child);
            // A matched child is used up. With one child of a type here and two in the source, the
            // first source child completes it and the second is appended.
            unmatched.erase(match);
        }
        else
        {
            // Merging into an empty node, rather than copying the source child, gives it and its
            // descendants fresh object ids. It is appended when complete, so listeners hear of one
            // whole child; it goes to the end, whatever its place in the source.
            const juce::ValueTree child(source_child.getType());
            merge_value_tree(child, source_child);
            destination.appendChild(child, nullptr);
        }
    }
}
} // namespace zelk
