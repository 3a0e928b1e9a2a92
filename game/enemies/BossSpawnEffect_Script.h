#pragma once
// The flash where a boss's minion enters: grows, fades out and removes itself
// lifeTime seconds (game time) after it is activated.
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class BossSpawnEffect_Script : public engine::Component {
    BRINDLE_COMPONENT(BossSpawnEffect_Script, engine::Component)
public:
    float lifeTime = kUnsetFloat;
    engine::Ref<engine::Image> effectImage;

    template <class V>
    void Reflect(V& v) {
        v.Field("lifeTime", lifeTime);
        v.Field("effectImage", effectImage);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void OnEnable() override;

private:
    engine::Sequence Life_Cor();
};
