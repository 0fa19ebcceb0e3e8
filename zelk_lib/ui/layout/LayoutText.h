#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/// Reading a layout text: lines are joined, comments cut, macros expanded and the rest split into tokens. What the
/// tokens mean is the business of LayoutBuilder. A text holds one section for each kit:
///
///     SET LEFT h_just=-1                    a text macro; it applies above its definition too
///     DEF ROW(TXT)                          a macro with parameters, up to END
///         Label text=TXT LEFT
///     END
///     NL=plugin_ui                          the section of the kit "plugin_ui"
///     ASPECT_RATIO 1.5
///         VL=page back_clr="shade1"         four spaces a level; a layout holds the lines below it
///             ROW("A")
///             Label=version W=0.5 &&        "&&" continues a line; "#" and "//" start comments
///                   text="1.0"
///
/// A value in quotes is a text (colour names among them), any other a number.
namespace zelk
{
/// One logical line of a layout text.
struct LayoutRecord
{
    juce::String text; ///< with its indentation
    int line = 0;      ///< counted from 1; of joined lines the last

    int depth = 0;               ///< the indentation, in steps of four
    juce::StringArray tokens {}; ///< `key=value` is three of them; a quoted text is one, and keeps its quotes
};

using LayoutRecords = std::vector<LayoutRecord>;

/// All four steps below, in their order.
[[nodiscard]] LayoutRecords read_layout_records(juce::InputStream& stream);

/// Joins the lines that "&&" continues, cuts comments and drops blank lines.
[[nodiscard]] LayoutRecords read_layout_lines(juce::InputStream& stream);

/// Expands and removes the text macros, `SET NAME text`. They apply above their definition too.
[[nodiscard]] LayoutRecords apply_set_macros(const LayoutRecords& records);

/// Expands and removes the macros with parameters, `DEF NAME(A, B)` ... `END`.
[[nodiscard]] LayoutRecords apply_def_macros(const LayoutRecords& records);

/// Fills `depth` and `tokens`. A faulty indentation is logged and rounded down.
void tokenise_layout_line(LayoutRecord& record);

/// Logs where `record` stands and what it says, then each line of `message`.
void report_layout_error(int log_instance_id, const LayoutRecord& record, const juce::String& message);
} // namespace zelk
