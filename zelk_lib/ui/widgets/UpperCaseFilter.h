#pragma once

#include "zelk_lib/platform/LetterCase.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Limits what is typed or pasted into a text editor, and turns the rest to upper case.
/// Constructed from the greatest length (0: any) and the allowed characters (empty: all).
class UpperCaseFilter : public juce::TextEditor::LengthAndCharacterRestriction
{
public:
    using LengthAndCharacterRestriction::LengthAndCharacterRestriction;

    juce::String filterNewText(juce::TextEditor& editor, const juce::String& input) override
    {
        return platform::to_upper_case(LengthAndCharacterRestriction::filterNewText(editor, input));
    }
};
} // namespace zelk
