/*
 * Lists the choice styles and derives from a widget's face whether it shows as a switch and which
 * text colour applies.
 */
#include "zelk_lib/ui/styles/IChoiceStyle.h"

#include "zelk_lib/ui/styles/choice/ArrowChoiceStyle.h"
#include "zelk_lib/ui/styles/choice/DefaultChoiceStyle.h"
#include "zelk_lib/ui/styles/choice/Tz5ChoiceStyle.h"

namespace zelk
{
StyleTable<IChoiceStyle> IChoiceStyle::table()
{
    static constexpr StyleEntry<IChoiceStyle> styles[] = {
        style_entry<DefaultChoiceStyle>,
        style_entry<ArrowChoiceStyle>,
        style_entry<Tz5ChoiceStyle>,
    };
    return styles;
}

bool ChoiceFace::is_switch() const
{
    // `bound_value01` is tested for being present, so a value of 0 passes.
    return as_switch > 0.5f && bound_value01 && num_choices == 2;
}

juce::Colour ChoiceFace::text_colour() const
{
    const bool switched_off = is_switch() && bound_value01 <= 0.5f;
    return (switched_off ? text_off_clr : text_clr).get();
}
} // namespace zelk
