/*
 * Trains one name model on first use and draws every suggested name from it, singly or as the
 * entries of a popup menu.
 */
#include "zelk_lib/ui/dialogs/NameSuggestions.h"

#include "zelk_lib/ui/dialogs/NameGenerator.h"

namespace zelk
{
namespace
{
constexpr int suggestion_count = 15;

NameModel& trained_model()
{
    // Trained once: the phrase list does not change while the program runs.
    static NameModel model = []
    {
        NameModel trained;
        trained.train(preset_name_suggestions());
        return trained;
    }();
    return model;
}
} // namespace

juce::PopupMenu get_new_name_popup(const std::function<void(const juce::String&)>& on_name)
{
    juce::PopupMenu menu;
    for (int i = 0; i < suggestion_count; ++i)
    {
        const auto name = get_new_name();
        // The entry keeps its own copies of callback and name, as the menu outlives this call.
        menu.addItem(name, [on_name, name] { on_name(name); });
    }
    menu.addSeparator();
    menu.addItem("NO, THX, I KEEP THE NAME", [] {});
    return menu;
}

juce::String get_new_name()
{
    // Bias 0 keeps to sequences found in the phrases; the second cut lowers the generator's limit
    // of 30 to 25.
    return shorten_name(generate_name(trained_model(), 0.0f), max_suggested_name_length);
}
} // namespace zelk
