#pragma once
// The level-up banner, played each time a boss appears.
#include <vector>

#include "game/shared/IBossSpawn.h"
#include "game/presentation/DirectionData.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class Direction_LevelUp_Script : public engine::Component, public IBossSpawn {
    BRINDLE_COMPONENT(Direction_LevelUp_Script, engine::Component)
public:
    std::vector<DirectionData> directionDataArr;
    // The ribbon behind the banner's lines; none: the lines alone.
    engine::Ref<engine::Image> bannerImg;

    void Init_Func();
    void CheckSceneData_Func(SceneCheck& check);
    // Starts LevelUp_Cor.
    void BossSpawn_Func() override;
    engine::Sequence LevelUp_Cor();

    template <class V>
    void Reflect(V& v) {
        v.Field("directionDataArr", directionDataArr);
        v.Field("bannerImg", bannerImg);
        v.Method("BossSpawn_Func", &Direction_LevelUp_Script::BossSpawn_Func);
    }
};
