/*
 * Turns a stream of layout text into records with a depth and tokens. Each step takes the whole
 * list of the step before and returns or completes it, with no state kept between calls, and a
 * record carries its line number along so that an error can still name its place. Macros work on
 * plain text, which is why the split into tokens comes last. Errors are logged and do not stop the
 * reading.
 */
#include "zelk_lib/ui/layout/LayoutText.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/OutsideText.h"
#include "zelk_lib/core/TheLog.h"

#include <algorithm>

namespace zelk
{
namespace
{
constexpr int indent_width = 4;

// Macros that use each other can double a text with every line. A real one stays far below these.
constexpr int max_line_length = 10'000;
constexpr size_t max_line_count = 10'000;

juce::String before(const juce::String& text, juce::StringRef mark)
{
    return text.upToFirstOccurrenceOf(mark, false, false);
}

// Empty when the mark is absent, whereas before() then returns the whole text: `DEF ROW` without
// brackets thus has a name and no parameters.
juce::String after(const juce::String& text, juce::StringRef mark)
{
    return text.fromFirstOccurrenceOf(mark, false, false);
}

bool begins_with(const LayoutRecord& record, juce::StringRef keyword)
{
    return record.text.trimStart().startsWith(keyword);
}

int indentation_of(const juce::String& text)
{
    return text.length() - text.trimStart().length();
}

juce::StringArray words_of(const juce::String& text)
{
    auto words = juce::StringArray::fromTokens(text, " \t\r\n", "\"");
    words.removeEmptyStrings();
    return words;
}

/// False, with the text unchanged, when it would grow too long.
bool replace_within_limit(juce::String& text, const juce::String& name, const juce::String& value)
{
    // Works out the final length first, so an oversized text is never built: 9,990 characters with
    // two matches of a 3-letter name and a 10-letter value would make 10,004.
    std::int64_t length = text.length();
    for (int at = text.indexOf(name); at >= 0; at = text.indexOf(at + name.length(), name))
        length += value.length() - name.length();

    if (length > max_line_length)
        return false;

    text = text.replace(name, value);
    return true;
}

void report_overgrown(const LayoutRecord& record)
{
    report_layout_error(TheLog::static_instance, record, "The macros in this line expand to too much text.");
}

struct SetMacro
{
    juce::String name, value;

    [[nodiscard]] bool is_used_by(const juce::String& text) const
    {
        if (name.isEmpty() || !text.contains(name))
            return false;

        // A whole word, or next to an equals sign. This only decides whether the macro applies;
        // the replacement then covers each occurrence in the text.
        return (" " + text.trim() + " ").contains(" " + name + " ") || text.contains("=" + name)
               || text.contains(name + "=");
    }
};

/// Expands `text`, which is `record` or a part of it. Each macro is tried once, so one that contains itself cannot
/// recur.
juce::String expand(juce::String text, const std::vector<SetMacro>& macros, const LayoutRecord& record)
{
    // List order matters: with `SET A B` before `SET B 1`, `x=A` becomes `x=B` and then `x=1`.
    for (const auto& macro : macros)
    {
        if (macro.is_used_by(text) && !replace_within_limit(text, macro.name, macro.value))
        {
            report_overgrown(record);
            break;
        }
    }
    return text;
}

void define(std::vector<SetMacro>& macros, const LayoutRecord& record)
{
    const auto definition = after(record.text, "SET ");
    const auto name = words_of(definition)[0];
    // Expanded before the old entry is erased, so a redefinition can build on the former value:
    // after `SET A 1`, `SET A A B` gives `1 B`.
    const auto value = expand(after(definition, name).trim(), macros, record);

    std::erase_if(macros, [&](const SetMacro& macro) { return macro.name == name; });
    macros.push_back({ name, value });
}

struct DefMacro
{
    explicit DefMacro(const juce::String& signature)
        : name(before(signature, "(").trim()),
          params(words_of(before(after(signature, "("), ")").replaceCharacter(',', ' ')))
    {
    }

    [[nodiscard]] bool is_called_by(const juce::String& text) const
    {
        return name.isNotEmpty() && after(text, name).trimStart().startsWithChar('(');
    }

    /// False when the output or a line of it would grow too long.
    bool append_body(const juce::String& call, LayoutRecords& output) const
    {
        if (output.size() + body.size() > max_line_count)
            return false;

        // Up to the last bracket, and with commas in quotes left alone, so `ROW("A (1, 2)", 5)`
        // has the two arguments `"A (1, 2)"` and `5`.
        const auto list = after(after(call, name), "(").upToLastOccurrenceOf(")", false, false);
        auto arguments = juce::StringArray::fromTokens(list, ",", "\"'");
        arguments.trim();

        for (auto record : body)
        {
            // Parameters are replaced in turn, so a later one also matches inside an earlier
            // argument. A missing argument reads as an empty string, and extra ones are ignored.
            for (int i = 0; i < params.size(); ++i)
                if (!replace_within_limit(record.text, params[i], arguments[i]))
                    return false;

            // A body line is indented relative to its call: 4 spaces under a call at 8 make 12. It
            // keeps the line number that it has in the DEF block.
            record.text = juce::String::repeatedString(" ", indentation_of(call)) + record.text;
            output.push_back(std::move(record));
        }
        return true;
    }

    juce::String name;
    juce::StringArray params;
    LayoutRecords body;
};

/// The inserted lines are not scanned again, so a macro that calls itself cannot recur.
LayoutRecords expand(const LayoutRecords& records, const std::vector<DefMacro>& macros)
{
    LayoutRecords expanded;
    for (const auto& record : records)
    {
        // The first definition of a name wins here, whereas a later SET replaces an earlier one.
        const auto called = std::ranges::find_if(macros, [&](auto& macro) { return macro.is_called_by(record.text); });

        if (called == macros.end())
            expanded.push_back(record);
        else if (!called->append_body(record.text, expanded))
            report_overgrown(record);
    }
    return expanded;
}
} // namespace

LayoutRecords read_layout_records(juce::InputStream& stream)
{
    // SET goes first, so it also reaches DEF lines and bodies. Text that only a DEF expansion
    // forms is not searched for SET names again.
    auto records = apply_def_macros(apply_set_macros(read_layout_lines(stream)));
    std::ranges::for_each(records, tokenise_layout_line);
    return records;
}

LayoutRecords read_layout_lines(juce::InputStream& stream)
{
    LayoutRecords records;

    for (int line = 1; !stream.isExhausted(); ++line)
    {
        auto physical_line = read_text_line(stream);
        auto text = physical_line;

        for (; physical_line.contains("&&"); ++line)
        {
            physical_line = read_text_line(stream);
            text = (text + physical_line).removeCharacters("&");
        }

        text = before(before(text, "#"), "//");
        if (text.containsNonWhitespaceChars())
            records.push_back({ text, line });
    }
    return records;
}

LayoutRecords apply_set_macros(const LayoutRecords& records)
{
    std::vector<SetMacro> macros;
    LayoutRecords remaining;

    for (const auto& record : records)
    {
        if (begins_with(record, "SET "))
            define(macros, record);
        else
            remaining.push_back(record);
    }

    // A second pass, once the list of macros is final: the last definition of a name holds for the
    // whole text.
    for (auto& record : remaining)
        record.text = expand(record.text, macros, record);

    return remaining;
}

LayoutRecords apply_def_macros(const LayoutRecords& records)
{
    std::vector<DefMacro> macros;
    LayoutRecords remaining;

    for (auto next = records.begin(); next != records.end();)
    {
        const auto& record = *next++;
        if (!begins_with(record, "DEF "))
        {
            remaining.push_back(record);
            continue;
        }

        const auto body_end = std::find_if(next, records.end(), [](auto& line) { return begins_with(line, "END"); });

        DefMacro macro(after(record.text, "DEF "));
        // Only macros defined above are known yet, so a body can call those but neither itself nor
        // later ones.
        macro.body = expand(LayoutRecords(next, body_end), macros);
        macros.push_back(std::move(macro));

        // Without an END the body took all remaining lines, and stepping past end() would be
        // undefined.
        next = body_end == records.end() ? body_end : body_end + 1;
    }

    return expand(remaining, macros);
}

void tokenise_layout_line(LayoutRecord& record)
{
    const int indentation = indentation_of(record.text);
    if (indentation % indent_width != 0)
        report_layout_error(TheLog::static_instance, record, {});

    record.depth = indentation / indent_width;
    record.tokens.clear();

    for (const auto& word : words_of(record.text))
    {
        if (word.containsChar('='))
            record.tokens.addArray({ before(word, "="), juce::String("="), after(word, "=") });
        else
            record.tokens.add(word);
    }
    // Makes `W = 0.5` the same three tokens as `W=0.5`, because a lone `=` is split into itself
    // and two empty strings. `W=` leaves two tokens.
    record.tokens.removeEmptyStrings();
}

void report_layout_error(int log_instance_id, const LayoutRecord& record, const juce::String& message)
{
    auto text = record.text.trimStart();
    while (text.contains("  "))
        text = text.replace("  ", " ");

    const Logging logger(log_instance_id);
    logger.log("ERROR: while parsing dynamic layout <line " + juce::String(record.line) + ">:");
    logger.log(">>> '" + text + "'");

    for (const auto& line : juce::StringArray::fromLines(message))
        logger.log(line);
}
} // namespace zelk
