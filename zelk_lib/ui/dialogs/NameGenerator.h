#pragma once

#include "zelk_lib/core/StringUtils.h"

#include <juce_core/juce_core.h>

#include <array>
#include <map>

/// Made-up preset names: a character-level Markov chain trained on the built-in phrase list.
///
/// Phrases are upper-cased and cut down to the symbols of `StringUtils::NAME_CHARSET`, and each ends in the end symbol
/// "#". A context is the last `order` symbols; its record counts what followed it in the phrases. A walk starts from
/// the first `order` symbols of a random phrase and draws symbols until it draws the end symbol. A walk changes no
/// count (a context that it meets unseen gets an empty record, which draws as a missing one would), so one trained
/// model serves every request alike. Message thread only.
///
/// The draws come from the random generator that the caller hands in, the process-wide one by default, so that a test
/// can seed them.
namespace zelk
{
/// The number of symbols in `StringUtils::NAME_ALPHABET`: A to Z are 0 to 25, the digits 26 to 35, the blank 36 and the
/// end symbol 37.
inline constexpr int name_alphabet_size = static_cast<int>(sizeof(StringUtils::NAME_ALPHABET)) - 1;

/// The longest name that a walk or `generate_name` yields, where it can be cut at a blank.
inline constexpr int max_generated_name_length = 30;

/// A name shorter than this gets a second walk appended.
inline constexpr int min_generated_name_length = 7;

struct NameModel
{
    /// What followed one context: a count for every symbol of the alphabet, and their sum.
    struct Counts
    {
        std::array<int, name_alphabet_size> counts {};
        int total = 0;

        /// Counts one symbol, given as a one-symbol text; a text that is no symbol of the alphabet counts nothing.
        void add(const juce::String& symbol);
        /// Counts the symbol at an index of the alphabet; an index outside it counts nothing.
        void add(int slot);
    };

    /// The first `order` symbols of every phrase that has them, in list order, repeats kept.
    juce::StringArray starts;
    /// Context of `order` symbols to what followed it.
    std::map<juce::String, Counts> transitions;
    /// The context length in symbols.
    int order = 3;

    /// Trains the model on raw phrases: `normalise_name_words`, then `build_name_model`.
    void train(const juce::StringArray& phrases);
};

/// The built-in phrases, in the order of the embedded list: mixed-case English phrases and titles, repeats kept.
/// Empty when the list is not embedded, which is logged.
[[nodiscard]] juce::StringArray preset_name_suggestions();

/// One phrase as the model reads it: upper case, only the symbols of `StringUtils::NAME_CHARSET`, no blanks at either
/// end, then the end symbol. A phrase with nothing left is the end symbol alone. Inner runs of blanks stay.
[[nodiscard]] juce::String normalise_name_phrase(const juce::String& phrase);

/// Every phrase normalised, in order; those that keep nothing but the end symbol are dropped.
[[nodiscard]] juce::StringArray normalise_name_words(const juce::StringArray& phrases);

/// Adds the starts and transitions of normalised phrases to the model. A phrase shorter than the model's order adds
/// nothing; one of exactly that length adds a start and no transition.
void build_name_model(NameModel& model, const juce::StringArray& normalised_phrases);

/// The index of a one-symbol text in the alphabet, or -1.
[[nodiscard]] int name_symbol_index(const juce::String& symbol);

/// The symbol at an index of the alphabet, as a one-symbol text; empty outside it.
[[nodiscard]] juce::String name_symbol_at(int slot);

/// Draws the next symbol after a context. With the weight w = `bias` (w = 1 for a context never seen), a seen symbol
/// comes with probability total / (total + 38 w), in proportion to its count, and otherwise any symbol with equal
/// chance. So a bias of 0 draws only what followed the context; the bias is not negative.
[[nodiscard]] juce::String pick_weighted(const NameModel::Counts& record, float bias,
                                         juce::Random& random = juce::Random::getSystemRandom());

/// One walk from a random start to the end symbol, without it, shortened to `max_generated_name_length`.
/// "ERROR" when the model has no start.
[[nodiscard]] juce::String generate_raw_name(NameModel& model, float bias,
                                             juce::Random& random = juce::Random::getSystemRandom());

/// A finished name: one walk, or two joined by a blank when the first is shorter than `min_generated_name_length`,
/// shortened to `max_generated_name_length`.
[[nodiscard]] juce::String generate_name(NameModel& model, float bias,
                                         juce::Random& random = juce::Random::getSystemRandom());

/// Drops the last word while the text is longer than `max` characters and has a blank. A text without blanks stays
/// whole however long; one whose only blank leads becomes empty once it is too long.
[[nodiscard]] juce::String shorten_name(const juce::String& text, int max);
} // namespace zelk
