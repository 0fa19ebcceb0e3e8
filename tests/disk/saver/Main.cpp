// disk-saver FOLDER FIRST_ROUND [LAST_ROUND]: saves a preset, the favourites and the settings below the folder, round
// after round, until the last round or until it is killed. It creates the file "saving" in the folder before its
// first save.

#include "tests/disk/saver/RoundSaver.h"

#include <juce_events/juce_events.h>

#include <limits>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4)
        return 2;

    const juce::ScopedJuceInitialiser_GUI framework;
    const juce::File folder { juce::String::fromUTF8(argv[1]) };
    zelk::test::RoundSaver::use_data_folder(folder);
    zelk::test::RoundSaver saver;
    if (folder.getChildFile("saving").create().failed())
        return 1;

    const int last = argc == 4 ? juce::String(argv[3]).getIntValue() : std::numeric_limits<int>::max();
    for (int round = juce::String(argv[2]).getIntValue(); round <= last; ++round)
        saver.save(round);
    return 0;
}
