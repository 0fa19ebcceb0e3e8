/*
 * Opens a framework alert window with one filtered text field and reports the text later, through
 * a callback. show_name_alert fills in a prompt and wraps its callback in the clean-up;
 * show_text_prompt colours the window, adds the field and buttons, centres it and enters the modal
 * state, after which the framework deletes the window on dismissal. The window watches its owner,
 * so that an answer is dropped once the owner is gone, and its destructor hands the keyboard focus
 * back.
 */
#include "zelk_lib/ui/dialogs/NamePrompt.h"

#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/WindowFocus.h"
#include "zelk_lib/ui/layout/NamedColour.h"
#include "zelk_lib/ui/widgets/UpperCaseFilter.h"

namespace zelk
{
namespace
{
constexpr int ok_result = 1;
constexpr int cancel_result = -1;

/// Leaves the modal state, without an answer, when the owner goes first. It takes the keyboard focus while it shows,
/// and gives it back as it goes to the host's window that held it when it opened.
class PromptWindow : public juce::AlertWindow, private juce::ComponentListener
{
public:
    PromptWindow(const NamePrompt& prompt, juce::Component* owner)
        : AlertWindow(prompt.title, prompt.message, juce::MessageBoxIconType::QuestionIcon),
          _owner(owner)
    {
        if (owner != nullptr)
            owner->addComponentListener(this);
        // Read before the window enters the modal state, which takes the focus. Without an owner
        // that has a native window, the handle stays 0.
        if (auto* window = owner != nullptr ? owner->getPeer() : nullptr)
            _host_window = platform::focus_outside(window->getNativeHandle());
    }

    ~PromptWindow() override
    {
        auto* owner = _owner.getComponent();
        if (owner != nullptr)
            owner->removeComponentListener(this);
        // This body runs before the base class destructors, so the window can still have its
        // native handle here.
        auto* own_window = getPeer();
        auto* owner_window = owner != nullptr ? owner->getPeer() : nullptr;
        if (own_window != nullptr && owner_window != nullptr)
            platform::give_focus_back(_host_window, own_window->getNativeHandle(), owner_window->getNativeHandle());
    }

    // A null `_owner` alone could also mean that none was given. The callback asks this because it
    // runs some time after the click on OK, and the owner can be deleted in between.
    [[nodiscard]] bool owner_gone() const { return _had_owner && _owner == nullptr; }

private:
    void componentBeingDeleted(juce::Component& component) override
    {
        component.removeComponentListener(this);
        // 0 is neither button's result, so the callback hands nothing on.
        exitModalState(0);
    }

    juce::Component::SafePointer<juce::Component> _owner;
    // Initialised from `_owner`, which therefore has to stay declared above it.
    const bool _had_owner = _owner != nullptr;
    std::uintptr_t _host_window = 0;
};

juce::Colour named(const char* name)
{
    return NamedColour(name).get();
}

void apply_colours(juce::AlertWindow& window, const NamePrompt::Colours& colours)
{
    window.setColour(juce::AlertWindow::backgroundColourId, named(colours.window_back));
    window.setColour(juce::AlertWindow::textColourId, named(colours.window_text));
    window.setColour(juce::AlertWindow::outlineColourId, named(colours.window_outline));

    // Stays in force for every component of the process that uses the default look-and-feel.
    auto& look = juce::LookAndFeel::getDefaultLookAndFeel();
    look.setColour(juce::TextButton::buttonColourId, named(colours.button));
    look.setColour(juce::ComboBox::outlineColourId, named(colours.button_outline));
    look.setColour(juce::TextEditor::outlineColourId, named(colours.editor_outline));
    look.setColour(juce::TextEditor::backgroundColourId, named(colours.editor_back));
    look.setColour(juce::TextEditor::textColourId, named(colours.editor_text));
    look.setColour(juce::TextEditor::highlightColourId, named(colours.editor_highlight));
}
} // namespace

juce::AlertWindow* show_text_prompt(const NamePrompt& prompt, juce::Rectangle<int> area, juce::Component* owner,
                                    std::function<void(const juce::String&)> on_text)
{
    auto window = std::make_unique<PromptWindow>(prompt, owner);
    // The colours come first: a text editor gives text its colour as the text goes in, so a later
    // change would miss the initial name.
    apply_colours(*window, prompt.colours);

    window->addTextEditor(prompt.field_name, prompt.initial, {});
    if (auto* editor = window->getTextEditor(prompt.field_name))
    {
        // The `true` in either call hands the filter to the field, which then deletes it.
        if (prompt.upper_case)
            editor->setInputFilter(new UpperCaseFilter(NamePrompt::max_length, NamePrompt::allowed_characters), true);
        else
            editor->setInputFilter(new juce::TextEditor::LengthAndCharacterRestriction(NamePrompt::max_length,
                                                                                       NamePrompt::allowed_characters),
                                   true);
    }
    window->addButton("OK", ok_result, juce::KeyPress(juce::KeyPress::returnKey));
    window->addButton("CANCEL", cancel_result, juce::KeyPress(juce::KeyPress::escapeKey));
    // Centred last, as each added field or button lays the window out again.
    window->setCentrePosition(area.getX() + area.getWidth() / 2, area.getY() + area.getHeight() / 2);

    auto* shown = window.release();
    const juce::Component::SafePointer<PromptWindow> safe(shown);
    // Copied, since the callback runs after this function has returned, when `prompt` may be gone.
    const auto field_name = prompt.field_name;
    shown->enterModalState(true,
                           juce::ModalCallbackFunction::create(
                               [safe, field_name, on_text = std::move(on_text)](int result)
                               {
                                   // Closing the window, Escape and CANCEL all give up; only OK confirms.
                                   if (result != ok_result || safe == nullptr || safe->owner_gone() || !on_text)
                                       return;
                                   // The framework deletes the window only after its callbacks
                                   // have run, so the field can still be read.
                                   on_text(safe->getTextEditorContents(field_name));
                               }),
                           true);
    return shown;
}

juce::String clean_prompted_name(const juce::String& text)
{
    // The field lets a dot through, but it is taken out here: "Bass.01" becomes "BASS01".
    return platform::to_upper_case(text).removeCharacters("[]',.\"");
}

juce::AlertWindow* show_name_alert(const juce::String& title, const juce::String& message, const juce::String& initial,
                                   juce::Rectangle<int> area, std::function<void(const juce::String&)> on_name,
                                   juce::Component* owner)
{
    // Keeps the default colours and upper case, unlike for_rename. It can be a local, as nothing
    // that runs later refers to it.
    NamePrompt prompt;
    prompt.title = title;
    prompt.message = message;
    prompt.initial = initial;
    return show_text_prompt(prompt, area, owner,
                            [on_name = std::move(on_name)](const juce::String& text)
                            {
                                if (const auto name = clean_prompted_name(text); name.isNotEmpty() && on_name)
                                    on_name(name);
                            });
}
} // namespace zelk
