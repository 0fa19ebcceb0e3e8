/*
 * Lists the modulation value styles in a static array, which outlives the call, so a table that
 * refers to it stays valid.
 */
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"

#include "zelk_lib/ui/styles/mod_src_value/DefaultModSrcValueStyle.h"
#include "zelk_lib/ui/styles/mod_src_value/DiodeModSrcValueStyle.h"

namespace zelk
{
StyleTable<IModSrcValueStyle> IModSrcValueStyle::table()
{
    static constexpr StyleEntry<IModSrcValueStyle> styles[] = {
        style_entry<DefaultModSrcValueStyle>,
        style_entry<DiodeModSrcValueStyle>,
    };
    return styles;
}
} // namespace zelk
