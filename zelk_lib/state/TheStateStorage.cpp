#include "zelk_lib/state/TheState.h"

#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/OutsideText.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"
#include "zelk_lib/state/TreeReader.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace zelk
{
namespace
{
constexpr auto load_transaction_name = "switch sound";

juce::String quoted_setup_name(const juce::ValueTree& setup)
{
    return "'" + setup.getProperty("SetupName", "invalid").toString() + "'";
}

/// Takes the hook's node out of a loaded tree. Invalid when there is none, or nobody to receive it.
juce::ValueTree extract_node(juce::ValueTree& tree, const StateHooks::ChunkNode& hook)
{
    const auto node = tree.getChildWithName(hook.type);
    tree.removeChild(node, nullptr);
    return hook.getter ? node : juce::ValueTree();
}

/// The XML text of a chunk in the framework's XML-in-binary form: "VC2!", the text's length as a 32-bit number, the
/// text and a zero byte. The framework's own reader takes the text as it is, and malformed UTF-8 in it makes the
/// XML parser read past its end, so the text is made safe first. Empty when the chunk has no such form.
juce::String xml_text_of_chunk(const void* data, std::size_t size)
{
    constexpr std::size_t header_size = 8;
    const auto* bytes = static_cast<const char*>(data);
    if (data == nullptr || size <= header_size || std::memcmp(bytes, "VC2!", 4) != 0)
        return {};

    const auto length = static_cast<juce::int32>(juce::ByteOrder::littleEndianInt(bytes + 4));
    if (length < 1)
        return {};

    const auto* text = bytes + header_size;
    return text_from_bytes(text, text + std::min(static_cast<std::size_t>(length), size - header_size));
}

/// The framework's XML parser loops for ever on a processing instruction between an element's children and its text.
/// A chunk of ours has none but the XML declaration at its start.
bool holds_processing_instruction(const juce::String& xml)
{
    auto body = xml.trimStart();
    if (body.startsWith("<?xml"))
        body = body.fromFirstOccurrenceOf("?>", false, false);
    return body.contains("<?");
}

void hand_over_node(const juce::ValueTree& node, const StateHooks::ChunkNode& hook)
{
    auto target = hook.getter();
    for (int i = 0; i < node.getNumProperties(); ++i)
        target.setProperty(node.getPropertyName(i), node[node.getPropertyName(i)], nullptr);

    if (hook.on_received)
        hook.on_received();
}

void restore_bypass(juce::RangedAudioParameter& bypass, const juce::ValueTree& tree)
{
    const bool on = static_cast<double>(find_param_tree(tree, bypass.paramID)[StateIds::value]) >= 0.5;
    if (on != (bypass.getValue() >= 0.5f))
        bypass.setValueNotifyingHost(on ? 1.0f : 0.0f);
}
} // namespace

void TheState::store_plugin_state(juce::MemoryBlock& chunk, bool as_xml)
{
    {
        const std::scoped_lock lock(*_lock);
        _on_before_store.emit();
        _notify_listeners([](Listener& listener) { listener.on_before_save(); });
    }

    auto tree = copy_state();
    _add_host_only_nodes(tree);

    if (!as_xml)
        chunk = to_state_bytes(tree);
    else if (const auto xml = tree.createXml())
        juce::AudioProcessor::copyXmlToBinary(*xml, chunk);
    else
        log_error("can't create xml state");
}

void TheState::_add_host_only_nodes(juce::ValueTree& tree) const
{
    if (_host.bypass != nullptr && _host.bypass->getValue() >= 0.5f)
    {
        const int after_last_param = tree.indexOf(tree.getChildWithName(StateIds::PARTS));
        tree.addChild(make_param_tree(_host.bypass->paramID, 1.0f), after_last_param, nullptr);
    }

    const std::scoped_lock lock(*_lock);

    if (hooks.setup.getter)
    {
        const auto setup = hooks.setup.getter();
        tree.appendChild(setup.createCopy(), nullptr);
        log("stored the current setup " + quoted_setup_name(setup));
    }

    if (hooks.instance_values.getter)
    {
        tree.appendChild(hooks.instance_values.getter().createCopy(), nullptr);
        log("stored the current instance values'");
    }
}

bool TheState::load_plugin_state(const void* data, int size, bool as_xml, const juce::StringArray& ids_to_skip)
{
    const auto tree = _parse_state(data, static_cast<std::size_t>(std::max(size, 0)), as_xml);
    if (!tree.isValid())
        return false;

    if (_host.bypass != nullptr)
        restore_bypass(*_host.bypass, tree);

    set_plugin_state(tree, load_transaction_name, ids_to_skip, false);
    return true;
}

bool TheState::set_plugin_state_from_file(const juce::File& file, bool remember, bool as_xml,
                                          const juce::StringArray& ids_to_skip)
{
    log("load file into memory: " + file.getFullPathName());

    juce::MemoryBlock bytes;
    if (read_state_bytes(file, bytes).failed())
        return false;

    const auto tree = _parse_state(bytes.getData(), bytes.getSize(), as_xml);
    if (!tree.isValid())
        return false;

    // A preset is named after its file, whatever name it holds: a file renamed outside keeps its new name.
    tree.getChildWithName(StateIds::PARTS)
        .setProperty(StateIds::PATCH_NAME, file.getFileNameWithoutExtension(), nullptr);

    set_plugin_state(tree, load_transaction_name, ids_to_skip, false);
    set_patch_filename(file.getFullPathName(), remember);
    log("set_plugin_state_from_file finished");
    return true;
}

/// A tree that is fit to be applied, or an invalid one.
juce::ValueTree TheState::_parse_state(const void* data, std::size_t size, bool as_xml)
{
    auto tree = as_xml ? _parse_xml_state(data, size) : TreeReader::read_tree(data, size);
    if (as_xml && !tree.isValid())
        return {};

    auto parts = tree.getChildWithName(StateIds::PARTS);
    if (!parts.isValid())
    {
        log_error("can't load plugin state as the format is incorrect.");
        return {};
    }

    _receive_hook_nodes(tree);

    // The path that was stored may be one of another computer.
    parts.setProperty(StateIds::PATCH_FILENAME, juce::String(), nullptr);
    return tree;
}

juce::ValueTree TheState::_parse_xml_state(const void* data, std::size_t size)
{
    const auto text = xml_text_of_chunk(data, size);
    const auto xml = text.isNotEmpty() && !holds_processing_instruction(text) ? juce::parseXML(text) : nullptr;
    if (xml == nullptr)
    {
        log_error("can't load plugin state as it is empty");
        _host.user_message.show_warning("Can't load - invalid format!");
        return {};
    }

    const auto root_type = _param_state.state.getType().toString();
    if (!xml->hasTagName(root_type))
    {
        log_error("con't load plugin state as it has wrong type - no tag '" + root_type + "'");
        _host.user_message.show_warning("Can't load - invalid format");
        return {};
    }

    return juce::ValueTree::fromXml(*xml);
}

void TheState::_receive_hook_nodes(juce::ValueTree& tree) const
{
    const std::scoped_lock lock(*_lock);

    if (const auto setup = extract_node(tree, hooks.setup); setup.isValid())
    {
        log("Received setup " + quoted_setup_name(setup));
        hand_over_node(setup, hooks.setup);
    }

    if (const auto values = extract_node(tree, hooks.instance_values); values.isValid())
    {
        log("Received instance vals");
        hand_over_node(values, hooks.instance_values);
    }
}

bool TheState::save_state_to_file(const juce::File& file, bool remember)
{
    {
        const std::scoped_lock lock(*_lock);
        _on_before_store.emit();
    }
    _on_before_save_to_file.emit();
    _notify_listeners([](Listener& listener) { listener.on_before_save(); });

    const auto patch_name =
        FileHelper::make_legal_file_name(file.getFileNameWithoutExtension(), FileHelper::preset_fallback_name);
    if (!write_state_file(_make_preset_tree(patch_name), file))
    {
        _host.user_message.show_warning("Save failed - no permission to access the file " + file.getFullPathName());
        return false;
    }

    set_patch_name(patch_name, false);

    const auto success = "Successfully wrote current state as '" + file.getFileName() + "'";
    log(success);
    _host.user_message.show_info(success);

    set_patch_filename(file.getFullPathName(), remember);
    log("saved state");
    set_dirty(false);
    _on_saved_to_file.emit(file);
    return true;
}

juce::ValueTree TheState::_make_preset_tree(const juce::String& patch_name)
{
    auto tree = copy_state();

    // The framework's copy of a value has been through the range once more, which a skew makes inexact.
    for (const auto& child : tree)
    {
        const auto id = child[StateIds::id].toString();
        const auto* param = dynamic_cast<juce::AudioParameterFloat*>(_param_state.getParameter(id));
        if (param != nullptr && param->range.skew != 1.0f)
            set_param_value_in_tree(tree, id, param->get());
    }

    auto parts = tree.getChildWithName(StateIds::PARTS);
    if (patch_name != get_patch_name())
        parts.setProperty(StateIds::PATCH_NAME, patch_name, nullptr);

    parts.removeProperty(StateIds::PATCH_FILENAME, nullptr);
    return tree;
}
} // namespace zelk
