#pragma once
// The audio device and its mixer channels. The mixer opens once (44100 Hz,
// stereo) on first use and closes at Close() or at exit. When no audio device
// can be opened, it says so once in the log, falls back to SDL's dummy driver
// and, failing that, runs without a mixer: players then keep their state
// (what plays, from when, how loud) without sound.
//
// Player state is derived from the audio clock (play start + clip length +
// loop), never from the device, so a headless run reports exactly what a
// window run would play. The clock is the frame loop's real time since
// start-up (headless: 1/60 s a frame), which the time scale does not stop;
// SetClock replaces it (tests, tools that run no frame loop).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioSystem {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    // One-shots beyond this many at once cut the oldest one.
    static constexpr int kMaxOneShots = 32;

    // The system, with the mixer opened on first use.
    static AudioSystem& Get();

    // Opens the device if it is closed; Close halts everything and closes it.
    // Channel numbers stay valid across a close and a reopen.
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    // A mixer is running (on a real device or the dummy driver).
    bool HasMixer() const { return mixer_; }
    // Nothing can be heard: the dummy driver or no mixer at all.
    bool IsSilent() const { return !mixer_ || driver_ == "dummy"; }
    const std::string& Driver() const { return driver_; }
    int DeviceFrequency() const { return frequency_; }
    int DeviceChannels() const { return channels_; }
    std::uint16_t DeviceFormat() const { return format_; }
    // Changes whenever the mixer opens; clips rebuild their mixer data then.
    std::uint64_t Generation() const { return generation_; }

    // Seconds on the audio clock.
    double Now() const;
    using Clock = std::function<double()>;
    // Replaces the clock (empty: real time again); one-shots count as ended.
    void SetClock(Clock clock);

    // A mixer channel of one's own, until released.
    int AllocateChannel();
    void ReleaseChannel(int channel);
    int ChannelCount() const { return int(used_.size()); }
    int ChannelsInUse() const;

    // A shared channel for a one-shot that ends at `until` on the audio clock:
    // a free one, a new one, or (past kMaxOneShots) the one that ends first.
    // The returned ticket tells whether the one-shot still holds the channel.
    struct OneShotSlot {
        int channel = -1;
        std::uint64_t ticket = 0;
    };
    OneShotSlot AcquireOneShot(double until);
    bool HoldsOneShot(const OneShotSlot& slot) const;
    void EndOneShot(const OneShotSlot& slot);

    // Mixer operations; without a mixer they do nothing. Volume is 0..1. On
    // the dummy driver nothing is played (nobody hears it, and a synthesized
    // clip is then never made) unless SetPlaysOnDummyDriver(true) asks for it
    // (tests of what reaches the mixer).
    void PlayOnChannel(int channel, const AudioClip& clip, bool loop, float volume);
    void SetPlaysOnDummyDriver(bool plays) { playsOnDummy_ = plays; }
    void HaltChannel(int channel);
    void SetChannelVolume(int channel, float volume);
    // Ends a playing channel after this many seconds (a loop that was turned off).
    void ExpireChannel(int channel, double seconds);
    bool ChannelBusy(int channel) const;

    // Silences every channel at once without stopping anything (the player's
    // mute key, a window that lost focus); kept across a close and a reopen.
    void SetMasterMute(bool muted);
    bool MasterMuted() const { return masterMuted_; }

private:
    AudioSystem() = default;
    bool TryOpenMixer(std::string& error);
    void GrowChannels(int count);

    bool open_ = false;
    bool mixer_ = false;
    bool masterMuted_ = false;
    bool playsOnDummy_ = false;
    std::string driver_;
    int frequency_ = kFrequency;
    int channels_ = kChannels;
    std::uint16_t format_ = 0;
    std::uint64_t generation_ = 0;
    Clock clock_;
    mutable double lastNow_ = 0;

    std::vector<bool> used_;
    struct OneShotChannel {
        int channel;
        double until;
        std::uint64_t ticket;
    };
    mutable std::vector<OneShotChannel> oneShots_;
    std::uint64_t nextTicket_ = 1;
};

}  // namespace engine
