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
        EXPECT_EQ(size, 0);
    }
}

TEST(Resources, EveryPictureDecodes)
{
    for (const auto& resource : get_resources())
    {
        const juce::String name { resource.name };
        EXPECT_TRUE(!name.endsWith("_png") || get_binary_image(name).isValid()) << name;
        EXPECT_TRUE(!name.endsWith("_svg") || get_binary_svg(name) != nullptr) << name;
    }
    EXPECT_TRUE(get_interface_typeface()->getName().startsWith("Exo 2"));
}

TEST(Resources, AnUnknownPictureIsLoggedAndTheHeldOneKept)
{
    CachedBinaryImage cached;
    cached.load("next_png");
    const auto held = cached.image;

    const test::LogCapture log;
    cached.load("next_png");
    cached.load("gear_png");
    EXPECT_EQ(cached.image, held);
    EXPECT_TRUE(get_binary_image("").isNull());
    EXPECT_EQ(get_binary_svg("gear_svg"), nullptr);

    EXPECT_TRUE(log.contains("Can't access binary image 'gear_png'"));
    EXPECT_TRUE(log.contains("Can't access binary svg 'gear_svg'"));
    EXPECT_EQ(log.lines().size(), 2);
}
} // namespace zelk
