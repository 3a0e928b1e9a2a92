/*
 * Plays a one-shot effect: enabling the object starts a sequence that runs a scale tween and a
 * fade tween side by side over lifeTime, waits equally long, then destroys the object.
 */
#include "game/enemies/BossSpawnEffect_Script.h"

#include "game/util/Brindle_Library.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void BossSpawnEffect_Script::CheckSceneData_Func(SceneCheck& check) {
    // The negated form lets a NaN through; a number of 0 or less is reported.
    check.Require(!(lifeTime <= 0), "lifeTime", "must be above 0");
}

void BossSpawnEffect_Script::OnEnable() { StartSequence(this, Life_Cor()); }

Sequence BossSpawnEffect_Script::Life_Cor() {
    transform()->SetLocalScale({0.3f, 0.3f, 1});
    Tweens::ScaleTo(transform(), 1.2f, lifeTime);
    if (Image* img = effectImage.Get()) {
        Brindle_Library::SetFade_Func(img, 1);
        Tweens::FadeTo(img, 0, lifeTime);
    }
    co_await Wait::Seconds(lifeTime);
    world().Destroy(gameObject());
}

GAME_SCENE_CHECKED(BossSpawnEffect_Script)
BRINDLE_REGISTER(BossSpawnEffect_Script)
