#pragma once
// The fever banner, played when the player starts fever mode.
#include <vector>

#include "game/presentation/DirectionData.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class Direction_FeverTime_Script : public engine::Component {
    BRINDLE_COMPONENT(Direction_FeverTime_Script, engine::Component)
public:
    std::vector<DirectionData> directionDataArr;
    // The ribbon behind the banner's lines; none: the lines alone.
    engine::Ref<engine::Image> bannerImg;

    void Init_Func();
    void CheckSceneData_Func(SceneCheck& check);
    // Starts OnFever_Cor.
    void OnFever_Func();
    // Only creates the sequence; OnFever_Func hands it to StartSequence.
    engine::Sequence OnFever_Cor();

    template <class V>
    void Reflect(V& v) {
        v.Field("directionDataArr", directionDataArr);
        v.Field("bannerImg", bannerImg);
        v.Method("OnFever_Func", &Direction_FeverTime_Script::OnFever_Func);
    }
};
