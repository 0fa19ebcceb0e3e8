/*
 * Builds the parameter descriptions in a local array, then adds them to the caller's table in
 * array order.
 */
#include "plugin/ProductParams.h"

#include "zelk_lib/params/ParamBuilder.h"

namespace zelk
{
void define_product_params(ParamTable& table)
{
    // Ids and shown names can differ: "size" appears as SPACE. The colour's default is given on a
    // 0..1 scale, so 1.0 means 21000, where Dials::color_hz also starts.
    const ParamBuilder params[] = {
        ParamBuilder(ParamIds::wet, "Wet", "Wet").help("The amount of the VUSK effect.").default01(0.5f),
        ParamBuilder(ParamIds::glitt, "GLITT", "Glitter").help("Adds granular glitter."),
        ParamBuilder(ParamIds::calm, "CALM", "Calm").help("Calms the glitter."),
        ParamBuilder(ParamIds::shine, "SHINE", "Shine").help("Adds shine to the glitter."),
        ParamBuilder(ParamIds::clouds, "CLOUDS", "Clouds").help("The amount of clouds reverb."),
        ParamBuilder(ParamIds::size, "SPACE", "Space").help("The size of the clouds reverb."),
        ParamBuilder(ParamIds::color, "COLOR", "Color")
            .help("The color of VUSK")
            .range(2000.0f, 21000.0f)
            .skew_centre(7000.0f)
            .default01(1.0f),
    };

    for (const auto& param : params)
        param.add(table);
}
} // namespace zelk
