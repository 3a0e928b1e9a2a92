#pragma once
// The stage-progress gauge of the HUD: a filled bar and a marker along it.
#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class PlayFlowSystem_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(PlayFlowSystem_Manager, engine::Component)
public:
    inline static engine::Ref<PlayFlowSystem_Manager> Instance;

    engine::Ref<engine::Image> gaugeImg;
    engine::Ref<engine::Transform> arrowTrf;
    float arrowWidth = kUnsetFloat;  // the marker's travel at 100 %, in the bar's local units

    template <class V>
    void Reflect(V& v) {
        v.Field("gaugeImg", gaugeImg);
        v.Field("arrowTrf", arrowTrf);
        v.Field("arrowWidth", arrowWidth);
    }

    void Init_Func() override;
    void GameStart_Func() override {}
    void GameEnd_Func() override {}
    // Fill = _percent; marker at (arrowWidth x _percent, 0, 0); no clamping.
    void SetPlayFlow_Func(float _percent);
    // The bar follows the stage level.
    void LevelUp_Func(const LevelUp& _levelUp);
};
