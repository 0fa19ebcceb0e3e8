/*
 * Loops a sound through a hosted plug-in while a window shows its editor and two level meters.
 * edit() takes the rate from the output device, prepares the plug-in for it, and lets the device's
 * callback, or a thread in its place, pull blocks through one player. Peaks reach the meters
 * through atomics, since playing and painting run on different threads. The message loop runs
 * until the close button, the time limit or the watch for a lost window stops it. Then the window
 * goes first, playing stops next, and the plug-in's resources are released last.
 */
#include "tools/host/Edit.h"

#include "tools/host/FocusKeeper.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Render.h"
#include "tools/host/XDisplay.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <array>
#include <atomic>
#include <cmath>
#include <iostream>

namespace vusk_host
{
namespace
{
constexpr double default_sample_rate = 48000.0;
constexpr int block_size = 512;
constexpr int meter_refresh_hz = 30;
constexpr int end_watch_ms = 20;
constexpr int late_end_ms = 2000;

/// A second of noise that dies away, then a second of silence, for a user who brings no sound.
juce::AudioBuffer<float> built_in_sound(double sample_rate)
{
    const auto frames = static_cast<int>(2.0 * sample_rate);
    juce::AudioBuffer<float> sound { 2, frames };
    sound.clear();
    juce::Random random { 1 };
    // Noise fills the first half only; clear() has silenced the rest. The envelope falls from 1 to
    // exp(-6), about 0.0025, within the second, so the noise ends with hardly a step. The fixed
    // seed repeats the same noise on each run.
    for (int i = 0; i < frames / 2; ++i)
    {
        const auto envelope = std::exp(-6.0f * static_cast<float>(i) / static_cast<float>(sample_rate));
        for (int channel = 0; channel < 2; ++channel)
            sound.setSample(channel, i, 0.5f * envelope * (2.0f * random.nextFloat() - 1.0f));
    }
    return sound;
}

/// Loops a sound through the plug-in, block by block, and keeps the peak of each output channel.
class LoopPlayer final : public juce::AudioIODeviceCallback
{
public:
    // The sound needs two channels and at least one frame, as play() reads channels 0 and 1 and
    // takes its position modulo the length. The plug-in is borrowed and must outlive the player.
    LoopPlayer(juce::AudioBuffer<float> sound, HostedPlugin& plugin) : _sound { std::move(sound) }, _plugin { plugin }
    {
        _block.setSize(2, block_size);
    }

    /// Fills the output with the next `count` frames.
    void play(float* const* output, int channels, int count)
    {
        // The plug-in is prepared for block_size frames at most, so a longer request is cut up:
        // 1200 frames become 512, 512 and 176. The loop position carries over from block to block
        // and from call to call.
        for (int done = 0; done < count;)
        {
            const int length = std::min(count - done, block_size);
            // The last argument reuses the memory allocated in the constructor, as this may run in
            // the device's callback, where an allocation could cause a dropout.
            _block.setSize(2, length, false, false, true);
            for (int i = 0; i < length; ++i, _position = (_position + 1) % _sound.getNumSamples())
                for (int channel = 0; channel < 2; ++channel)
                    _block.setSample(channel, i, _sound.getSample(channel, _position));

            _plugin.instance().processBlock(_block, _midi);
            for (int channel = 0; channel < 2; ++channel)
            {
                const float peak = _block.getMagnitude(channel, 0, length);
                // The peak rises at once and falls by a tenth per block: 1.0 followed by silence
                // reads 0.9, 0.81, 0.73. The load and the store are separate steps, so only one
                // thread at a time may play.
                _peaks[channel] = std::max(peak, _peaks[channel].load() * 0.9f);
                // The silent device passes no output, and a mono device takes the first channel
                // only; the peaks of both channels are kept all the same.
                if (output != nullptr && channel < channels && output[channel] != nullptr)
                    std::copy_n(_block.getReadPointer(channel), length, output[channel] + done);
            }
            done += length;
        }
    }

    [[nodiscard]] float peak(int channel) const noexcept { return _peaks[channel]; }

    void audioDeviceIOCallbackWithContext(const float* const*, int, float* const* output, int channels, int count,
                                          const juce::AudioIODeviceCallbackContext&) override
    {
        play(output, channels, count);
    }

    void audioDeviceAboutToStart(juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

private:
    juce::AudioBuffer<float> _sound;
    HostedPlugin& _plugin;
    juce::AudioBuffer<float> _block;
    juce::MidiBuffer _midi;
    int _position = 0;
    std::array<std::atomic<float>, 2> _peaks {};
};

/// Plays at the pace of a sound device where there is none: the sound is lost, the meters move.
class SilentDevice final : public juce::Thread
{
public:
    SilentDevice(LoopPlayer& player, double sample_rate)
        : juce::Thread { "silent device" },
          _player { player },
          _sample_rate { sample_rate }
    {
    }
    // The thread has to end while the player it uses still exists; stopThread() also wakes it from
    // its wait.
    ~SilentDevice() override { stopThread(2000); }

    void run() override
    {
        const double block_ms = 1000.0 * block_size / _sample_rate;
        // Each due time is counted from the one before, not from now, so that waits cut to whole
        // milliseconds do not add up to a drift. At 48 kHz a block lasts 1000 * 512 / 48000, about
        // 10.67 ms. After a late block there is no wait until the player has caught up.
        auto due = juce::Time::getMillisecondCounterHiRes();
        while (!threadShouldExit())
        {
            _player.play(nullptr, 0, block_size);
            due += block_ms;
            const auto early_ms = due - juce::Time::getMillisecondCounterHiRes();
            if (early_ms > 0)
                wait(static_cast<int>(early_ms));
        }
    }

private:
    LoopPlayer& _player;
    const double _sample_rate;
};

class Meters final : public juce::Component, private juce::Timer
{
public:
    explicit Meters(const LoopPlayer& player) : _player { player } { startTimerHz(meter_refresh_hz); }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colours::black);
        const auto area = getLocalBounds().reduced(4);
        for (int channel = 0; channel < 2; ++channel)
        {
            const auto row = area.withHeight(area.getHeight() / 2).translated(0, channel * area.getHeight() / 2);
            const float db = juce::Decibels::gainToDecibels(_player.peak(channel), -60.0f);
            // The bar spans -60 dB to +6 dB: a peak of 1.0 is 0 dB and fills 60 / 66, about 0.91,
            // of the row; 0.5 is about -6 dB and fills 0.82.
            const auto fraction = juce::jlimit(0.0f, 1.0f, (db + 60.0f) / 66.0f);
            g.setColour(db > 0.0f ? juce::Colours::red : juce::Colours::limegreen);
            g.fillRect(row.reduced(0, 2).withWidth(juce::roundToInt(fraction * static_cast<float>(row.getWidth()))));
        }
    }

private:
    void timerCallback() override { repaint(); }

    const LoopPlayer& _player;
};

/// The plug-in's editor, or, while it has none, its parameters; with the meters below. The window follows the
/// editor's size, which the editor may change itself, as the user scales it.
class HostWindow final : public juce::DocumentWindow, private juce::ComponentListener
{
public:
    HostWindow(HostedPlugin& plugin, const LoopPlayer& player)
        : juce::DocumentWindow { plugin.instance().getName() + " in vusk-host", juce::Colours::darkgrey,
                                 juce::DocumentWindow::closeButton }
    {
        auto& instance = plugin.instance();
        if (instance.hasEditor())
            _editor.reset(instance.createEditorIfNeeded());
        if (_editor == nullptr)
        {
            _notice.setText(instance.getName() + " has no editor of its own. These are its parameters:",
                            juce::dontSendNotification);
            _editor = std::make_unique<juce::GenericAudioProcessorEditor>(instance);
            _content.addAndMakeVisible(_notice);
        }
        _meters = std::make_unique<Meters>(player);
        _content.addAndMakeVisible(*_editor);
        _content.addAndMakeVisible(*_meters);
        _fit_to_editor();
        _editor->addComponentListener(this);

        setContentNonOwned(&_content, /* resize the window when the content changes */ true);
        centreWithSize(getWidth(), getHeight());
        setVisible(true);
    }

    ~HostWindow() override
    {
        // The listener goes first, so that no resize reaches a window half taken down. The editor
        // is deleted here, while the plug-in instance it belongs to still exists.
        _editor->removeComponentListener(this);
        clearContentComponent();
        _editor.reset();
    }

    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }

private:
    static constexpr int notice_height = 28;
    static constexpr int meter_height = 40;
    static constexpr int min_width = 400;

    void componentMovedOrResized(juce::Component&, bool, bool was_resized) override
    {
        // Laying out moves the editor, which calls back here; heeding only changes of size keeps
        // that from starting another layout.
        if (was_resized)
            _fit_to_editor();
    }

    /// The editor keeps its size; the rest is laid out around it.
    void _fit_to_editor()
    {
        const auto editor = _editor->getLocalBounds();
        // An editor of 300 by 200 gives a content of 400 by 268: the notice has the top 28, the
        // meters the bottom 40, and the editor sits at x 50, y 28. The notice's strip stays empty
        // when the plug-in has its own editor.
        _content.setSize(std::max(editor.getWidth(), min_width), editor.getHeight() + notice_height + meter_height);
        auto area = _content.getLocalBounds();
        _notice.setBounds(area.removeFromTop(notice_height));
        _meters->setBounds(area.removeFromBottom(meter_height));
        _editor->setTopLeftPosition(area.getX() + (area.getWidth() - editor.getWidth()) / 2, area.getY());
    }

    juce::Component _content;
    juce::Label _notice;
    std::unique_ptr<juce::AudioProcessorEditor> _editor;
    std::unique_ptr<Meters> _meters;
};
} // namespace

void edit(const juce::File& input, const Settings& settings, double seconds, std::optional<HostFocus> host_focus)
{
    if (!prepare_x_display() || juce::Desktop::getInstance().getDisplays().displays.isEmpty())
        throw Failure { "there is no display to show the plug-in on; render a file instead (vusk-host --help)" };

    juce::AudioDeviceManager devices;
    const auto device_error = devices.initialiseWithDefaultDevices(0, 2);
    auto* device = devices.getCurrentAudioDevice();
    const double sample_rate = device != nullptr ? device->getCurrentSampleRate() : default_sample_rate;

    // The frames are not resampled here: a 44100 Hz file on a 48000 Hz device runs about 1.09
    // times as fast, and sounds higher.
    auto [sound, sound_rate] =
        input == juce::File {} ? std::pair { built_in_sound(sample_rate), sample_rate } : read_sound(input);
    if (sound_rate != sample_rate)
        std::cerr << "The file's rate is " << sound_rate << " Hz; it plays at " << sample_rate << " Hz.\n";

    HostedPlugin plugin { settings.bundle, sample_rate, block_size };
    // The settings go in before a callback or thread starts, so that the first block already plays
    // with them.
    apply(settings, plugin);

    LoopPlayer player { std::move(sound), plugin };
    std::unique_ptr<SilentDevice> silent_device;
    if (device != nullptr)
    {
        devices.addAudioCallback(&player);
        std::cout << "Playing through " << device->getName() << ".\n";
    }
    else
    {
        silent_device = std::make_unique<SilentDevice>(player, sample_rate);
        silent_device->startThread();
        std::cout << "There is no sound device (" << (device_error.isEmpty() ? "none found" : device_error)
                  << "): the sound goes nowhere, and the meters move.\n";
    }

    {
        // Leaving this block destroys the timers, then the focus keeper, then the window, in
        // reverse order of declaration. The keeper works inside the window, so it has to go first.
        HostWindow window { plugin, player };
        std::unique_ptr<FocusKeeper> focus_keeper;
        if (host_focus.has_value())
            focus_keeper = std::make_unique<FocusKeeper>(window, *host_focus);
        if (!plugin.instance().hasEditor())
            std::cout << plugin.instance().getName() << " has no editor; the window shows its "
                      << plugin.instance().getParameters().size() << " parameters.\n";
        // Timers of this scope, and not posted calls, which would be left undelivered when the window closes first.
        struct LoopEnd final : juce::Timer
        {
            void timerCallback() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
        } loop_end;
        if (seconds > 0.0)
            loop_end.startTimer(static_cast<int>(seconds * 1000.0));
        // A window destroyed by another client ends the program as its close button does, but only after a while, as
        // a host that learns of it late: the plug-in's editor, gone with the window, must stop drawing of itself.
        struct EndWatch final : juce::Timer
        {
            void timerCallback() override
            {
                // Ticks count only once the window has ended: 100 of them, at 20 ms each, make the
                // 2000 ms.
                if (has_window_ended() && ++ticks_since_end * end_watch_ms >= late_end_ms)
                    juce::MessageManager::getInstance()->stopDispatchLoop();
            }
            int ticks_since_end = 0;
        } end_watch;
        watch_window_end(window.getWindowHandle());
        end_watch.startTimer(end_watch_ms);
        juce::MessageManager::getInstance()->runDispatchLoop();
    }

    // At most one of the two ways of playing is in use; removing a callback that was never added
    // does nothing. Both must be stopped before the plug-in releases its resources, so that no
    // thread is still in processBlock().
    devices.removeAudioCallback(&player);
    silent_device.reset();
    plugin.instance().releaseResources();
}
} // namespace vusk_host
