/*
 * Forwards handle calls to the shared TweenCore. Changes go through Live(), which is null for an
 * empty or killed tween, so they fall through without effect while the setters still return the
 * handle for chaining. Calls that may start time running also pass the current frame number, which
 * the core uses to leave that frame uncounted.
 */
#include "platform/tween/Tween.h"

#include "platform/loop/Time.h"

namespace engine {

Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN delays both fail the comparison and become 0.
    if (auto* c = Live()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) c->ease = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // There is one callback slot, so a second call replaces the first callback.
    if (auto* c = Live()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (auto* c = Live()) c->realTime = realTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Live()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (auto* c = Live()) c->target.Reset(target);
    return *this;
}

Tween& Tween::Pause() {
    if (auto* c = Live()) c->Pause();
    return *this;
}

void Tween::Play() {
    if (auto* c = Live()) c->Play(Time::FrameCount());
}

void Tween::PlayForward() {
    if (auto* c = Live()) c->PlayForward(Time::FrameCount());
}

void Tween::PlayBackwards() {
    if (auto* c = Live()) c->PlayBackwards(Time::FrameCount());
}

void Tween::Restart() {
    if (auto* c = Live()) c->Restart(Time::FrameCount());
}

void Tween::Rewind() {
    if (auto* c = Live()) c->Rewind();
}

void Tween::Complete() {
    if (auto* c = Live()) c->Complete();
}

void Tween::Kill(bool complete) {
    if (auto* c = Live()) c->Kill(complete);
}

bool Tween::IsActive() const {
    auto* c = Live();
    // A destroyed target marks the core killed only when the core next checks it, so the loss is
    // tested here as well.
    return c && !c->TargetLost();
}

bool Tween::IsPlaying() const {
    auto* c = Live();
    return c && c->playing && !c->TargetLost();
}

// These getters read core_ without Live(), so a killed tween still reports its last state.
bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsBackwards() const { return core_ && core_->backwards; }
float Tween::Duration() const { return core_ ? core_->duration : 0; }
float Tween::Delay() const { return core_ ? core_->delay : 0; }
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0; }

}  // namespace engine
