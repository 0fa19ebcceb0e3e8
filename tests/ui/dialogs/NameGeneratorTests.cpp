/*
 * Trains small phrase models and checks how a name comes out of them. A phrase is normalised to
 * upper-case symbols closed by the end mark '#'; training keeps its first three symbols as a start
 * and counts which symbol follows each run of three. Generation picks a start and draws followers
 * until the mark, then shortens the result and may join a second walk to it. Where a context has
 * one follower and the bias is zero, the walk can give back nothing but its source phrase, so
 * exact names can be expected. The statistical tests use fixed seeds and therefore repeat exactly.
 */
#include "zelk_lib/ui/dialogs/NameGenerator.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
NameModel trained_on(const juce::StringArray& phrases)
{
    NameModel model;
    model.train(phrases);
    return model;
}

/// How often each symbol comes out of a number of seeded draws.
std::array<int, name_alphabet_size> histogram(const NameModel::Counts& record, float bias, int draws, int64_t seed)
{
    // One generator serves all the draws, so equal seeds give equal histograms and the tolerances
    // below cannot fail now and then.
    juce::Random random { seed };
    std::array<int, name_alphabet_size> seen {};
    for (int i = 0; i < draws; ++i)
    {
        const int slot = name_symbol_index(pick_weighted(record, bias, random));
        EXPECT_GE(slot, 0);
        // EXPECT_GE records a failure but does not stop the function, so an index of -1 still has
        // to be kept away from the array.
        if (slot >= 0)
            ++seen[static_cast<std::size_t>(slot)];
    }
    return seen;
}
} // namespace

TEST(NameGenerator, PhrasesBecomeUpperCaseSymbolsWithAnEndMark)
{
    // Characters outside the alphabet vanish without leaving a blank, so "Don't" becomes DONT and
    // an accented letter is dropped, not turned into its base letter. Blanks are trimmed at the
    // ends but kept inside, even two in a row. A phrase with nothing left is the mark alone.
    const std::pair<const char*, const char*> cases[] = {
        { "Ab Cd", "AB CD#" }, { "  Rust, on 3 Wires!  ", "RUST ON 3 WIRES#" },
        { "Don't", "DONT#" },  { "A  b", "A  B#" },
        { "x!", "X#" },        { "?!", "#" },
        { "", "#" },           { "\xc3\xa9t\xc3\xa9", "T#" },
    };
    for (const auto& [phrase, normalised] : cases)
        EXPECT_EQ(normalise_name_phrase(juce::String::fromUTF8(phrase)), normalised) << phrase;

    // Unlike a single phrase, a list loses the entries that would be nothing but the mark: five go
    // in and three come out, in their old order.
    EXPECT_EQ(normalise_name_words({ "Ab", "?!", "x!", "", "Cd" }), juce::StringArray({ "AB#", "X#", "CD#" }));
}

TEST(NameGenerator, SymbolsAreNumberedInAlphabetOrder)
{
    // Letters take 0 to 25, digits 26 to 35, the blank 36 and the end mark 37. Lower case has no
    // slot, so text must be normalised before it is looked up, and a string that is not exactly
    // one symbol gives -1.
    const std::pair<const char*, int> cases[] = {
        { "A", 0 },  { "Z", 25 }, { "0", 26 }, { "9", 35 }, { " ", 36 },
        { "#", 37 }, { "a", -1 }, { "-", -1 }, { "", -1 },  { "AB", -1 },
    };
    for (const auto& [symbol, slot] : cases)
    {
        EXPECT_EQ(name_symbol_index(symbol), slot) << symbol;
        if (slot >= 0)
        {
            EXPECT_EQ(name_symbol_at(slot), symbol);
        }
    }
    EXPECT_EQ(name_alphabet_size, 38);
    EXPECT_TRUE(name_symbol_at(-1).isEmpty());
    EXPECT_TRUE(name_symbol_at(38).isEmpty());

    NameModel::Counts record;
    // Of these five, "#" and "A" count; the rest are ignored. By index, -1 and 38 lie just outside
    // the alphabet and are ignored too, while 37 is the mark again. That makes a total of 3, with
    // 2 in slot 37.
    for (const juce::String symbol : { "#", "A", "AB", "", "a" })
        record.add(symbol);
    record.add(-1);
    record.add(38);
    record.add(37);
    EXPECT_EQ(record.total, 3);
    EXPECT_EQ(record.counts[0], 1);
    EXPECT_EQ(record.counts[37], 2);
}

TEST(NameGenerator, EveryTransitionComesFromInsideOnePhrase)
{
    // "AB CD#" has six symbols, so a context of three fits in front of a follower 6 - 3 = 3 times.
    auto model = trained_on({ "Ab Cd" });
    EXPECT_EQ(model.starts, juce::StringArray({ "AB " }));

    const std::pair<const char*, const char*> transitions[] = { { "AB ", "C" }, { "B C", "D" }, { " CD", "#" } };
    // The size is checked before the loop looks anything up, so a lookup cannot influence the
    // count.
    ASSERT_EQ(model.transitions.size(), std::size(transitions));
    for (const auto& [context, next] : transitions)
    {
        const auto& record = model.transitions[context];
        EXPECT_EQ(record.total, 1) << context;
        EXPECT_EQ(record.counts[static_cast<std::size_t>(name_symbol_index(next))], 1) << context;
    }

    // Each context has a single follower, so the seed must not matter: "AB " leads to C, "B C" to
    // D and " CD" to the mark, which ends the walk and is left out of the name.
    for (int64_t seed = 0; seed < 20; ++seed)
    {
        juce::Random random { seed };
        EXPECT_EQ(generate_raw_name(model, 0.0f, random), "AB CD");
    }
}

TEST(NameGenerator, ShortPhrasesAddStartsButNoTransitions)
{
    // "x!" keeps one letter and is shorter than the order; "?!" keeps nothing and is dropped.
    auto model = trained_on({ "x!", "?!", "Xy", "Xy" });
    // "XY#" is exactly three symbols long, enough for a start but with nothing after it to count.
    // The repeated phrase gives a repeated start, so frequent openings keep their weight.
    EXPECT_EQ(model.starts, juce::StringArray({ "XY#", "XY#" }));
    EXPECT_TRUE(model.transitions.empty());

    // The start already holds the end mark, so the walk ends without looking up a context that the
    // model does not have.
    juce::Random random { 7 };
    EXPECT_EQ(generate_raw_name(model, 0.0f, random), "XY");

    // "x" normalises to two symbols, one too few for a start. With no start to pick, a walk
    // answers ERROR, and at five characters that is short enough to be doubled like any other
    // name.
    NameModel nothing;
    nothing.train({ "?!", "x" });
    EXPECT_TRUE(nothing.starts.isEmpty());
    EXPECT_EQ(generate_raw_name(nothing, 0.0f, random), "ERROR");
    EXPECT_EQ(generate_name(nothing, 0.0f, random), "ERROR ERROR");
}

TEST(NameGenerator, AShortNameGetsASecondWalk)
{
    // The limit lies between six letters, which are doubled, and seven, which stand alone. The
    // long phrase has 31 characters, one too many, so it loses XYZ; the 36 characters of the last
    // case have no blank to cut at and stay whole.
    const std::pair<const char*, const char*> cases[] = {
        { "Abcdef", "ABCDEF ABCDEF" },
        { "Abcdefg", "ABCDEFG" },
        { "Xy", "XY XY" },
        // A walk is cut at 30 characters before the names are joined.
        { "Abc Defg Hijklm Nopqrst Uvw Xyz", "ABC DEFG HIJKLM NOPQRST UVW" },
        { "Abcdefghijklmnopqrstuvwxyz0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" },
    };
    for (const auto& [phrase, name] : cases)
    {
        // Each phrase gets a model of its own, since shared contexts would let a walk cross from
        // one phrase into another.
        auto model = trained_on({ phrase });
        juce::Random random { 1 };
        EXPECT_EQ(generate_name(model, 0.0f, random), name) << phrase;
    }
}

TEST(NameGenerator, ShorteningDropsWholeTrailingWords)
{
    // The first text has 31 characters: at 30 it loses IO, and at 10 it stops at FROST ON because
    // adding THE would make 12. A first word is never cut, so FROST survives a limit of 4. A
    // leading blank counts as a place to cut, which leaves nothing of the long word behind it.
    const std::tuple<const char*, int, const char*> cases[] = {
        { "FROST ON THE SEVENTH MOON OF IO", 30, "FROST ON THE SEVENTH MOON OF" },
        { "FROST ON THE SEVENTH MOON OF", 30, "FROST ON THE SEVENTH MOON OF" },
        { "FROST ON THE SEVENTH MOON OF IO", 10, "FROST ON" },
        { "FROST ON THE SEVENTH MOON OF IO", 4, "FROST" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN", 30, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN" },
        { " ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF", 30, "" },
        { "", 0, "" },
    };
    for (const auto& [text, max, shortened] : cases)
        EXPECT_EQ(shorten_name(text, max), shortened) << text << " to " << max;
}

TEST(NameGenerator, BiasSpreadsDrawsOverTheWholeAlphabet)
{
    // 38'000 draws over 38 symbols make 1000 a symbol when all are equally likely.
    constexpr int draws = 38'000;
    const int q = name_symbol_index("Q");

    NameModel::Counts seen;
    for (int i = 0; i < 10; ++i)
        seen.add(q);

    // Without bias only what was seen comes out.
    const auto strict = histogram(seen, 0.0f, draws, 3);
    EXPECT_EQ(strict[static_cast<std::size_t>(q)], draws);

    // A bias of 0.1 gives the ten counts 10 / 13.8 of the draws, and each symbol a share of 0.1 / 13.8 besides.
    const auto biased = histogram(seen, 0.1f, draws, 3);
    // The bias is added to each of the 38 counts, so the total weight is 10 + 38 * 0.1 = 13.8 and
    // Q weighs 10.1.
    EXPECT_NEAR(biased[static_cast<std::size_t>(q)] / double { draws }, 10.1 / 13.8, 0.01);
    for (int slot = 0; slot < name_alphabet_size; ++slot)
    {
        if (slot != q)
        {
            EXPECT_NEAR(biased[static_cast<std::size_t>(slot)] / double { draws }, 0.1 / 13.8, 0.003) << slot;
        }
    }

    // A context never seen draws every symbol alike, whatever the bias.
    for (const float bias : { 0.0f, 0.1f, 5.0f })
    {
        // An empty record with no bias has a total weight of zero, so the even spread cannot come
        // from the weights alone. The margin of 120 is nearly four standard deviations of a count
        // of 1000.
        const auto uniform = histogram(NameModel::Counts {}, bias, draws, 5);
        for (int slot = 0; slot < name_alphabet_size; ++slot)
            EXPECT_NEAR(uniform[static_cast<std::size_t>(slot)], draws / double { name_alphabet_size }, 120) << slot;
    }
}

TEST(NameGenerator, TheBuiltInListGivesTidyNamesThatRepeatWithTheirSeed)
{
    const auto phrases = preset_name_suggestions();
    ASSERT_GT(phrases.size(), 3000);
    for (const auto& phrase : phrases)
    {
        const auto normalised = normalise_name_phrase(phrase);
        // The length includes the end mark, so two symbols are enough for a phrase to give a
        // start; the count of starts further down relies on this.
        EXPECT_GE(normalised.length(), 3) << phrase;
        // Blanks in a row would let a shortened name end in a blank.
        EXPECT_FALSE(normalised.contains("  ")) << phrase;
    }

    auto model = trained_on(phrases);
    EXPECT_EQ(model.starts.size(), phrases.size());

    juce::StringArray names;
    for (int64_t seed = 0; seed < 200; ++seed)
    {
        juce::Random random { seed };
        const auto name = generate_name(model, 0.0f, random);
        EXPECT_TRUE(name.containsOnly(StringUtils::NAME_CHARSET)) << name;
        EXPECT_EQ(name.trim(), name);
        // A name may pass the limit only as a single word, because shortening cuts at blanks.
        EXPECT_TRUE(name.length() <= max_generated_name_length || !name.containsChar(' ')) << name;
        EXPECT_GE(name.length(), 2) << name;
        names.add(name);

        // A fresh generator with the same seed must repeat the name; the first one has already
        // moved on.
        juce::Random again { seed };
        EXPECT_EQ(generate_name(model, 0.0f, again), name);
    }
    names.removeDuplicates(false);
    EXPECT_GT(names.size(), 150);
}
} // namespace zelk
