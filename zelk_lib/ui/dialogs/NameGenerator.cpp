/*
 * Turns phrases into character statistics and walks them to make up names. Training normalises the
 * phrases, then records their opening symbols and, for each context, how often a symbol came next.
 * Generation picks an opening, looks up the latest symbols, draws the next one by weight and
 * repeats until the end symbol comes, which is why that symbol is counted like the others.
 * Training has to come first, as a walk without openings yields only "ERROR".
 */
#include "zelk_lib/ui/dialogs/NameGenerator.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Resources.h"

namespace zelk
{
namespace
{
/// The embedded phrase list: UTF-8, one phrase a line.
constexpr const char* phrase_list_resource = "name_phrases_txt";

const juce::String& end_symbol()
{
    static const juce::String symbol { StringUtils::NAME_END };
    return symbol;
}

bool ends_with_end_symbol(const juce::String& text)
{
    return text.endsWith(end_symbol());
}
} // namespace

void NameModel::Counts::add(const juce::String& symbol)
{
    add(name_symbol_index(symbol));
}

void NameModel::Counts::add(int slot)
{
    // Also catches the -1 that name_symbol_index gives for an unknown symbol, so `total` stays the
    // sum of the counts, as pick_weighted needs.
    if (slot < 0 || slot >= name_alphabet_size)
        return;
    ++counts[static_cast<std::size_t>(slot)];
    ++total;
}

void NameModel::train(const juce::StringArray& phrases)
{
    build_name_model(*this, normalise_name_words(phrases));
}

juce::StringArray preset_name_suggestions()
{
    int size = 0;
    const char* data = get_named_resource(phrase_list_resource, size);
    if (data == nullptr)
    {
        log_static_error("Can't access the phrase list '" + juce::String { phrase_list_resource } + "'");
        return {};
    }

    juce::StringArray phrases;
    phrases.addLines(juce::String::fromUTF8(data, size));
    phrases.removeEmptyStrings();
    return phrases;
}

juce::String normalise_name_phrase(const juce::String& phrase)
{
    const auto kept = phrase.toUpperCase()
                          .retainCharacters(StringUtils::NAME_CHARSET)
                          .trimCharactersAtStart(" ")
                          .trimCharactersAtEnd(" ");
    return kept + end_symbol();
}

juce::StringArray normalise_name_words(const juce::StringArray& phrases)
{
    juce::StringArray normalised;
    for (const auto& phrase : phrases)
    {
        auto text = normalise_name_phrase(phrase);
        if (text.length() >= 2)
            normalised.add(std::move(text));
    }
    return normalised;
}

void build_name_model(NameModel& model, const juce::StringArray& normalised_phrases)
{
    const int order = model.order;
    for (const auto& phrase : normalised_phrases)
    {
        const int length = phrase.length();
        // With order 3, "CAB#" adds the start "CAB" and counts "#" after it; "AB#" is itself a
        // start, and "A#" is too short for one.
        if (length < order)
            continue;

        model.starts.add(phrase.substring(0, order));
        for (int i = 0; i + order < length; ++i)
            model.transitions[phrase.substring(i, i + order)].add(juce::String::charToString(phrase[i + order]));
    }
}

int name_symbol_index(const juce::String& symbol)
{
    if (symbol.length() != 1)
        return -1;
    return juce::String { StringUtils::NAME_ALPHABET }.indexOfChar(symbol[0]);
}

juce::String name_symbol_at(int slot)
{
    if (slot < 0 || slot >= name_alphabet_size)
        return {};
    return juce::String::charToString(static_cast<juce::juce_wchar>(StringUtils::NAME_ALPHABET[slot]));
}

juce::String pick_weighted(const NameModel::Counts& record, float bias, juce::Random& random)
{
    jassert(bias >= 0.0f);
    const float r = random.nextFloat();
    // An empty record needs a weight above 0, or at bias 0 the target and both sums would stay 0
    // and only the end symbol could come out.
    const float weight = record.total > 0 ? bias : 1.0f;
    const float target = (static_cast<float>(name_alphabet_size) * weight + static_cast<float>(record.total)) * r;

    // First what followed the context, then the share of the bias spread evenly over every symbol.
    float accumulated = 0.0f;
    for (int slot = 0; slot < name_alphabet_size; ++slot)
    {
        accumulated += static_cast<float>(record.counts[static_cast<std::size_t>(slot)]);
        // With bias 0 and the counts A 3 and B 1, r = 0.8 gives the target 3.2: A reaches 3, B
        // reaches 4 and is drawn. The strict comparison keeps a symbol with count 0 from being
        // drawn at r = 0.
        if (accumulated > target)
            return name_symbol_at(slot);
    }
    for (int slot = 0; slot < name_alphabet_size; ++slot)
    {
        accumulated += weight;
        if (accumulated > target)
            return name_symbol_at(slot);
    }
    return end_symbol();
}

juce::String generate_raw_name(NameModel& model, float bias, juce::Random& random)
{
    if (model.starts.isEmpty())
        return "ERROR";

    auto text = model.starts[random.nextInt(model.starts.size())];
    while (!ends_with_end_symbol(text))
    {
        const auto context = text.substring(std::max(0, text.length() - model.order));
        // The lookup adds an empty record for an unseen context, which is why the model cannot be
        // const.
        text += pick_weighted(model.transitions[context], bias, random);
    }
    return shorten_name(text.dropLastCharacters(1), max_generated_name_length);
}

juce::String generate_name(NameModel& model, float bias, juce::Random& random)
{
    auto name = generate_raw_name(model, bias, random);
    // A first walk of 6 characters, a blank and a second walk of 30 make 37, so the joined name is
    // shortened again.
    if (name.length() < min_generated_name_length)
        name += " " + generate_raw_name(model, bias, random);
    return shorten_name(name, max_generated_name_length);
}

juce::String shorten_name(const juce::String& text, int max)
{
    auto shortened = text;
    // "AB CD EF" with a maximum of 6 loses " EF" and stops at 5 characters.
    while (shortened.length() > max && shortened.containsChar(' '))
        shortened = shortened.substring(0, shortened.lastIndexOfChar(' '));
    return shortened;
}
} // namespace zelk
