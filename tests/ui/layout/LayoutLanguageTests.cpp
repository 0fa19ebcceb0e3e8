/*
 * Checks the layout language from raw text to finished components. The first tests read text into
 * records of line, depth and tokens, with comments cut, lines joined and macros expanded, and
 * compare them in a compact printed form. The later ones let an editor or a LayoutReader build
 * components from such text and look at the tree, the parameters and the log. A LogCapture is
 * created before the step whose messages matter, because errors in the text are reported there
 * while reading goes on. Knob serves as a widget whose parameters depend on its style.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"
#include "zelk_lib/ui/layout/LayoutReader.h"
#include "zelk_lib/ui/layout/LinearLayout.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
LayoutRecords read(const char* text)
{
    // The stream reads the caller's memory without copying it (false), which is enough because
    // reading ends before this function returns.
    juce::MemoryInputStream stream(text, std::strlen(text), false);
    return read_layout_records(stream);
}

/// Each record as "line/depth token|token".
juce::String describe(const LayoutRecords& records)
{
    juce::StringArray lines;
    for (const auto& record : records)
        lines.add(juce::String(record.line) + "/" + juce::String(record.depth) + " "
                  + record.tokens.joinIntoString("|"));
    return lines.joinIntoString("; ");
}

/// The tree below a component as "name(child child)".
juce::String describe(const juce::Component& component)
{
    juce::StringArray children;
    for (const auto* child : component.getChildren())
        children.add(describe(*child));
    return component.getName() + (children.isEmpty() ? "" : "(" + children.joinIntoString(" ") + ")");
}

/// A widget that gains the parameter "size" with the style "round".
struct Knob : juce::Component, Layoutable
{
    // The parameter is bound to the member, so setting "style" from the text writes straight into
    // style.
    explicit Knob(EditorContext& editor) : Layoutable(editor, *this) { add_string_param("style", style); }

    void on_params_applied() override
    {
        // Clearing first makes this repeatable: a change away from "round" takes "size" back, and
        // staying "round" does not register it twice. It also means that a line must give the
        // style before the size.
        auto& params = reset_style_params();
        if (style == "round")
            params.add_float_param("size", size);
    }

    juce::String style;
    float size = 0.0f;
};

constexpr ComponentType knob_type[] = { { "Knob", ComponentType::Kind::widget, create_component<Knob> } };
} // namespace

TEST(LayoutText, BecomesTokens)
{
    // Four blanks or four tabs make one level, so eight tabs give depth 2. Joined lines carry the
    // number of the last one, which is why "a=1 &&" followed by b=2 is record 2. Joining comes
    // before comments are cut: in "a=1 // note &&" the next line becomes part of the comment and
    // b=2 is lost. A comment sign counts even inside quotes, so "#1" leaves a lone quote, and a
    // quote that is not closed runs to the end of its line.
    const std::pair<const char*, const char*> cases[] = {
        { "", "" },
        { "# one\n  \n// two", "" },
        { "a = \"x y\"  b=1 c= 2 d =-3", "1/0 a|=|\"x y\"|b|=|1|c|=|2|d|=|-3" },
        { "A\r\n    B\r\t\t\t\t\t\t\t\tC", "1/0 A; 2/1 B; 3/2 C" },
        { "a=1 &&\n    b=2\nc", "2/0 a|=|1|b|=|2; 3/0 c" },
        { "x=\"A & B\" &&\ny=1", "2/0 x|=|\"A  B\"|y|=|1" },
        { "a=1 // note &&\nb=2", "2/0 a|=|1" },
        { "a &&", "2/0 a" },
        { "text=\"#1\"", "1/0 text|=|\"" },
        { "text=\"never closed W=1", "1/0 text|=|\"never closed W=1" },
        { "a=\"x\xff\xc3\" b=1\n\xe2\x82", "1/0 a|=|\"x??\"|b|=|1; 2/0 ??" }, // no UTF-8: its ASCII stays
        // Text macros
        { "Label LEFT\nSET LEFT h=-1", "1/0 Label|h|=|-1" },
        { "SET A x\nA\nSET A y", "2/0 y" },
        { "SET IN a=1\nSET OUT IN b=2\nOUT", "3/0 a|=|1|b|=|2" },
        { "SET BTN b\nACTION_BTN W=1\nBTN ACTION_BTN\nk=BTN", "2/0 ACTION_BTN|W|=|1; 3/0 b|ACTION_b; 4/0 k|=|b" },
        { "SET A A A\nSET \nA", "3/0 A|A" },
        // Macros with parameters
        { "        ROW(\"X, Y\", 2) W=2\nDEF ROW(TXT, N, MORE)\n    L t=TXT n=N MORE\nEND",
          "3/3 L|t|=|\"X, Y\"|n|=|2" },
        { "DEF A(X)\na=X\nEND\nDEF B(Y)\nA(Y)\n    b\nENDING\nB(1) A(2)\nB (3)", "2/0 a|=|2; 2/0 a|=|3; 6/1 b" },
        { "DEF A()\nA()\nEND\nA()", "2/0 A()" },
        { "x\nDEF (\ny", "1/0 x" },
    };

    // Some rules for macros in these cases: a definition also serves lines above it, and the last
    // one of a name wins. A line that holds BTN as a whole word has it replaced inside ACTION_BTN
    // too, while a line with ACTION_BTN alone stays as it is. A macro that names itself is
    // expanded once. For ROW, the call's depth 2 and the body's 1 add up to 3, the comma in quotes
    // does not split the argument, the missing MORE becomes empty and the W=2 after the call is
    // dropped.
    const LogCapture log;
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(describe(read(text)), juce::String(tokens)) << text;
    EXPECT_FALSE(log.has_errors());
}

TEST(LayoutText, BadIndentationIsReportedAndRoundedDown)
{
    const LogCapture log;
    EXPECT_EQ(describe(read("\n      VL    H=1")), "2/1 VL|H|=|1");
    // ASSERT rather than EXPECT, since the next lines index into the list.
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_TRUE(log.lines()[0].endsWith("(-) ERROR: while parsing dynamic layout <line 2>:"));
    EXPECT_TRUE(log.lines()[1].endsWith(">>> 'VL H=1'"));
}

TEST(LayoutText, MacrosThatDoubleEachOtherAreCutShort)
{
    // "%" stands for the name of the macro and "@" for that of the one before.
    for (const juce::String definition : { "SET % @ @", "DEF %()\n@()\n@()\nEND", "DEF %(X)\n@(X X)\nEND" })
    {
        juce::String text = "SET M0_ VL\nDEF VL(Y)\nY\nEND\n";
        // Each macro holds the one before it twice, so fully expanded the fortieth would hold 2^40
        // copies. The underscore after the number keeps M1_ from being found inside M10_.
        for (int i = 1; i <= 40; ++i)
            text << definition.replace("%", "M" + juce::String(i) + "_").replace("@", "M" + juce::String(i - 1) + "_")
                 << "\n";

        const LogCapture log;
        // The text consists of definitions alone, so the limit has to work while they are read,
        // without a line that uses them.
        EXPECT_TRUE(read(text.toRawUTF8()).empty());
        EXPECT_TRUE(log.contains("The macros in this line expand to too much text.")) << definition;
    }
}

TEST(LayoutText, MangledTextsAreReportedOrSkippedButNeverBreakTheBuild)
{
    const juce::String layout = R"(SET KNOB Knob style="round"
DEF ROW(SIZE, N)
    HL H=N
        KNOB size=SIZE tooltip="row" &&
             W=1
END
NL=root
aspect_ratio 1.5
    VL=box separator_line_size=1
        ROW(0.5, 2)
        KNOB=knob A=0.1  // a comment
    FPL back_clr="shade4"
        VFDL=drop text="DROP"
            NL=box
NL=other
    VL
)";
    const juce::String colours = "a = #102030\nb = a // note\nc = #10203040\nhcm_a = b\n";
    // The tokens are split at "|" with no quote characters (the last argument), as the quote is
    // itself one of the things to insert.
    const auto inserts =
        juce::StringArray::fromTokens("\"|=| |  |&&|(|)|#|//|\n|\t|SET |DEF |END|NL=|NL=root|KNOB|ROW(1)"
                                      "| W=1e39| H=-3| frac_of_plugin_h=2| separator_line_size=90",
                                      "|", "");

    // The generator is passed by reference, so its sequence runs on from call to call and the
    // rounds differ.
    const auto mangle = [&](juce::String text, juce::Random& random, int edits)
    {
        for (int edit = 0; edit < edits; ++edit)
        {
            // Adding 1 allows an insertion at the very end and keeps nextInt's range above zero
            // when earlier edits have left the text empty.
            const int at = random.nextInt(text.length() + 1);
            if (random.nextBool())
                text = text.replaceSection(at, 1 + random.nextInt(4), {});
            else
                text = text.replaceSection(at, 0, inserts[random.nextInt(inserts.size())]);
        }
        return text;
    };

    // The fixed seed makes a failing round repeatable.
    juce::Random random(17);
    const LogCapture log;
    for (int round = 0; round < 400; ++round)
    {
        // A new editor for each round keeps one mangled text from affecting the next.
        TestEditor editor;
        editor.build_section(mangle(layout, random, 1 + round % 6), knob_type);
        // Inserted pieces such as "NL=root" can ask for the root to be placed below itself, which
        // must be refused.
        EXPECT_EQ(editor.root.getParentComponent(), nullptr);

        const auto colour_text = mangle(colours, random, 1 + round % 3);
        juce::MemoryInputStream stream(colour_text.toRawUTF8(), colour_text.getNumBytesAsUTF8(), false);
        // Nothing is compared here: parsing only has to come to an end, whatever the text has
        // become.
        ColourRegistry(ColourRegistry::Dialect::hash_rgba).parse(stream);
    }
    // Without this the test would also pass if the edits had no effect at all.
    EXPECT_TRUE(log.has_errors()) << "the mangling was noticed";
}

TEST(LayoutBuilder, BuildsItsOwnSectionByIndentation)
{
    const LogCapture log;
    TestEditor editor;
    // Components added by hand are permanent: text can place them by name, and they outlast the
    // next build, whereas those made from text go with it.
    editor.kit.add("frame", std::make_unique<V_Layout>(editor));
    auto& fixed = editor.kit.add("fixed", std::make_unique<Knob>(editor));
    auto& taken = editor.kit.add("taken", std::make_unique<Knob>(editor));
    fixed.hints.W = 3.0f;

    editor.build_section(R"(
NL=before
    VL=wrong
NL=root H=2
aspect_ratio 0.75
flag_inner_rect
    NL=frame
        HL
            Knob=knob style="round" size=0.5 tooltip="a"b"c"
            fixed H=4
        SVL
    Knob=taken T=0.25
NL=after
    VL=wrong
)",
                         knob_type);

    EXPECT_FALSE(log.has_errors()) << log.text();
    // Components without a name get their type and a running number, here 1 for the HL and 2 for
    // the SVL. The layouts named "wrong" are absent because they belong to the sections before and
    // after root's.
    EXPECT_EQ(describe(editor.root), "root(frame(HL_1_(knob fixed) SVL_2_) taken)");
    EXPECT_EQ(editor.kit.aspect_ratio, 0.75f);
    EXPECT_TRUE(DebugOutlines::flag_inner_rect);
    EXPECT_EQ(editor.root.hints.H, 2.0f);
    EXPECT_EQ(editor.get<Knob>("knob").size, 0.5f);
    EXPECT_EQ(editor.get<Knob>("knob").getDescription(), "abc");
    EXPECT_EQ(fixed.hints.W, 1.0f) << "a line sets the geometry from scratch";
    EXPECT_EQ(taken.hints.T, 0.25f) << "a permanent entry stands in for the line's own";

    // The second build clears what the first one made, so knob is gone, while fixed survives
    // without a parent. Debug flags are cleared too; being static, they would otherwise carry over
    // to other editors.
    editor.build("Knob", knob_type);
    EXPECT_FALSE(DebugOutlines::flag_inner_rect);
    EXPECT_EQ(editor.kit.get("knob"), nullptr);
    EXPECT_EQ(editor.kit.get("fixed"), &fixed);
    EXPECT_EQ(fixed.getParentComponent(), nullptr);
    EXPECT_TRUE(editor.root.getChildren().getLast()->getName().matchesWildcard("Knob_*_", false));
}

TEST(LayoutBuilder, ReportsAFaultyLineAndGoesOn)
{
    // Parameters are applied from left to right: size=1 before style="round" is unknown, and so is
    // size=1 after the style has changed to "flat". Quotes decide the kind, so W="2" is looked up
    // among the strings and an unquoted tooltip among the floats. The cycle cases differ in
    // length: root directly in itself, and last inside a child of last.
    const std::pair<const char*, const char*> cases[] = {
        { "    Kn?b", "Cant parse the line " },
        { "    nobody W=1", "uikit nobody failed" },
        { "    NL=nobody\n        Knob=orphan", "There is no layout to place this line in." },
        { "Knob=orphan\nNL=root", "There is no layout to place this line in." },
        { "    NL=root", "A component cannot be placed inside itself." },
        { "VL=outside\n    NL=root\nNL=root", "There is no layout to place this line in." },
        { "    VL=last\n        VL\n            NL=last", "A component cannot be placed inside itself." },
        { "    VL=last STRAY", "ERROR: unknown token: 'STRAY'" },
        { "    VL=last W=\"2\"", "ERROR: unknown named (string-)parameter: 'W'" },
        { "    VL=last tooltip=hello", "ERROR: unknown named (float-)parameter: 'tooltip'" },
        { "    Knob=last size=1 style=\"round\"", "ERROR: unknown named (float-)parameter: 'size'" },
        { "    Knob=last style=\"round\" style=\"flat\" size=1", "ERROR: unknown named (float-)parameter: 'size'" },
    };
    for (const auto& [lines, error] : cases)
    {
        const LogCapture log;
        TestEditor editor;
        // The good last line follows each faulty one; its H=7 and the single child of root show
        // that building went on and left nothing stray.
        editor.build_section("NL=root\n" + juce::String(lines) + "\n    VL=last H=7", knob_type);

        EXPECT_TRUE(log.contains(error)) << lines << log.text();
        EXPECT_EQ(editor.root.getNumChildComponents(), 1) << lines;
        EXPECT_EQ(editor.root.getParentComponent(), nullptr) << lines;
        EXPECT_EQ(editor.get("last").hints.H, 7.0f) << lines;
    }
}

TEST(LayoutBuilder, AnUnknownParameterIsReportedWithTheKnownOnes)
{
    TestEditor editor;
    const LogCapture log;
    editor.build("Knob   style=\"round\" sise=1", knob_type);

    juce::String report;
    // Drops whatever precedes the message, so the comparison does not depend on it. A line without
    // "(1) " becomes empty and adds just a "|".
    for (const auto& line : log.lines())
        report += line.fromFirstOccurrenceOf("(1) ", false, false) + "|";

    EXPECT_TRUE(report.startsWith("ERROR: while parsing dynamic layout <line 2>:|>>> 'Knob style=\"round\" sise=1'||"
                                  "ERROR: unknown named (float-)parameter: 'sise'|available string-params:|  desc|"))
        << report;
    EXPECT_TRUE(report.contains("|available float-params:|  A|  B|  frac_of_plugin_h|")) << report;
    // The names are sorted without regard to case, which puts size before T. That size is listed
    // shows that the style's parameters are included.
    EXPECT_TRUE(report.contains("|  sharp_right|  size|  T|")) << report;
}

TEST(LayoutReader, ListsItsKitsWhileTheyLiveAndUsesTheFirstFactoryOfAName)
{
    TestEditor editor;
    LayoutReader reader(editor, {}, 1);
    reader.add_widget_factory("Burger", [&] { return std::make_unique<Knob>(editor); });
    // The second factory of the name makes another type, so the type of "menu" tells which of the
    // two was used.
    reader.add_widget_factory("Burger", [&] { return std::make_unique<V_Layout>(editor); });

    const std::string_view text = "NL=root\n    Burger=menu";
    juce::MemoryInputStream stream(text.data(), text.size(), false);
    reader.read_layout(stream);
    reader.add(editor.kit);

    // The lookups differ: get returns null silently for an unknown ID, while get_as and
    // get_text_label also log when the component has the wrong type.
    const LogCapture log;
    EXPECT_NE(editor.kit.get_as<Knob>("menu"), nullptr);
    EXPECT_EQ(editor.kit.get("nobody"), nullptr);
    EXPECT_FALSE(log.has_errors());
    EXPECT_EQ(editor.kit.get_as<V_Layout>("menu"), nullptr);
    EXPECT_TRUE(log.contains("uikit menu failed"));

    TextLabel label(editor);
    editor.kit.add("version", label);
    EXPECT_EQ(editor.kit.get_text_label("version"), &label);
    EXPECT_EQ(editor.kit.get_text_label("menu"), nullptr);
    EXPECT_EQ(log.count("uikit menu failed"), 2);

    {
        // No section of the text has this name, so adding the kit logs an error without a real
        // line number (-1), but the kit is listed all the same. When it goes out of scope it
        // leaves the list by itself.
        UiKit dialog("Dialog");
        reader.add(dialog);
        EXPECT_EQ(reader.get_kits(), (std::vector { &editor.kit, &dialog }));
        EXPECT_TRUE(log.contains("<line -1>:"));
        EXPECT_TRUE(log.contains("Did not found definition of uikit with ID='Dialog'"));
    }
    EXPECT_EQ(reader.get_kits(), std::vector { &editor.kit });
}
} // namespace zelk::test
