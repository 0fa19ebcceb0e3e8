/*
 * Builds one kit's component tree from the records of the layout text. build finds the kit's
 * section and passes its lines in order to _build_line, which tries each as a directive, an "NL"
 * layout, a component type and finally the id of a component. The stack _parents carries the
 * nesting from line to line, so the order matters: a component goes into the layout on top.
 * apply_layout_params then serves layouts and widgets alike.
 */
#include "zelk_lib/ui/layout/LayoutBuilder.h"

#include "zelk_lib/ui/layout/LayoutReader.h"
#include "zelk_lib/ui/layout/NameSyntax.h"

#include <algorithm>

namespace zelk
{
namespace
{
// A line reads `word params...` or `word = name params...`.
constexpr int name_token = 2;
constexpr int params_after_word = 1;
constexpr int params_after_name = 3;

/// Numbers the unnamed widgets of all kits and editors.
int widget_counter = 0;

bool starts_a_kit(const LayoutRecord& record)
{
    return record.depth == 0 && record.tokens[0] == "NL";
}

juce::String describe_unknown_param(const Layoutable& target, const juce::String& kind, const juce::String& key)
{
    // Lists the names of both kinds, so that a key whose value was wrongly quoted or unquoted can
    // be spotted.
    juce::StringArray lines { "", "ERROR: unknown named (" + kind + "-)parameter: '" + key + "'" };

    for (const auto& [heading, names] : { std::pair("available string-params:", target.get_string_param_names()),
                                          std::pair("available float-params:", target.get_float_param_names()) })
    {
        lines.add(heading);
        for (const auto& name : names)
            lines.add("  " + name);
    }
    return lines.joinIntoString("\r\n");
}
} // namespace

void LayoutBuilder::build(const LayoutRecords& records)
{
    const auto names_this_kit = [this](const LayoutRecord& record) { return record.tokens[name_token] == _kit.id; };

    const auto first =
        std::ranges::find_if(records, [&](auto& line) { return starts_a_kit(line) && names_this_kit(line); });
    // Only a top-level "NL" line with another id ends the section; a repeated one with the same id
    // stays in it. Lines ahead of the section, directives included, are not read.
    const auto last =
        std::find_if(first, records.end(), [&](auto& line) { return starts_a_kit(line) && !names_this_kit(line); });

    // With no section both iterators are at the end, so after the report the loop below does
    // nothing.
    if (first == records.end())
        report_layout_error(_reader.get_instance_id(), { {}, -1 },
                            "Did not found definition of uikit with ID='" + _kit.id + "'");

    std::for_each(first, last, [this](const LayoutRecord& record) { _build_line(record); });
}

void LayoutBuilder::_build_line(const LayoutRecord& record)
{
    if (_apply_directive(record))
        return;

    // Closes the layouts that this line is no longer inside: depth 2 with four open keeps the
    // outer two. A line indented deeper than the stack leaves it unchanged and joins the innermost
    // layout.
    _parents.resize(std::min(_parents.size(), static_cast<size_t>(record.depth)));
    const auto& word = record.tokens[0];

    if (word == "NL")
        return _open_layout(_kit.get_layoutable(record.tokens[name_token]), record, params_after_name);

    if (auto [component, kind] = _reader.create(word); component != nullptr)
    {
        const bool is_layout = kind == ComponentType::Kind::layout;
        const bool is_named = record.tokens[1] == "=";
        const int first_param = is_named ? params_after_name : params_after_word;
        // The first unnamed layout of type X gets the id X_1_. Layout numbers restart with each
        // builder, while widget numbers run on across builds, so a widget's generated id depends
        // on what was built before.
        const auto id = is_named ? record.tokens[name_token]
                                 : word + "_" + juce::String(is_layout ? _layout_counter++ : widget_counter++) + "_";

        // The kit takes the component over before it is placed, so a line that cannot be placed
        // still leaves its component with the kit.
        auto* entry = &_kit.add_built(id, std::move(component));
        return is_layout ? _open_layout(entry, record, first_param) : _add_widget(entry, record, first_param);
    }

    if (is_identifier(word))
        _add_widget(_kit.get_layoutable(word), record, params_after_word);
    else
        report_layout_error(_reader.get_instance_id(), record, "Cant parse the line ");
}

bool LayoutBuilder::_apply_directive(const LayoutRecord& record)
{
    // At other depths the text is empty and matches no directive. Case is ignored.
    const auto directive = record.depth == 0 ? record.tokens[0].toUpperCase() : juce::String();

    if (directive == "FLAG_OUTER_RECT")
        DebugOutlines::flag_outer_rect = true;
    else if (directive == "FLAG_INNER_RECT")
        DebugOutlines::flag_inner_rect = true;
    else if (directive == "ASPECT_RATIO")
        _kit.aspect_ratio = record.tokens[1].getFloatValue();
    else
        return false;

    return true;
}

void LayoutBuilder::_open_layout(Layoutable* layout, const LayoutRecord& record, int first_param)
{
    // Only the section's own line stands outside every layout: another layout there could take in the kit's root.
    const bool is_root = starts_a_kit(record);

    // The null keeps the depth right: lines nested under the skipped layout find no parent and are
    // reported, instead of landing in the layout outside it.
    if (layout == nullptr || !(is_root || _can_place(*layout, record)))
        return _parents.push_back(nullptr);

    // Must precede the push, while the top of the stack is still the enclosing layout.
    if (!is_root)
        _parents.back()->add(*layout);

    _parents.push_back(layout);
    apply_layout_params(*layout, record, first_param, _reader.get_instance_id());
}

void LayoutBuilder::_add_widget(Layoutable* widget, const LayoutRecord& record, int first_param)
{
    // A widget is never pushed, so lines indented beneath it become its siblings.
    if (widget == nullptr || !_can_place(*widget, record))
        return;

    apply_layout_params(*widget, record, first_param, _reader.get_instance_id());
    _parents.back()->add(*widget);
}

bool LayoutBuilder::_can_place(const Layoutable& child, const LayoutRecord& record) const
{
    const auto* parent = _parents.empty() ? nullptr : _parents.back();

    if (parent == nullptr)
        report_layout_error(_reader.get_instance_id(), record, "There is no layout to place this line in.");
    else if (parent == &child || child.component().isParentOf(&parent->component()))
        report_layout_error(_reader.get_instance_id(), record, "A component cannot be placed inside itself.");
    else
        return true;

    return false;
}

void apply_layout_params(Layoutable& target, const LayoutRecord& record, int first_param, int log_instance_id)
{
    const auto report = [&](const juce::String& message) { report_layout_error(log_instance_id, record, message); };
    // A component may be named by more than one line, and geometry from an earlier one must not
    // linger. Its other parameters keep their values.
    target.hints = {};

    // In `word = name W = 0.5` the first triple starts at token 3: key, equals sign, value.
    for (int i = first_param; i < record.tokens.size(); i += 3)
    {
        const auto& key = record.tokens[i];
        const auto& value = record.tokens[i + 2];
        const bool is_text = value.startsWithChar('"');

        if (record.tokens[i + 1] != "=")
            report("\r\nERROR: unknown token: '" + key + "'");

        // The quotes choose the table to search, so W = "0.5" is looked up among the texts and not
        // among the numbers.
        if (auto* text = is_text ? target.find_string_param(key) : nullptr)
        {
            *text = value.removeCharacters("\"");
            // Runs after each text and once more at the end, so an override must cope with
            // repeated calls and with later parameters not yet written.
            target.on_params_applied();
        }
        else if (auto* number = is_text ? nullptr : target.find_float_param(key))
        {
            *number = value.getFloatValue();
        }
        else
        {
            report(describe_unknown_param(target, is_text ? "string" : "float", key));
        }
    }

    target.update_accessibility();
    target.on_params_applied();
}
} // namespace zelk
