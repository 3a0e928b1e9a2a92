#pragma once
// An audio player on a scene object, with a mixer channel of its own (taken
// when the player wakes or first plays, given back when it is destroyed).
//
// Play() starts the clip from the beginning, cutting what the player played;
// PlayOneShot() plays a clip once on top, on a shared spare channel, without
// cutting anything. Stop() ends both. Volume is kept in 0..1 (2 is heard as
// 1); a one-shot is heard at volume × scale, capped at 1; mute silences all
// of it while everything keeps playing. What plays, since when and how loud
// is kept by the player itself on the audio clock, so it reads the same with
// a real device, the dummy driver or no device at all.
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipField.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"

namespace engine {

class AudioSource : public Component {
    BRINDLE_COMPONENT(AudioSource, Component)
public:
    AudioSource() = default;
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    template <class V>
    void Reflect(V& v) {
        v.Field("clip", clip_);
        v.Field("volume", volume_);
        v.Field("loop", loop_);
        v.Field("mute", mute_);
        v.Field("playOnAwake", playOnAwake_);
        v.Method("Play", &AudioSource::Play);
        v.Method("Stop", &AudioSource::Stop);
    }

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A different clip stops what the player plays (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const;
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Stop();
    // The player's own clip plays (one-shots do not count).
    bool IsPlaying() const;
    // Seconds into the playing clip; 0 when it does not play.
    double Time() const;

    // What can be heard from this player now.
    struct Sound {
        std::shared_ptr<AudioClip> clip;
        float volume = 0;  // as heard: 0 when muted, at most 1
        double time = 0;
        bool oneShot = false;
    };
    std::vector<Sound> Playing() const;
    int OneShotsPlaying() const;
    // The volume the mixer gets for the player's own clip.
    float HeardVolume() const { return mute_ ? 0.0f : Volume(); }
    // The player's mixer channel; -1 until it wakes or plays.
    int Channel() const { return channel_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        AudioSystem::OneShotSlot slot;
        std::shared_ptr<AudioClip> clip;
        double start = 0;
        float scale = 1;
    };

    void EnsureChannel();
    bool CanPlay(const char* what) const;
    float OneShotVolume(float scale) const;
    void ApplyVolumes();
    void PruneOneShots() const;
    double Elapsed() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;

    int channel_ = -1;
    bool playing_ = false;
    std::shared_ptr<AudioClip> playingClip_;
    bool playingLoop_ = false;
    bool restartLoop_ = false;
    double start_ = 0;
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
