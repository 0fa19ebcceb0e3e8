#include "bench/EditorSession.h"
#include "plugin/TheModel.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/presets/PresetBrowser.h"
#include "zelk_lib/ui/dialogs/PresetDialog.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

/// What the preset dialog makes the musician wait for, with 10000 presets on disk: from the click that opens it to
/// the frame that shows it, and from a key typed into its search field to the frame that shows the presets found.
/// At 800 pixels, with the software background.
namespace zelk
{
namespace
{
using namespace bench;

constexpr int num_presets = 10000;
constexpr int presets_per_folder = 100;

const juce::StringArray type_tags { "MIX", "DRUMS", "BASS", "GUITAR", "KEYS", "VOCALS", "SYNTH", "LOFI", "PADS", "FX" };
const juce::StringArray character_tags { "WARM", "BRIGHT", "THIN", "THICK", "SUBTLE", "PUNCHY" };

/// User presets in folders of a hundred, by twenty authors, each with two tags; written once for the process.
void prepare_library()
{
    static bool prepared = false;
    if (prepared)
        return;
    test::reset_sandbox();
    for (int i = 0; i < num_presets; ++i)
    {
        const auto file = PluginSpec::get_user_presets_folder()
                              .getChildFile("FOLDER " + juce::String(i / presets_per_folder))
                              .getChildFile("SOUND " + juce::String(i * 7919 % num_presets) + ".vusk");
        test::write_preset(file, test::PresetMetadata {
                                     "AUTHOR " + juce::String(i % 20),
                                     {},
                                     { type_tags[i % type_tags.size()], character_tags[i % character_tags.size()] } });
    }
    prepared = true;
}

/// The editor open and painted, with every preset listed.
[[nodiscard]] bool open_session(Session& session, benchmark::State& state)
{
    if (!session.open_and_paint(state))
        return false;
    const auto browser = session.processor().get_the_model()->get_preset_browser();
    if (browser->get_current_list().size() >= num_presets)
        return true;
    state.SkipWithError("The browser does not list every preset");
    return false;
}

void report_count(benchmark::State& state, Session& session)
{
    state.counters["listed"] = session.processor().get_the_model()->get_preset_browser()->get_current_list().size();
}

/// Budget: 150 ms. From the right click on the preset name, which makes a new dialog, to its first frame.
void preset_dialog_open(benchmark::State& state)
{
    prepare_library();
    Session session;
    if (!open_session(session, state))
        return;
    for ([[maybe_unused]] auto _ : state)
    {
        session.editor().close_preset_dialog();
        if (!session.probe().wait_for_frame())
        {
            state.SkipWithError("The editor painted no frame");
            break;
        }
        const auto start = Clock::now();
        session.editor().open_preset_dialog();
        if (!session.probe().wait_for_frame())
        {
            state.SkipWithError("The dialog painted no frame");
            break;
        }
        state.SetIterationTime(seconds_since(start));
    }
    report_count(state, session);
}
BENCHMARK(preset_dialog_open)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// Budget: 50 ms. From a key typed into the search field to the frame that shows what it finds: a digit added to
/// the empty field finds a third of the presets, and taking it away again lists them all.
void preset_dialog_search_key(benchmark::State& state)
{
    prepare_library();
    Session session;
    if (!open_session(session, state))
        return;
    session.editor().open_preset_dialog();
    auto* search = session.editor().get_preset_dialog()->kit.get_as<TextLabel>("search_word");
    if (search == nullptr || !session.probe().wait_for_frame())
    {
        state.SkipWithError("No search field showed");
        return;
    }
    search->showEditor();
    auto* field = search->getCurrentTextEditor();
    if (field == nullptr)
    {
        state.SkipWithError("The search field took no keys");
        return;
    }

    // The field shows the key at once; the frame that counts is the first after the dialog followed the browser.
    Receiver receiver;
    int updates = 0, frames_at_update = 0;
    auto& probe = session.probe();
    session.processor().get_the_model()->get_preset_browser()->_on_updated.connect(&receiver,
                                                                                   [&]
                                                                                   {
                                                                                       ++updates;
                                                                                       frames_at_update = probe.frames;
                                                                                   });
    int keys = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        const int updates_before = updates;
        const auto start = Clock::now();
        if (keys++ % 2 == 0)
            field->insertTextAtCaret("7");
        else
            field->deleteBackwards(false);
        if (!test::pump_until([&] { return updates > updates_before && probe.frames > frames_at_update; }, max_wait_ms))
        {
            state.SkipWithError("The dialog painted no frame");
            break;
        }
        state.SetIterationTime(seconds_since(start));
    }
    report_count(state, session);
}
BENCHMARK(preset_dialog_search_key)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
} // namespace
} // namespace zelk
