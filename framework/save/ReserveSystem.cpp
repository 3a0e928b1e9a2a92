/*
 * Merges repeated requests into spaced runs of one callback, polled by a coroutine. OnReserve_Func
 * only raises a flag, so a deferred request runs only while the loop started by Activate_Func is
 * alive.
 */
#include "framework/save/ReserveSystem.h"

#include <utility>

#include "framework/time/Sequence_C.h"
#include "platform/loop/Time.h"

namespace Brindle::ReserveSystem {

ReserveSystem::ReserveSystem(float _nextChangeTime, std::function<void()> _callback, engine::Component* _host)
    : nextChangeTime(_nextChangeTime), callback(std::move(_callback)) {
    if (!_host) _host = Sequence_C::GetRunner();
    host_ = _host;
}

// The watcher ends with its host; the owner stops it earlier through Deactivate_Func.
ReserveSystem::~ReserveSystem() = default;

void ReserveSystem::Activate_Func() {
    // Without this stop, a second activation would leave two loops on the same flag and timer.
    Deactivate_Func();
    timer = engine::Time::UnscaledTime();
    isReserve = false;
    cor = engine::StartSequence(host_.Get(), Reserve_Cor());
}

void ReserveSystem::OnReserve_Func(bool _isImmediate) {
    if (_isImmediate) {
        if (callback) callback();
        return;
    }
    isReserve = true;
}

void ReserveSystem::Deactivate_Func() {
    if (cor.IsSet() && engine::World::TryCurrent()) engine::StopSequence(cor);
    cor = {};
}

engine::Sequence ReserveSystem::Reserve_Cor() {
    while (true) {
        const float now = engine::Time::UnscaledTime();
        if (isReserve && timer <= now) {
            // Flag and timer are set before the callback, so a request made inside it stays
            // pending. With an interval of 3, a run at 10 sets the timer to 13; requests at 11 and
            // 12 share one run on the first check from 13 on.
            isReserve = false;
            timer = now + nextChangeTime;
            if (callback) callback();
        }
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Brindle::ReserveSystem
