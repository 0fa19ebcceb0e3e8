/*
 * Checks natural_compare, which orders names by their text and by the numbers in them, and
 * SortHelper::sort, which applies such an order to files. The order isn't transitive for some
 * names, so the sort is also tried on lists where no correct order exists.
 */
#include "zelk_lib/presets/SortHelper.h"

#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <random>

namespace zelk
{
TEST(NaturalSort, StemsStayTogetherInTheOrderOfTheirNumbers)
{
    // "Pad 99999999999" is too large for a 32-bit int, and the number in "x-2147483648" is the
    // lowest one, so reading digits must cope with both ends.
    const std::pair<const char*, const char*> before[] = {
        { "Sxn", "Syn" },        { "Syn", "Syn 1" },      { "Syn", "Syn1" },      { "Syn", "Syn   1" },
        { "Syn1", "Syn2" },      { "Syn 1", "Syn 2" },    { "Syn  1", "Syn  2" }, { "Syn1", "Syn  2" },
        { "Syn 2", "Syn 11" },   { "Syn 1", "Syn(2)" },   { "Syn2", "Syn 3" },    { "Syn 2", "Syn String 1" },
        { "Arper 1", "BBBBB" },  { "Syn 100", "Syn 20" }, { "Syn 9", "Syn 10" },  { "Pad", "Pad 99999999999" },
        { "x-2147483648", "y" },
    };
    for (const auto& [first, second] : before)
    {
        EXPECT_TRUE(natural_compare(first, second)) << first << " < " << second;
        // The reverse is checked too, since a comparison that says yes both ways would pass the
        // first check alone.
        EXPECT_FALSE(natural_compare(second, first)) << second << " < " << first;
    }

    // Neither comes before the other: case and a space at the end don't count.
    const std::pair<const char*, const char*> equivalent[] = { { "Syn", "Syn " }, { "pad 1", "PAD 1 " } };
    for (const auto& [a, b] : equivalent)
        EXPECT_FALSE(natural_compare(a, b) || natural_compare(b, a)) << a << " ~ " << b;
}

TEST(NaturalSort, SortsFilesByNameAndEndsForACircularOrder)
{
    const auto folder = test::scratch_folder();
    juce::Array<juce::File> files { folder.getChildFile("Pad 10.vusk"), folder.getChildFile("pad 9.txt"),
                                    folder.getChildFile("Bass.vusk") };
    SortHelper::sort(files);
    EXPECT_EQ(files, (juce::Array<juce::File> { folder.getChildFile("Bass.vusk"), folder.getChildFile("pad 9.txt"),
                                                folder.getChildFile("Pad 10.vusk") }));

    // "Pad 1" < "Pad 10 Soft" < "Pad 2 Soft" < "Pad 1": any order will do, as long as every file stays.
    const char* names[] = { "Pad 1", "Pad 10 Soft", "Pad 2 Soft", "x-2147483648", "Pad 11 Soft", "Pad 3" };
    // A fixed seed, so a failing round comes back on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round)
    {
        juce::Array<juce::File> circle;
        for (int i = 0; i < 200; ++i)
            circle.add(folder.getChildFile(juce::String(names[random() % std::size(names)]) + ".vusk"));
        // std::sort demands a consistent order and may leave its range without one. SortHelper has
        // to end and keep its elements even so.
        auto sorted = circle;
        SortHelper::sort(sorted);

        // With 200 files drawn from six names there are many duplicates, so the size is compared
        // as well as the presence of each file.
        ASSERT_EQ(sorted.size(), circle.size());
        for (const auto& file : circle)
            EXPECT_EQ(sorted.indexOf(file) >= 0, true);
    }
}
} // namespace zelk
