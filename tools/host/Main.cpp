// vusk-host: tries the built plug-in as a host would, through VST3.

#include "tools/host/Abuse.h"
#include "tools/host/Edit.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Interruption.h"
#include "tools/host/Numbers.h"
#include "tools/host/Render.h"
#include "tools/host/XDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>
#include <iostream>
#include <optional>

namespace
{
using namespace vusk_host;

// Printed as it stands, so an option added to or dropped from the chain in `run` needs its lines
// here changed by hand.
constexpr auto usage = R"(Usage:
  vusk-host render IN.wav OUT.wav [options] [--tail SECONDS]
      Plays a mono or stereo WAV or AIFF file through Vusk into a stereo WAV of 32-bit floats, which may
      pass full scale. --tail adds that many seconds of silence after the input, to hear the effect die away.
  vusk-host edit [IN.wav] [options] [--seconds SECONDS] [--keep-focus | --hold-focus]
      Shows Vusk and loops the file (or a built-in sound) through it: audibly where there is a sound
      device, with the meters moving where there is none. --seconds closes the window after that long.
      --keep-focus keeps the keyboard focus in the window, as some hosts do: it takes the focus back
      from Vusk after each click, and passes the keys on to Vusk's window (X only). --hold-focus holds the
      focus in the window, as a host that keeps its own keys does, lets Vusk take it, and says on its
      output each key that reaches the window itself (X only).
  vusk-host abuse [--seconds SECONDS] [--seed NUMBER] [--editors COUNT] [--plugin BUNDLE]
      Plays 16 instances of Vusk as a hostile host would, for that long (10 s by default): four audio threads,
      blocks of 0 to 8192 samples at 8 to 384 kHz, all parameters automated, states stored and restored from a
      thread of their own, editors opening and closing, instances replaced, and the library unloaded and loaded
      again. --editors is the most editors open at once (1 by default). Fails on a sample that is not
      finite, and on a thread that stands still for a minute.
  vusk-host --help

Options:
  --preset FILE        start from this preset (a .vusk file)
  --set ID=VALUE       set a parameter, by its id, name or label in any case, to a plain value:
                       --set color=9000, --set GLITT=0.4; the bypass takes 0 or 1
  --plugin BUNDLE      the Vusk.vst3 to load; by default the one that was built beside this program
)";

// Judges the spelling only: "1e3" gives 1000, while "10s" or an empty text ends in a Failure that
// begins with `what`. Ranges are left to the code that uses the number, as `render` does for the
// tail.
double number_argument(const juce::String& text, const juce::String& what)
{
    if (const auto number = parse_number(text))
        return *number;
    throw Failure { what + " must be a number, not \"" + text + "\"" };
}

// A juce::File needs an absolute path, so a relative one is resolved against the working
// directory; `getChildFile` gives an absolute path back as it is. Whether the file exists is not
// looked at here.
juce::File file_argument(const juce::String& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

// Reads the whole command line before it starts a job, so that a mistyped option ends the program
// before the plug-in is loaded. The result is the exit status; whatever goes wrong leaves as a
// Failure, which `main` turns into status 1.
int run(const juce::StringArray& args)
{
    // Help wins wherever it stands, even where another option would take it as its value. A call
    // without arguments gets the same text, but status 2, so that a script notices the mistake.
    if (args.isEmpty() || args.contains("--help") || args.contains("-h"))
    {
        std::cout << usage;
        return args.isEmpty() ? 2 : 0;
    }

    const auto command = args[0];
    // Checked before the options, since many of them are matched together with the command. The
    // last branch of this function also relies on it: what is neither abuse nor render must be
    // edit.
    if (command != "render" && command != "edit" && command != "abuse")
        throw Failure { "unknown command \"" + command + "\"; see vusk-host --help" };

    Settings settings;
    // The default goes in before the loop, so that `--plugin` can replace it.
    settings.bundle = HostedPlugin::built_bundle();
    juce::StringArray files;
    double tail_seconds = 0.0;
    double window_seconds = 0.0;
    std::optional<HostFocus> host_focus;
    AbuseJob abuse_job;
    for (int i = 1; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        // Steps `i` on to the value, so that the loop does not read it again as an option; call it
        // once per option. The next argument is taken whatever it looks like: `--tail -1` hands on
        // "-1", which `render` then refuses by its range. `arg` still refers to the option itself,
        // for the message.
        const auto value = [&]
        {
            if (i + 1 >= args.size())
                throw Failure { arg + " needs a value" };
            return args[++i];
        };

        // An option of another command matches nothing here and falls through to the unknown ones:
        // `edit --tail 2` fails. Of a repeated option the last one counts, except for `--set`,
        // which collects. A file whose name starts with a dash has to be given as `./-name.wav`.
        if (arg == "--preset")
            settings.preset = file_argument(value());
        else if (arg == "--plugin")
            settings.bundle = file_argument(value());
        else if (arg == "--tail" && command == "render")
            tail_seconds = number_argument(value(), "the tail");
        else if (arg == "--seconds" && command == "edit")
            window_seconds = number_argument(value(), "the seconds");
        else if (arg == "--keep-focus" && command == "edit")
            host_focus = HostFocus::taken_back;
        else if (arg == "--hold-focus" && command == "edit")
            host_focus = HostFocus::held;
        else if (arg == "--seconds" && command == "abuse")
            abuse_job.seconds = number_argument(value(), "the seconds");
        else if (arg == "--seed" && command == "abuse")
            abuse_job.seed = static_cast<juce::int64>(number_argument(value(), "the seed"));
        else if (arg == "--editors" && command == "abuse")
            abuse_job.editors_at_once = static_cast<int>(number_argument(value(), "the editors"));
        else if (arg == "--set")
        {
            // Split at the first "=": `color=9000` becomes the id "color" and the value 9000.
            // Whether the plug-in has such a parameter shows only when `apply` sets it.
            const auto assignment = value();
            if (!assignment.contains("="))
                throw Failure { "--set takes ID=VALUE, not \"" + assignment + "\"" };
            const auto id = assignment.upToFirstOccurrenceOf("=", false, false).trim();
            settings.values.emplace_back(
                id, static_cast<float>(number_argument(assignment.fromFirstOccurrenceOf("=", false, false), id)));
        }
        else if (arg.startsWith("-"))
            throw Failure { "unknown option " + arg + "; see vusk-host --help" };
        else
            files.add(arg);
    }

    if (command == "abuse")
    {
        // The loop takes `--preset` and `--set` for every command, so abuse has to refuse them
        // here rather than ignore them.
        if (!files.isEmpty() || settings.preset != juce::File {} || !settings.values.empty())
            throw Failure { "abuse takes no files, presets or values; see vusk-host --help" };
        abuse_job.bundle = settings.bundle;
        abuse(abuse_job);
    }
    else if (command == "render")
    {
        if (files.size() != 2)
            throw Failure { "render takes an input and an output file; see vusk-host --help" };
        render({ file_argument(files[0]), file_argument(files[1]), tail_seconds }, settings);
    }
    else
    {
        if (files.size() > 1)
            throw Failure { "edit takes one input file at most; see vusk-host --help" };
        // Without a file, an empty juce::File stands for the built-in sound.
        edit(files.isEmpty() ? juce::File {} : file_argument(files[0]), settings, window_seconds, host_focus);
    }
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    // The program's own name is skipped, so that `args[0]` is the command.
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add(juce::String::fromUTF8(argv[i]));

#if defined(SIGPIPE)
    // Output that nobody reads any more, a pipe closed behind it, costs a failed write and not the render: the file is
    // written and the exit status says so.
    std::signal(SIGPIPE, SIG_IGN);
#endif

    // A render takes the interruptions from the start: the framework's set-up and the loading take a while, and an
    // interruption then must end it too.
    std::optional<Interruption> interruption;
    // Declared before the framework and therefore destroyed after it, so the handlers stay in
    // place until the framework has shut down. The other commands keep the signal handling they
    // were started with.
    if (!args.isEmpty() && args[0] == "render")
        interruption.emplace();

    // Xlib wants `XInitThreads` before its other calls, so this must come before the framework,
    // which may open the display.
    initialise_xlib();
    const juce::ScopedJuceInitialiser_GUI framework;
    // The try block lies inside the framework's lifetime: when a Failure unwinds `run`, the
    // plug-in instances it held are destroyed while the framework still runs.
    try
    {
        return run(args);
    }
    catch (const Failure& failure)
    {
        std::cerr << "vusk-host: " << failure.message << "\n";
        return 1;
    }
}
