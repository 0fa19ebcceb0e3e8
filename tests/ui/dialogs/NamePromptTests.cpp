/*
 * Opens the name prompts as real alert windows, answers them by mouse or key and checks which text
 * reaches the caller. The fixture's callback collects confirmed names, while a safe pointer to the
 * window turns null once the window is deleted. Answers take effect through the message loop, so
 * each test pumps it before looking at either of them.
 */
#include "tests/support/Messages.h"
#include "tests/support/Mouse.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/dialogs/NamePrompt.h"

#include <gtest/gtest.h>

#include <optional>

namespace zelk
{
namespace
{
juce::TextButton& button_of(juce::AlertWindow& window, const juce::String& text)
{
    for (auto* child : window.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*>(child); button != nullptr && button->getButtonText() == text)
            return *button;
    throw std::runtime_error("no such button");
}

/// The window's own keys, which hold whatever has the focus in it.
void press_key(juce::AlertWindow& window, int key)
{
    // The call goes through the base class, where keyPressed is public; it is virtual, so the
    // window's own handling still runs.
    static_cast<juce::Component&>(window).keyPressed(juce::KeyPress(key));
}

/// A prompt that a test answers, and the names that reached the caller.
struct Prompt : testing::Test
{
    juce::AlertWindow& open(const juce::String& initial = "PAD", juce::Component* owner = nullptr)
    {
        window = show_name_alert(
            "BLOCK", "ENTER THE NAME:", initial, { 100, 50, 201, 101 },
            [this](const juce::String& name) { names.add(name); }, owner);
        // Before any typing, as on screen.
        test::pump_messages();
        return *window;
    }

    // Valid only while the prompt is open, since the pointer behind it is null afterwards.
    juce::TextEditor& field() { return *window->getTextEditor("preset_name"); }

    void type(const juce::String& text)
    {
        // The selection makes the new text replace the initial one. Inserting at the caret passes
        // the field's input filter as typing does, which setText would bypass.
        field().selectAll();
        field().insertTextAtCaret(text);
    }

    ~Prompt() override
    {
        // A test may end with its prompt still open; if it is gone already, this deletes null,
        // which does nothing. The pump then lets pending callbacks run while the names they write
        // to still exist.
        delete window.getComponent();
        test::pump_messages();
    }

    juce::Component::SafePointer<juce::AlertWindow> window;
    juce::StringArray names;
};
} // namespace

TEST_F(Prompt, OnlyOkConfirms)
{
    struct Case
    {
        const char* what;
        std::function<void(juce::AlertWindow&)> answer;
        const char* named;
    };
    // Return acts as OK and Escape as CANCEL. The last case ends the modal state with 0 and no
    // button, as when the window is closed from outside.
    const Case cases[] = {
        { "OK", [](juce::AlertWindow& w) { test::Mouse(button_of(w, "OK")).click(); }, "PAD" },
        { "Return", [](juce::AlertWindow& w) { press_key(w, juce::KeyPress::returnKey); }, "PAD" },
        { "CANCEL", [](juce::AlertWindow& w) { test::Mouse(button_of(w, "CANCEL")).click(); }, "" },
        { "Escape", [](juce::AlertWindow& w) { press_key(w, juce::KeyPress::escapeKey); }, "" },
        { "closed", [](juce::AlertWindow& w) { w.exitModalState(0); }, "" },
    };
    for (const auto& [what, answer, named] : cases)
    {
        // All the cases share one fixture, so a name left from the case before would be joined to
        // this one, and a callback that ran twice would show as "PAD,PAD".
        names.clear();
        answer(open());
        test::pump_messages();
        EXPECT_EQ(names.joinIntoString(","), named) << what;
        EXPECT_EQ(window.getComponent(), nullptr) << what << ": the window is gone";
    }
}

TEST_F(Prompt, TakesWhatANameMayHoldAndCleansIt)
{
    // Letters are raised to upper case and characters outside the name alphabet are dropped, the
    // '#' that serves the generator as its end mark among them. The 39 digits are cut to 36.
    const std::pair<const char*, const char*> cases[] = {
        { "soft pad", "SOFT PAD" },
        { "A.B", "AB" },
        { "...", "" },
        { "pad#1*", "PAD1" },
        { "123456789012345678901234567890123456789", "123456789012345678901234567890123456" },
    };
    for (const auto& [typed, named] : cases)
    {
        names.clear();
        open("PAD");
        type(typed);
        press_key(*window, juce::KeyPress::returnKey);
        test::pump_messages();
        EXPECT_EQ(names.joinIntoString(","), named) << typed;
    }
}

TEST_F(Prompt, ARenameTakesTheLettersAsTyped)
{
    juce::StringArray texts;
    // Keeping the window in the fixture lets its destructor remove the prompt if the test stops
    // early.
    window = show_text_prompt(NamePrompt::for_rename("WARM"), { 0, 0, 100, 100 }, nullptr,
                              [&](const juce::String& text) { texts.add(text); });
    test::pump_messages();
    auto& editor = *window->getTextEditor("PATCH_NAME");
    EXPECT_EQ(editor.getText(), "WARM");
    editor.selectAll();
    editor.insertTextAtCaret("Soft/Pad");
    // The slash is gone before the prompt is confirmed, so it is the field that refuses it; the
    // mixed case stays, unlike in the prompt for a new name.
    EXPECT_EQ(editor.getText(), "SoftPad");
    press_key(*window, juce::KeyPress::returnKey);
    test::pump_messages();
    EXPECT_EQ(texts.joinIntoString(","), "SoftPad");
}

TEST_F(Prompt, StandsCentredOnItsAreaAndSaysNothingOnceItsOwnerIsGone)
{
    auto owner = std::make_unique<juce::Component>();
    auto& shown = open("PAD", owner.get());
    // The area starts at (100, 50) and measures 201 by 101, so its centre in whole pixels is 100 +
    // 100 and 50 + 50.
    EXPECT_EQ(shown.getBounds().getCentre(), juce::Point<int>(200, 100));
    // The owner goes while the prompt waits for an answer: the window has to follow, and the
    // callback must not run.
    owner.reset();
    test::pump_messages();
    EXPECT_EQ(window.getComponent(), nullptr);
    EXPECT_TRUE(names.isEmpty());
}
} // namespace zelk
