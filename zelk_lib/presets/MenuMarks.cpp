/*
 * Packs two flags of a menu item into sign characters appended to its text, and unpacks them
 * again. The '%' tells that marks are present at all; the other two signs count only beside it.
 */
#include "zelk_lib/presets/MenuMarks.h"

namespace zelk
{
namespace
{

constexpr juce::juce_wchar has_marks_sign = '%';
constexpr juce::juce_wchar mark_sign = 0x00a7; // the section sign
constexpr juce::juce_wchar active_sign = '$';

/// Removes every `sign` from the text and tells whether there was one.
bool take_sign(juce::String& text, juce::juce_wchar sign)
{
    const bool found = text.containsChar(sign);
    text = text.removeCharacters(juce::String::charToString(sign));
    return found;
}

} // namespace

juce::String add_menu_marks(const juce::String& text, bool active)
{
    auto marked = text;
    marked += has_marks_sign;
    marked += mark_sign;
    if (active)
        marked += active_sign;
    return marked;
}

juce::String add_all_menu_marks(const juce::String& text)
{
    return add_menu_marks(text, true);
}

juce::String strip_menu_marks(const juce::String& text, bool& mark, bool& active)
{
    auto plain = text;
    const bool has_marks = take_sign(plain, has_marks_sign);
    // Without a '%' the other signs are ordinary text: "Cash $" comes back whole, unmarked and
    // active. "Pad%$" gives "Pad", active but unmarked.
    mark = has_marks && take_sign(plain, mark_sign);
    active = !has_marks || take_sign(plain, active_sign);
    return plain;
}

} // namespace zelk
