#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zelk
{
/// A small window of the framework that asks for a name: a title, a message, one text field that takes at most 36
/// characters of letters, digits, blanks and "_.+-", and the buttons "OK" (Return) and "CANCEL" (Escape).
///
/// It runs asynchronously: the call returns at once, and only "OK" hands the text on. The window closes without an
/// answer when its owner, the component that asked, is deleted first. Message thread only.
struct NamePrompt
{
    /// The colour names of the window and the framework's default look-and-feel, set when the window is made.
    struct Colours
    {
        const char* window_back;
        const char* window_text;
        const char* window_outline;
        const char* button;
        const char* button_outline;
        const char* editor_outline;
        const char* editor_back;
        const char* editor_text;
        const char* editor_highlight;
    };

    static constexpr Colours name_colours { "panel_back_clr",
                                            "preset_name_alert_info",
                                            "preset_name_alert_frame",
                                            "panel_back_clr",
                                            "shade3",
                                            "acc_2",
                                            "shade1",
                                            "preset_name_alert_editor",
                                            "shade4" };
    static constexpr Colours rename_colours { "panel_back_clr", "shade6", "shade3", "panel_back_clr", "shade3",
                                              "shade9",         "shade1", "shade8", "shade4" };
    static constexpr int max_length = 36;
    static constexpr const char* allowed_characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz _0123456789.+-";

    juce::String title;
    juce::String message;
    juce::String initial;
    juce::String field_name = "preset_name";
    Colours colours = name_colours;
    /// Typed letters turn upper case.
    bool upper_case = true;

    /// The prompt for a preset's new name, which takes the letters as typed.
    [[nodiscard]] static NamePrompt for_rename(const juce::String& current_name)
    {
        return { "CHANGE PATCH NAME", "ENTER NEW NAME:", current_name, "PATCH_NAME", rename_colours, false };
    }
};

/// Shows the prompt centred on `area` (screen pixels). `on_text` gets the field's text when the user confirms.
/// Returns the window, which deletes itself when it closes.
juce::AlertWindow* show_text_prompt(const NamePrompt& prompt, juce::Rectangle<int> area, juce::Component* owner,
                                    std::function<void(const juce::String&)> on_text);

/// Asks for a name, which reaches `on_name` in upper case without "[]',." and '"', and only when something is left.
juce::AlertWindow* show_name_alert(const juce::String& title, const juce::String& message, const juce::String& initial,
                                   juce::Rectangle<int> area, std::function<void(const juce::String&)> on_name,
                                   juce::Component* owner = nullptr);

/// The text that `show_name_alert` hands on for a field's text; empty when nothing is left.
[[nodiscard]] juce::String clean_prompted_name(const juce::String& text);
} // namespace zelk
