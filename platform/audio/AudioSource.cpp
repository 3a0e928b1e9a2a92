/*
 * Keeps each player's state on the audio clock and sends the mixer matching commands as that state
 * changes. Whether a clip plays, and how far in it is, follows from start_, playingClip_ and
 * playingLoop_; the mixer is asked only in Update, which waits for a channel to fall quiet before
 * restarting a loop. One-shots sit in oneShots_ as tickets for shared channels that another player
 * may take over, so the list is pruned before it is counted, listed or given new volumes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace engine {

BRINDLE_REGISTER(AudioSource)

namespace {

// std::clamp would hand NaN back, since comparisons with it are false, so NaN becomes 0 first.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace

AudioSource::~AudioSource() {
    // A player that never took a channel must not call Get(), which could open the device just to
    // destroy it.
    if (channel_ < 0 && oneShots_.empty()) return;
    AudioSystem& audio = AudioSystem::Get();
    for (const auto& o : oneShots_) audio.EndOneShot(o.slot);
    if (channel_ >= 0) audio.ReleaseChannel(channel_);
}

void AudioSource::EnsureChannel() {
    if (channel_ < 0) channel_ = AudioSystem::Get().AllocateChannel();
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource on '") + (gameObject() ? gameObject()->name : std::string("?")) +
                 "': " + what + " ignored: the player is disabled or its object is inactive");
    return false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    if (playing_) {
        playing_ = false;
        playingClip_.reset();
        AudioSystem::Get().HaltChannel(channel_);
    }
}

// Clamped on reading too, because Reflect exposes volume_ directly, past SetVolume.
float AudioSource::Volume() const { return Clamp01(volume_); }

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

float AudioSource::OneShotVolume(float scale) const {
    if (mute_) return 0;
    // Volume 0.5 at scale 1.5 gives 0.75, at scale 3 it gives 1; a negative scale counts as 0.
    return Clamp01(Volume() * std::max(0.0f, scale));
}

void AudioSource::ApplyVolumes() {
    AudioSystem& audio = AudioSystem::Get();
    if (channel_ >= 0) audio.SetChannelVolume(channel_, HeardVolume());
    // Prune first: a lapsed one-shot's channel may already carry another player's sound, whose
    // volume would be changed.
    PruneOneShots();
    for (const auto& o : oneShots_) audio.SetChannelVolume(o.slot.channel, OneShotVolume(o.scale));
}

double AudioSource::Elapsed() const { return AudioSystem::Get().Now() - start_; }

bool AudioSource::IsPlaying() const {
    if (!playing_ || !playingClip_) return false;
    double length = playingClip_->Length();
    // An empty clip never counts as playing, which also keeps Time() from taking fmod by zero.
    if (length <= 0) return false;
    return playingLoop_ || Elapsed() < length;
}

double AudioSource::Time() const {
    if (!IsPlaying()) return 0;
    double elapsed = std::max(0.0, Elapsed());
    return playingLoop_ ? std::fmod(elapsed, playingClip_->Length()) : elapsed;
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    // Both are read before playingLoop_ and start_ change. A 2 s loop at 5 s elapsed is at
    // position 1; start_ becomes now - 1, so with looping off it ends in 1 s instead of counting
    // as long over.
    bool wasPlaying = IsPlaying();
    double position = Time();
    loop_ = loop;
    if (!wasPlaying) return;
    // Keep the position; the clip now ends at its end or goes round.
    start_ = AudioSystem::Get().Now() - position;
    playingLoop_ = loop;
    restartLoop_ = false;
    AudioSystem& audio = AudioSystem::Get();
    if (!loop) {
        audio.ExpireChannel(channel_, playingClip_->Length() - position);
    } else if (position <= 0) {
        // Looping set right after Play (as players that fade in do): start over looping.
        audio.PlayOnChannel(channel_, *playingClip_, true, HeardVolume());
    } else {
        // Restarting now would jump back to the beginning, so Update does it once the channel is
        // quiet.
        restartLoop_ = true;
    }
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    EnsureChannel();
    AudioSystem& audio = AudioSystem::Get();
    // Halting and clearing come before the clip test, so Play() without a clip still ends the old
    // sound.
    audio.HaltChannel(channel_);
    playing_ = false;
    playingClip_.reset();
    restartLoop_ = false;
    if (!clip_) return;
    playing_ = true;
    playingClip_ = clip_;
    playingLoop_ = loop_;
    start_ = audio.Now();
    audio.PlayOnChannel(channel_, *clip_, loop_, HeardVolume());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning(std::string("AudioSource on '") + (gameObject() ? gameObject()->name : std::string("?")) +
                     "': PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    PruneOneShots();
    AudioSystem& audio = AudioSystem::Get();
    double now = audio.Now();
    // The entry shares ownership of the clip until it is pruned or stopped.
    OneShot shot{audio.AcquireOneShot(now + clip->Length()), clip, now, volumeScale};
    audio.PlayOnChannel(shot.slot.channel, *clip, false, OneShotVolume(volumeScale));
    oneShots_.push_back(std::move(shot));
}

void AudioSource::Stop() {
    AudioSystem& audio = AudioSystem::Get();
    if (channel_ >= 0) audio.HaltChannel(channel_);
    playing_ = false;
    playingClip_.reset();
    for (const auto& o : oneShots_) audio.EndOneShot(o.slot);
    oneShots_.clear();
}

void AudioSource::PruneOneShots() const {
    AudioSystem& audio = AudioSystem::Get();
    std::erase_if(oneShots_, [&](const OneShot& o) {
        if (audio.HoldsOneShot(o.slot)) return false;
        // If another one-shot has taken the channel, the ticket no longer matches and this call
        // leaves the new sound alone.
        audio.EndOneShot(o.slot);  // over: the channel is free at once
        return true;
    });
}

int AudioSource::OneShotsPlaying() const {
    PruneOneShots();
    return int(oneShots_.size());
}

std::vector<AudioSource::Sound> AudioSource::Playing() const {
    std::vector<Sound> out;
    if (IsPlaying()) out.push_back({playingClip_, HeardVolume(), Time(), false});
    PruneOneShots();
    double now = AudioSystem::Get().Now();
    for (const auto& o : oneShots_) out.push_back({o.clip, OneShotVolume(o.scale), now - o.start, true});
    return out;
}

void AudioSource::Awake() { EnsureChannel(); }

void AudioSource::OnEnable() {
    // Applies at each enabling, not only the first; OnDisable has dropped the position, so the
    // clip starts from the beginning.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::Update() {
    // A loop switched on while the clip played: start it again on the mixer when
    // the first pass ends (the player's clock already goes round).
    AudioSystem& audio = AudioSystem::Get();
    if (!restartLoop_) return;
    // Stopped or no longer looping since the request, so the pending restart is dropped.
    if (!playing_ || !playingLoop_ || !playingClip_) {
        restartLoop_ = false;
    } else if (!audio.ChannelBusy(channel_)) {
        // start_ stays as it is: the clock has already counted the first pass.
        restartLoop_ = false;
        audio.PlayOnChannel(channel_, *playingClip_, true, HeardVolume());
    }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
