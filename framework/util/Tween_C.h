#pragma once
// A scale punch on a transform: one paused tween kept per transform (by the
// transform's world) and restarted on every call.
#include <functional>
#include <unordered_map>

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace Brindle {

class Tween_C {
public:
    struct TweenData {
        engine::Tween twn;
        engine::Vector3 originScale;
        engine::Ref<engine::Transform> target;  // to tell a reused address from the cached transform
    };

    // punchPower or duration -1 take the UI defaults (SetDefault_Func). The
    // completion scale and action are those of the first call for a transform.
    static void OnPunch_Func(engine::Transform* transform, float punchPower = -1, float duration = -1,
                             float originScale = 1, std::function<void()> del = {});
    static void OnPunch_Func(engine::Component* component, float punchPower = -1, float duration = -1,
                             float originScale = 1, std::function<void()> del = {}) {
        OnPunch_Func(component ? component->transform() : nullptr, punchPower, duration, originScale, std::move(del));
    }

    // The UI defines' twn_Power and twn_Duraion, set by the data tables.
    static void SetDefault_Func(float twn_Power, float twn_Duraion);

    // The running world's punches by transform (an entry goes with its transform).
    static std::unordered_map<const engine::Transform*, TweenData>& TweenDic();
};

}  // namespace Brindle
