/*
 * Turns values into text for log lines. The tree dump walks the nodes depth first, and its helpers
 * append to one string, handing down a deeper indent for nested levels. The text of a value ends
 * its own line, so callers write only the name before it.
 */
#include "zelk_lib/core/DebugText.h"

namespace zelk
{
namespace
{
constexpr const char* line_end = "\r\n";
constexpr const char* indent_step = "  ";
constexpr int max_listed_elements = 5;

void append_var_text(const juce::var& value, juce::String& out, const juce::String& indent);

/// An aggregate is a flat array: a marker, then names and values in turn.
void append_aggregate_text(const juce::Array<juce::var>& elements, juce::String& out, const juce::String& indent)
{
    out << "Aggregate:" << line_end;
    // Element 0 is the marker, so names stand at odd indices: AGGREGATE, x, 1, y, 2 gives x = 1
    // and y = 2. A last name without a value reads a void var, as juce::Array gives a default for
    // an index out of range.
    for (int i = 1; i < elements.size(); i += 2)
    {
        out << indent << elements[i].toString() << " = ";
        append_var_text(elements[i + 1], out, indent + indent_step);
    }
}

void append_array_text(const juce::Array<juce::var>& elements, juce::String& out, const juce::String& indent)
{
    out << "Array" << line_end;
    for (int i = 0; i < std::min(elements.size(), max_listed_elements); ++i)
    {
        out << indent << "[ " << i << " ]:" << indent << indent_step;
        append_var_text(elements[i], out, indent + indent_step);
    }

    // Seven elements show the first five and then the total, 7.
    if (elements.size() > max_listed_elements)
        out << " ... (in total " << elements.size() << " elements)" << line_end;
}

void append_var_text(const juce::var& value, juce::String& out, const juce::String& indent)
{
    const auto* elements = value.getArray();

    // For an empty array getFirst gives a void var, which does not match the marker, so the plain
    // array text is used.
    if (elements != nullptr && elements->getFirst().toString() == "AGGREGATE")
        append_aggregate_text(*elements, out, indent + indent_step);
    else if (elements != nullptr)
        append_array_text(*elements, out, indent);
    else if (const auto* data = value.getBinaryData())
        out << "Binary Data: " << juce::String(data->getSize()) << " bytes" << line_end;
    else
        out << value.toString() << line_end;
}

void append_tree_text(const juce::ValueTree& tree, juce::String& out, const juce::String& indent)
{
    if (!tree.isValid())
    {
        out << indent << "<Invalid Child>" << line_end;
        return;
    }

    out << indent << tree.getType().toString() << ":" << line_end;
    const auto inner = indent + indent_step;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName(i);
        out << inner << name.toString() << " = ";
        append_var_text(tree[name], out, inner);
    }

    for (const auto& child : tree)
        append_tree_text(child, out, inner);
}
} // namespace

juce::String join_with_spaces(const juce::StringArray& texts)
{
    return texts.joinIntoString(" ");
}

juce::String join_strings(const juce::StringArray& texts)
{
    return texts.joinIntoString({});
}

juce::String to_string(const juce::String& text)
{
    return text;
}

// Without this overload a text literal would convert to bool rather than to juce::String, and
// print as true.
juce::String to_string(const char* text)
{
    return juce::String::fromUTF8(text);
}

juce::String to_string(int number)
{
    return juce::String(number);
}

juce::String to_string(float number)
{
    return juce::String(number);
}

juce::String to_string(double number)
{
    constexpr int decimal_places = 10;
    // Trailing zeros stay: 0.5 becomes 0.5000000000.
    return { number, decimal_places };
}

// Keeps a flag from being promoted to int and printed as 1 or 0.
juce::String to_string(bool flag)
{
    return flag ? "true" : "false";
}

juce::String to_string(const juce::Rectangle<int>& area)
{
    juce::String text { "Rect( " };
    text << area.getX() << ", " << area.getY() << ", " << area.getWidth() << ", " << area.getHeight() << " )";
    return text;
}

juce::String to_string(const juce::ValueTree& tree)
{
    juce::String text;
    append_tree_text(tree, text, {});
    return text;
}
} // namespace zelk
