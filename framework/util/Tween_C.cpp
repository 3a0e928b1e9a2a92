/*
 * Plays a scale punch on a transform, reusing a tween cached in the transform's world. A call
 * resolves the defaults, rewinds what runs on the transform, drops a stale cache entry, builds a
 * tween if none is left, then resets the scale and restarts. The default power and duration are
 * shared by all worlds and must be set before a call relies on them.
 */
#include "framework/util/Tween_C.h"

#include <cmath>
#include <limits>

#include "platform/core/ErrorPolicy.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace Brindle {

namespace {
// NaN marks a default as not set, which leaves every ordinary number, 0 included, usable as a
// setting.
float defaultPower = std::numeric_limits<float>::quiet_NaN();
float defaultDuration = std::numeric_limits<float>::quiet_NaN();

// The punch tweens of one world by transform; an entry goes with its transform.
struct PunchTweens : engine::WorldSystem {
    explicit PunchTweens(engine::World&) {}
    void OnComponentDestroyed(engine::Component& c) override {
        if (auto* t = dynamic_cast<engine::Transform*>(&c)) dic.erase(t);
    }
    std::unordered_map<const engine::Transform*, Tween_C::TweenData> dic;
};
}  // namespace

// This looks in the current world, while OnPunch_Func uses the world of its transform.
std::unordered_map<const engine::Transform*, Tween_C::TweenData>& Tween_C::TweenDic() {
    return engine::World::Current().GetSystem<PunchTweens>().dic;
}

void Tween_C::SetDefault_Func(float twn_Power, float twn_Duraion) {
    defaultPower = twn_Power;
    defaultDuration = twn_Duraion;
}

void Tween_C::OnPunch_Func(engine::Transform* transform, float punchPower, float duration, float originScale,
                           std::function<void()> del) {
    BRINDLE_RETURN_IF(!transform, "Tween_C::OnPunch_Func", "the transform is null");
    if (punchPower == -1) punchPower = defaultPower;
    if (duration == -1) duration = defaultDuration;
    if (std::isnan(punchPower) || std::isnan(duration)) {
        engine::Log::Error("Tween_C.OnPunch_Func) twn_Power and twn_Duraion of the UI defines are not set, on '" +
                           transform->gameObject()->name + "'");
        return;
    }

    // Every tween of the transform (its punch and any other) back to its start.
    engine::TweenSystem::Of(transform->world()).Rewind(transform);

    auto& dic = transform->world().GetSystem<PunchTweens>().dic;
    auto it = dic.find(transform);
    // An entry is stale when its address now belongs to another transform or its tween is no
    // longer active; restarting it would not move this transform.
    if (it != dic.end() && (it->second.target.Get() != transform || !it->second.twn.IsActive())) {
        dic.erase(it);
        it = dic.end();
    }
    // Power and duration are fixed in the tween here too: after a first call with 0.2, a call with
    // 0.5 replays 0.2 for as long as the entry lasts.
    if (it == dic.end()) {
        TweenData data;
        data.originScale = engine::Vector3::One() * originScale;
        data.target = transform;
        const engine::Vector3 endScale = data.originScale;
        engine::Ref<engine::Transform> target = transform;
        data.twn = engine::Tweens::PunchScale(transform, engine::Vector3::One() * punchPower, duration, 10, 1);
        // Without auto-kill the finished tween stays available for the next Restart, and the pause
        // leaves the start to the end of this method.
        data.twn.SetAutoKill(false).Pause().OnComplete([target, endScale, del] {
            if (engine::Transform* t = target.Get()) t->SetLocalScale(endScale);
            if (del) del();
        });
        it = dic.emplace(transform, std::move(data)).first;
    }
    // The scale is reset before the restart, so a punch cut off halfway doesn't begin from a
    // distorted size.
    transform->SetLocalScale(it->second.originScale);
    it->second.twn.Restart();
}

}  // namespace Brindle
