/*
 * Owns the one SDL mixer and hands out its channels, while keeping the books so that they work
 * without a device. used_ records which channel numbers are taken and outlives Close(); Open()
 * gives the mixer that many channels again. One-shot channels come from the same pool but then
 * stay in oneShots_, where deadlines on the audio clock decide reuse and tickets tell a current
 * holder from a former one. Calls that reach the mixer test mixer_ first, so callers need not.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {

// With SDL_mixer's maximum of 128, 0.5 gives 64. The clamp matters below 0 as well, where
// Mix_Volume would only query the volume.
int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool warnedNoDevice = false;
bool exiting = false;

}  // namespace

AudioSystem& AudioSystem::Get() {
    // Never destroyed: players released during static destruction still find it.
    static AudioSystem* system = [] {
        auto* s = new AudioSystem();
        std::atexit([] {
            // Set before Get() is called, so that neither this call nor a later one during exit
            // opens the mixer again.
            exiting = true;
            Get().Close();
        });
        return s;
    }();
    if (!system->open_ && !exiting) system->Open();
    return *system;
}

bool AudioSystem::TryOpenMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, 1024) != 0) {
        error = Mix_GetError();
        // SDL counts subsystem initialisations, so a failed open must give back the one taken
        // above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void AudioSystem::Open() {
    if (open_) return;
    // Set even if no mixer can be opened; otherwise each Get() would try the device again.
    open_ = true;
    std::string error;
    mixer_ = TryOpenMixer(error);
    if (!mixer_) {
        if (!warnedNoDevice) {
            Log::Warning("audio: cannot open an audio device (" + error +
                         "); sound is silent, players keep their state");
            warnedNoDevice = true;
        }
        // Override priority beats a driver chosen through the environment. The hint is reset after
        // the attempt so that a later Open() tries the real device first.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyError;
        mixer_ = TryOpenMixer(dummyError);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!mixer_)
            Log::Warning("audio: the dummy audio driver failed too (" + dummyError + "); running without a mixer");
    }
    if (mixer_) {
        Mix_Init(MIX_INIT_OGG);
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The device may run in another format than the one asked for, so the actual values are
        // stored.
        Mix_QuerySpec(&frequency, &format, &channels);
        frequency_ = frequency;
        channels_ = channels;
        format_ = format;
        const char* driver = SDL_GetCurrentAudioDriver();
        driver_ = driver ? driver : "";
        // used_ is empty at the first opening, hence the minimum of 1; after a reopen its size
        // makes the old channel numbers valid again.
        Mix_AllocateChannels(std::max<int>(int(used_.size()), 1));
        Mix_MasterVolume(masterMuted_ ? 0 : MIX_MAX_VOLUME);
    } else {
        driver_.clear();
        frequency_ = kFrequency;
        channels_ = kChannels;
        format_ = 0;
    }
    ++generation_;
}

void AudioSystem::Close() {
    if (!open_) return;
    if (mixer_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Slots still held by players now read as ended, but their channels stay reserved for reuse.
    for (auto& o : oneShots_) o.until = 0;
    open_ = false;
    mixer_ = false;
    ++generation_;
}

double AudioSystem::Now() const {
    double now = clock_ ? clock_() : Time::RealtimePrecise();
    // If the clock falls from 100 to 0, a deadline of 103 would otherwise block its channel for
    // 103 s.
    if (now < lastNow_) {
        // The clock was reset (a new frame loop): old deadlines are void.
        for (auto& o : oneShots_) o.until = 0;
    }
    lastNow_ = now;
    return now;
}

void AudioSystem::SetClock(Clock clock) {
    clock_ = std::move(clock);
    lastNow_ = 0;
    // Deadlines on the old clock mean nothing on the new one.
    for (auto& o : oneShots_) o.until = 0;
}

void AudioSystem::GrowChannels(int count) {
    // Never shrinks, since that would invalidate numbers already handed out. Without a mixer used_
    // still grows, and Open() catches up.
    if (count <= int(used_.size())) return;
    used_.resize(std::size_t(count), false);
    if (mixer_) Mix_AllocateChannels(count);
}

int AudioSystem::AllocateChannel() {
    auto it = std::find(used_.begin(), used_.end(), false);
    if (it == used_.end()) {
        int old = int(used_.size());
        // Sizes go 0, 8, 16 and so on; when all 8 are taken, the caller gets channel 8, the first
        // new one.
        GrowChannels(std::max(8, old * 2));
        it = used_.begin() + old;
    }
    *it = true;
    return int(it - used_.begin());
}

void AudioSystem::ReleaseChannel(int channel) {
    if (channel < 0 || channel >= int(used_.size())) return;
    HaltChannel(channel);
    // Channel volume persists in the mixer, so it is reset for the next owner.
    SetChannelVolume(channel, 1);
    used_[std::size_t(channel)] = false;
}

int AudioSystem::ChannelsInUse() const { return int(std::count(used_.begin(), used_.end(), true)); }

AudioSystem::OneShotSlot AudioSystem::AcquireOneShot(double until) {
    // Read before the search, because Now() itself may void the deadlines.
    double now = Now();
    OneShotChannel* pick = nullptr;
    for (auto& o : oneShots_) {
        if (o.until <= now) {
            pick = &o;
            break;
        }
    }
    if (!pick && int(oneShots_.size()) < kMaxOneShots) {
        oneShots_.push_back({AllocateChannel(), 0, 0});
        pick = &oneShots_.back();
    }
    if (!pick) {
        // With all slots busy, deadlines 3.0, 1.5 and 2.0 give up the one at 1.5, which has least
        // left to play.
        pick = &*std::min_element(oneShots_.begin(), oneShots_.end(),
                                  [](const auto& a, const auto& b) { return a.until < b.until; });
    }
    HaltChannel(pick->channel);
    pick->until = until;
    // A fresh ticket cuts off the former holder: its HoldsOneShot turns false and its EndOneShot
    // does nothing. Tickets start at 1, so a default slot's 0 matches none.
    pick->ticket = nextTicket_++;
    return {pick->channel, pick->ticket};
}

bool AudioSystem::HoldsOneShot(const OneShotSlot& slot) const {
    double now = Now();
    for (const auto& o : oneShots_) {
        if (o.channel == slot.channel) return o.ticket == slot.ticket && now < o.until;
    }
    return false;
}

void AudioSystem::EndOneShot(const OneShotSlot& slot) {
    for (auto& o : oneShots_) {
        if (o.channel == slot.channel && o.ticket == slot.ticket) {
            HaltChannel(o.channel);
            o.until = 0;
        }
    }
}

void AudioSystem::PlayOnChannel(int channel, const AudioClip& clip, bool loop, float volume) {
    if (!mixer_ || channel < 0 || (driver_ == "dummy" && !playsOnDummy_)) return;
    Mix_Chunk* chunk = clip.Chunk();
    if (!chunk) return;
    // Set before playing, or the sound could begin at the volume the channel last had.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        Log::Warning("audio: cannot play '" + clip.Name() + "' on channel " + std::to_string(channel) + ": " +
                     Mix_GetError());
}

void AudioSystem::HaltChannel(int channel) {
    if (mixer_ && channel >= 0) Mix_HaltChannel(channel);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
    if (mixer_ && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void AudioSystem::ExpireChannel(int channel, double seconds) {
    // Mix_ExpireChannel takes 0 as no expiry, so at least 1 ms is passed: 0.25 s gives 250, and
    // 0.0002 s rounds to 0 and becomes 1.
    if (mixer_ && channel >= 0) Mix_ExpireChannel(channel, std::max(1, int(std::lround(seconds * 1000))));
}

void AudioSystem::SetMasterMute(bool muted) {
    // Stored even without a mixer, for Open() to apply.
    masterMuted_ = muted;
    if (mixer_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

// Without a mixer this is false, so a player waiting to restart a loop does not wait forever.
bool AudioSystem::ChannelBusy(int channel) const { return mixer_ && channel >= 0 && Mix_Playing(channel) != 0; }

}  // namespace engine
