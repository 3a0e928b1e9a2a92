#pragma once
// A small particle system: particles emitted at a rate and in bursts from the
// object's position, flying at a start speed in a direction spread, living for
// a lifetime, their size and colour going from their start values to the end
// values over that life. Particles are plain data for the renderer, in world
// space (or relative to the object when worldSpace is false).
//
// Play starts a run of `duration` seconds (repeated while looping); with
// playOnAwake it starts whenever the component is enabled. Stop ends the
// emission and, with clear, removes the particles. The system is alive while it
// emits or any particle lives; in the first frame step after it stops being
// alive it reports once: the stopped callback, and with sendStopMessage the
// by-name operation "OnParticleSystemStopped" on the object's components.
// Bursts fire when the run's time reaches them (a burst at 0 at the first step
// after Play); a run's time starts moving in the frame after the one of Play.
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/SceneObject.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    float size = 1;
    float rotation = 0;  // degrees about z
    Color startColor;
    Color color;
};

struct ParticleBurst {
    float time = 0;
    int count = 10;

    template <class V>
    void Reflect(V& v) {
        v.Field("time", time);
        v.Field("count", count);
    }
};

class ParticleSystem : public Component {
    BRINDLE_COMPONENT(ParticleSystem, Component)
public:
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 100;  // world units per second
    float startSize = 10;    // world units
    Color startColor = Color::White();
    float endSizeMultiplier = 1;      // size at the end of life, times the start size
    Color endColor = Color::White();  // multiplies the start colour at the end of life
    float rateOverTime = 10;          // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float direction = 90;   // degrees; 90 is up
    float spread = 360;     // degrees around the direction
    float shapeRadius = 0;  // emitted from a disc of this radius
    Vector2 gravity{0, 0};  // world units per second squared
    int maxParticles = 1000;
    bool worldSpace = true;
    bool useUnscaledTime = false;
    bool sendStopMessage = false;
    int sortingOrder = 0;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits n particles now (also when not playing).
    void Emit(int n);
    // Emitting, or any particle still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    // From Play until Stop, or until a run that does not loop ended and its particles died.
    bool IsPlaying() const { return playing_; }
    float RunTime() const { return static_cast<float>(runTime_); }
    void SetStoppedCallback(std::function<void()> callback) { onStopped_ = std::move(callback); }

    const std::vector<Particle>& Particles() const { return particles_; }
    // A particle's world position (they are stored relative to the object when not in world space).
    Vector3 WorldPosition(const Particle& p) const;
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    std::string SpritePath() const { return sprite_ ? sprite_->Path() : std::string(); }

    // Called by the animation system once a frame.
    void Advance(float dt, int frame);

    void Awake() override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("duration", duration);
        v.Field("looping", looping);
        v.Field("playOnAwake", playOnAwake);
        v.Field("startLifetime", startLifetime);
        v.Field("startSpeed", startSpeed);
        v.Field("startSize", startSize);
        v.Field("startColor", startColor);
        v.Field("endSizeMultiplier", endSizeMultiplier);
        v.Field("endColor", endColor);
        v.Field("rateOverTime", rateOverTime);
        v.Field("bursts", bursts);
        v.Field("direction", direction);
        v.Field("spread", spread);
        v.Field("shapeRadius", shapeRadius);
        v.Field("gravity", gravity);
        v.Field("maxParticles", maxParticles);
        v.Field("worldSpace", worldSpace);
        v.Field("useUnscaledTime", useUnscaledTime);
        v.Field("sendStopMessage", sendStopMessage);
        v.Field("sortingOrder", sortingOrder);
        v.Field("sprite", sprite_);
        v.Method("Play", &ParticleSystem::Play);
    }

private:
    void EmitOne();
    void CheckStopped();
    std::vector<Particle> particles_;
    SpritePtr sprite_;
    std::function<void()> onStopped_;
    double runTime_ = 0;
    double emitCarry_ = 0;
    int holdFrame_ = -1;
    bool emitting_ = false;
    bool playing_ = false;
    bool burstsFresh_ = true;  // bursts at the run's current time still due
    bool wasAlive_ = false;
};

}  // namespace engine
