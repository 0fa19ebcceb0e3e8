#include "tools/host/Render.h"

#include "tools/host/HostedPlugin.h"
#include "tools/host/Interruption.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <iostream>
#include <limits>

namespace vusk_host
{
namespace
{
constexpr int block_size = 512;
constexpr int output_bits = 32; // floating point: the plug-in may go above full scale
constexpr double seconds_before_progress = 30.0;

/// Writes the progress, in steps of 10 %, where a long file would leave the user waiting.
class Progress
{
public:
    Progress(juce::int64 total, double sample_rate)
        : _total { total },
          _shown { static_cast<double>(total) > seconds_before_progress * sample_rate }
    {
    }

    /// A render that ends early ends the progress line, so that what is said next has a line of its own.
    ~Progress()
    {
        if (_last_percent >= 0 && _last_percent < 100)
            std::cerr << "\n";
    }
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void update(juce::int64 done)
    {
        if (!_shown)
            return;
        const int percent = static_cast<int>(100 * done / std::max<juce::int64>(_total, 1)) / 10 * 10;
        if (percent != _last_percent)
            std::cerr << "\rRendering " << percent << " %" << (percent == 100 ? "\n" : "") << std::flush;
        _last_percent = percent;
    }

private:
    const juce::int64 _total;
    const bool _shown;
    int _last_percent = -1;
};

/// A file of a short, new name beside the target, removed when it goes unless it has been moved to the target. The
/// name is random, so that two renders into one folder never share it.
struct Beside
{
    explicit Beside(const juce::File& target)
        : file { target.getParentDirectory().getNonexistentChildFile(
            ".vusk-host-" + juce::String::toHexString(juce::Random::getSystemRandom().nextInt64()), ".tmp", false) }
    {
    }
    ~Beside() { static_cast<void>(file.deleteFile()); }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    const juce::File file;
};

/// How many frames the file really holds, where its header may promise more; the promised number where that cannot be
/// told.
juce::int64 frames_in_file(juce::AudioFormatManager& formats, const juce::File& file)
{
    for (auto* format : formats)
        if (const std::unique_ptr<juce::MemoryMappedAudioFormatReader> mapped {
                format->createMemoryMappedReader(file) };
            mapped != nullptr && mapped->mapEntireFile())
            return mapped->getMappedSection().getEnd();
    return std::numeric_limits<juce::int64>::max();
}
} // namespace

std::pair<juce::AudioBuffer<float>, double> read_sound(const juce::File& file)
{
    if (!file.existsAsFile())
        throw Failure { "there is no file " + file.getFullPathName() };

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader { formats.createReaderFor(file) };
    if (reader == nullptr)
        throw Failure { file.getFullPathName() + " is no sound file that can be read: WAV and AIFF files can" };
    if (reader->numChannels < 1 || reader->numChannels > 2)
        throw Failure { file.getFullPathName() + " has " + juce::String(reader->numChannels)
                        + " channels; only mono and stereo can be played" };
    const auto present = std::min(reader->lengthInSamples, frames_in_file(formats, file));
    if (present < 1)
        throw Failure { file.getFullPathName() + " holds no sound" };
    if (reader->lengthInSamples > std::numeric_limits<int>::max())
        throw Failure { file.getFullPathName() + " is too long" };

    const auto frames = static_cast<int>(reader->lengthInSamples);
    if (present < frames)
        std::cerr << "vusk-host: " << file.getFullPathName() << " is cut short: it holds " << present << " of its "
                  << frames << " frames, and the rest plays as silence\n";

    juce::AudioBuffer<float> sound { 2, frames };
    reader->read(&sound, 0, frames, 0, true, true);
    if (reader->numChannels == 1)
        sound.copyFrom(1, 0, sound, 0, 0, frames);
    return { std::move(sound), reader->sampleRate };
}

void render(const RenderJob& job, const Settings& settings)
{
    if (job.tail_seconds < 0.0 || job.tail_seconds > 3600.0)
        throw Failure { "the tail must be between 0 and 3600 seconds" };
    if (job.output.isDirectory())
        throw Failure { job.output.getFullPathName() + " is a folder; name a file to write" };

    Interruption::check(job.output);
    const auto [input, sample_rate] = read_sound(job.input);

    // Written beside the output and renamed at the end, so that a failure or an interruption leaves no half-written
    // file. Its name is short, so that it fits wherever the output's name fits.
    Interruption::check(job.output);
    const Beside temporary { job.output };
    auto stream = std::make_unique<juce::FileOutputStream>(temporary.file);
    if (!job.output.getParentDirectory().isDirectory() || !stream->openedOk())
        throw Failure { "cannot write " + job.output.getFullPathName() };

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer { wav.createWriterFor(stream.get(), sample_rate, 2, output_bits, {},
                                                                          0) };
    if (writer == nullptr)
        throw Failure { "cannot write a sound file at " + juce::String(sample_rate) + " Hz" };
    static_cast<void>(stream.release()); // the writer owns it now

    HostedPlugin plugin { settings.bundle, sample_rate, block_size };
    apply(settings, plugin);
    Interruption::check(job.output);

    const auto total = static_cast<juce::int64>(input.getNumSamples())
                       + static_cast<juce::int64>(std::llround(job.tail_seconds * sample_rate));
    Progress progress { total, sample_rate };
    juce::AudioBuffer<float> block { 2, block_size };
    juce::MidiBuffer midi;
    for (juce::int64 done = 0; done < total;)
    {
        Interruption::check(job.output);
        const int count = static_cast<int>(std::min<juce::int64>(block_size, total - done));
        block.setSize(2, count, false, false, true);
        block.clear();
        const auto from_input = std::clamp<juce::int64>(input.getNumSamples() - done, 0, count);
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom(channel, 0, input, channel, static_cast<int>(done), static_cast<int>(from_input));

        plugin.instance().processBlock(block, midi);
        if (!writer->writeFromAudioSampleBuffer(block, 0, count))
            throw Failure { "cannot write " + job.output.getFullPathName() };
        done += count;
        progress.update(done);
    }

    plugin.instance().releaseResources();
    const bool flushed = writer->flush();
    writer.reset();
    Interruption::check(job.output);
    if (!flushed || !temporary.file.replaceFileIn(job.output))
        throw Failure { "cannot write " + job.output.getFullPathName() };
    std::cout << "Wrote " << job.output.getFullPathName() << ": " << juce::String(total / sample_rate, 2)
              << " s of stereo 32-bit floats at " << sample_rate << " Hz.\n";
}
} // namespace vusk_host
