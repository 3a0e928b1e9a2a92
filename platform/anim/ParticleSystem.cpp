/*
 * Steps a particle emitter frame by frame: Advance ages and moves the living particles, spawns new
 * ones from bursts and the rate, then lets CheckStopped report the end once. Play resets the run,
 * Stop ends it, and Emit can add particles at any moment. Spawning comes after the aging, so new
 * particles stay at age 0 and at their starting point until the next step.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Mathf.h"
#include "platform/runtime/Random.h"

namespace engine {

BRINDLE_REGISTER(ParticleSystem)

void ParticleSystem::Awake() { AnimationSystem::Of(world()); }  // steps the live particle systems from now

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // A call during emission does not restart the run. Once emission has ended a new run may begin
    // while old particles still fly.
    if (emitting_) return;
    runTime_ = 0;
    emitCarry_ = 0;
    burstsFresh_ = true;
    holdFrame_ = Time::FrameCount();
    emitting_ = true;
    playing_ = true;
    wasAlive_ = true;
}

// wasAlive_ is left set, so the next Advance can still report the stop, even if clearing removed
// the last particle.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::CheckStopped() {
    if (!wasAlive_ || IsAlive()) return;
    // Cleared before the callback, so a Play from inside it sets the flag again and that run's end
    // is reported too.
    wasAlive_ = false;
    playing_ = false;
    if (onStopped_) {
        // A copy is called because the callback may replace onStopped_ while it runs.
        auto callback = onStopped_;
        World::Guard(this, "particle stop callback", callback);
    }
    if (sendStopMessage) gameObject()->SendMessage("OnParticleSystemStopped");
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return worldSpace ? p.position : transform()->TransformPoint(p.position);
}

void ParticleSystem::Emit(int n) {
    for (int i = 0; i < n; ++i) EmitOne();
    if (!particles_.empty()) wasAlive_ = true;
}

void ParticleSystem::EmitOne() {
    // Particles above the limit are dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Random& rng = Random::Default();
    Particle p;
    // With direction 90 and spread 60 the angle falls between 60 and 120 degrees.
    float angle = (direction + rng.Range(-spread / 2, spread / 2)) * Mathf::Deg2Rad;
    Vector3 dir{std::cos(angle), std::sin(angle), 0};
    Vector3 offset{};
    if (shapeRadius > 0) {
        RandomPoint r = rng.InsideUnitCircle();
        offset = Vector3{r.x, r.y, 0} * shapeRadius;
    }
    p.position = worldSpace ? transform()->Position() + offset : offset;
    p.velocity = dir * startSpeed;
    p.lifetime = std::max(startLifetime, 0.0f);
    p.startSize = p.size = startSize;
    p.startColor = p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt, int frame) {
    const double step = frame == holdFrame_ ? 0.0 : dt;
    // Age and move the living particles.
    if (step > 0) {
        const Vector3 g{gravity.x, gravity.y, 0};
        const float fdt = static_cast<float>(step);
        for (Particle& p : particles_) {
            p.age += fdt;
            p.velocity += g * fdt;
            p.position += p.velocity * fdt;
        }
        // Ages are float sums of frame times: allow for their rounding.
        std::erase_if(particles_, [](const Particle& p) { return p.age + 1e-4f >= p.lifetime; });
        for (Particle& p : particles_) {
            float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
            // A start size of 10 with an end multiplier of 0.5 gives 7.5 at half of the life.
            p.size = p.startSize * Mathf::LerpUnclamped(1, endSizeMultiplier, life);
            p.color = p.startColor * Color::Lerp(Color::White(), endColor, life);
        }
    }
    // Emit.
    if (emitting_) {
        double from = runTime_;
        double to = runTime_ + step;
        // A long frame may cross several cycles: with duration 5, run time 4.9 and a step of 0.3,
        // this emits for 0.1 up to the end, then for 0.2 from the start.
        for (int cycle = 0; cycle < 1000; ++cycle) {
            double end = duration > 0 ? std::min(to, static_cast<double>(duration)) : to;
            for (const ParticleBurst& b : bursts) {
                double t = b.time;
                // After the first step of a cycle the lower bound is exclusive, so a burst at the
                // time just reached does not fire twice.
                if ((burstsFresh_ ? t >= from : t > from) && t <= end) Emit(b.count);
            }
            burstsFresh_ = false;
            emitCarry_ += (end - from) * std::max(rateOverTime, 0.0f);
            int n = static_cast<int>(emitCarry_);
            // The fraction is carried over: at rate 10 and steps of 0.016, each adds 0.16, so the
            // seventh reaches 1.12, emits one particle and keeps 0.12.
            emitCarry_ -= n;
            Emit(n);
            if (to < duration || duration <= 0) {
                runTime_ = to;
                break;
            }
            if (!looping) {
                runTime_ = duration;
                emitting_ = false;
                break;
            }
            // Next cycle of a looping run.
            to -= duration;
            from = 0;
            burstsFresh_ = true;
            // The cycle ended exactly at its duration. burstsFresh_ stays set, so bursts at 0 fire
            // in the next step.
            if (to <= 0) {
                runTime_ = 0;
                break;
            }
        }
    }
    CheckStopped();
}

}  // namespace engine
