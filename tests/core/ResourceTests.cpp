/*
 * Tests the files that are built into the binary: finding them by name, decoding the pictures and
 * handling names that do not exist. The raw lookup reports a pointer and a size, and the picture
 * functions turn a name into an image or drawing. A failed picture lookup gives an empty result
 * and a line in the log, so the last test checks both.
 */
#include "tests/support/LogCapture.h"
#include "zelk_lib/core/BinaryImages.h"
#include "zelk_lib/core/Resources.h"

#include <gtest/gtest.h>

namespace zelk
{
TEST(Resources, AreFoundOnlyByTheirExactName)
{
    int size = 0;
    EXPECT_NE(get_named_resource("planet_png", size), nullptr);
    EXPECT_GT(size, 0);

    // The last one has the same hash as the real name.
    for (const auto* name : { static_cast<const char*>(nullptr), "", "planet.png", "planet_poH" })
    {
        EXPECT_EQ(get_named_resource(name, size), nullptr);
        // The size still holds the value of the successful lookup when the loop starts, so a
        // failed lookup has to reset it.
        EXPECT_EQ(size, 0);
    }
}

TEST(Resources, TheProductCarriesEveryFileThatItNames)
{
    // Names are file names with the dot turned into an underscore. Removing or renaming a file
    // shows up here by name.
    for (const auto* name : {
             "Colours_zelkclr", "CMakeLists_txt",   "Exo2Regular_ttf", "Exo2Medium_ttf",       "Exo2Bold_ttf",
             "planet_png",      "plugin_logo_png",  "vusk_logo_png",   "zelk_logo_png",        "panic_png",
             "random_png",      "sputnik_png",      "sputnik_off_png", "new_name_png",         "burger_png",
             "Save_As_png",     "prev_png",         "next_png",        "fav_on_svg",           "fav_off_svg",
             "circle_svg",      "back_svg",         "burger_menu_svg", "burger_menu_2_svg",    "flip_svg",
             "flop_svg",        "link_svg",         "lock_open_svg",   "lock_close_svg",       "next_svg",
             "plus_svg",        "power_svg",        "power2_svg",      "reverb_svg",           "search_svg",
             "tri_down_svg",    "tri_fwd_svg",      "update_svg",      "DefaultWavetable_wav", "wn_short_wav",
             "wn_short_wav2",   "name_phrases_txt",
         })
    {
        int size = 0;
        EXPECT_NE(get_named_resource(name, size), nullptr) << name;
        EXPECT_GT(size, 0) << name;
    }
}

TEST(Resources, EveryPictureDecodes)
{
    for (const auto& resource : get_resources())
    {
        const juce::String name { resource.name };
        // Each line reads as "if it has this ending, it must decode"; resources of other kinds
        // pass without being decoded.
        EXPECT_TRUE(!name.endsWith("_png") || get_binary_image(name).isValid()) << name;
        EXPECT_TRUE(!name.endsWith("_svg") || get_binary_svg(name) != nullptr) << name;
    }
    EXPECT_TRUE(get_interface_typeface()->getName().startsWith("Exo 2"));

    // Two editors draw a picture from threads of their own, so each caller gets pixels of its own.
    auto first = get_binary_image("planet_png");
    const auto second = get_binary_image("planet_png");
    // Images compare by the pixel data they share, not by their looks, so two equal pictures are
    // unequal here.
    EXPECT_NE(first, second);
    const auto centre = first.getBounds().getCentre();
    // Taken before the write, as the reference for the third load. If the loads shared pixels,
    // that one would show the contrasting colour.
    const auto colour = second.getPixelAt(centre.x, centre.y);
    first.setPixelAt(centre.x, centre.y, colour.contrasting());
    EXPECT_EQ(get_binary_image("planet_png").getPixelAt(centre.x, centre.y), colour);
}

TEST(Resources, AnUnknownPictureIsLoggedAndTheHeldOneKept)
{
    CachedBinaryImage cached;
    cached.load("next_png");
    const auto held = cached.image;

    const test::LogCapture log;
    // Loading the same name again must keep the very same image, and so must the unknown name
    // after it.
    cached.load("next_png");
    cached.load("gear_png");
    EXPECT_EQ(cached.image, held);
    EXPECT_TRUE(get_binary_image("").isNull());
    EXPECT_EQ(get_binary_svg("gear_svg"), nullptr);

    EXPECT_TRUE(log.contains("Can't access binary image 'gear_png'"));
    EXPECT_TRUE(log.contains("Can't access binary svg 'gear_svg'"));
    // Just the two unknown names are logged; the empty name and the repeated load stay silent.
    EXPECT_EQ(log.lines().size(), 2);
}
} // namespace zelk
