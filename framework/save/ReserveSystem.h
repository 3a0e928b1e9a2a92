#pragma once
// Deferred runs of one callback, at most one per interval of real time. A
// watcher sequence on the host checks once per frame: a pending run whose time
// has come clears the flag, sets the next earliest time and runs the callback.
// An immediate run does not touch the schedule.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/sequence/Sequence.h"

namespace Brindle::ReserveSystem {

class ReserveSystem {
public:
    // A missing host is replaced by the framework's sequence runner.
    ReserveSystem(float _nextChangeTime, std::function<void()> _callback, engine::Component* _host = nullptr);
    ~ReserveSystem();
    ReserveSystem(const ReserveSystem&) = delete;
    ReserveSystem& operator=(const ReserveSystem&) = delete;

    void Activate_Func();
    void OnReserve_Func(bool _isImmediate);
    void Deactivate_Func();

    float timer = 0;  // unscaled seconds since start-up: earliest next deferred run
    bool isReserve = false;
    float nextChangeTime = 0;
    std::function<void()> callback;
    engine::SequenceHandle cor;

    engine::Component* GetHost() const { return host_.Get(); }

private:
    engine::Sequence Reserve_Cor();
    engine::Ref<engine::Component> host_;
};

}  // namespace Brindle::ReserveSystem
