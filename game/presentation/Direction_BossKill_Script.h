#pragma once
// The boss-kill banner: a boss that does not end the game is celebrated over
// its ribbon before the game takes its break (the options panel and an ad).
#include <vector>

#include "game/presentation/DirectionData.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class Direction_BossKill_Script : public engine::Component {
    BRINDLE_COMPONENT(Direction_BossKill_Script, engine::Component)
public:
    std::vector<DirectionData> directionDataArr;
    engine::Ref<engine::Image> bannerImg;

    void Init_Func();
    void CheckSceneData_Func(SceneCheck& check);
    // Starts BossKill_Cor and answers how long it lasts (seconds of game time).
    float OnBossKill_Func();
    engine::Sequence BossKill_Cor();

    template <class V>
    void Reflect(V& v) {
        v.Field("directionDataArr", directionDataArr);
        v.Field("bannerImg", bannerImg);
    }
};
