#pragma once
// Parallax scrolling: groups of background elements moved by a fraction of an
// offset. A group's addMovePosRate r keeps (1 - r) of the offset: r = 1 stays
// put, r = 0 moves with the whole offset.
#include <vector>

#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Extras {

struct ParallaxScrollingElem {
    engine::Ref<engine::Transform> targetTrf;
    engine::Vector2 initPos;  // its world position at activation

    template <class V>
    void Reflect(V& v) {
        v.Field("targetTrf", targetTrf);
    }
};

struct ParallaxScrollingElemGroup {
    float addMovePosRate = 1;
    std::vector<ParallaxScrollingElem> elemArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("addMovePosRate", addMovePosRate);
        v.Field("elemArr", elemArr);
    }
};

class ParallaxScrolling_Script : public engine::Component {
    BRINDLE_COMPONENT(ParallaxScrolling_Script, engine::Component)
public:
    bool isStaticY = true;  // vertical travel is ignored
    std::vector<ParallaxScrollingElemGroup> elemGroupArr;

    ~ParallaxScrolling_Script() override = 0;

    void Init_Func() { Deactivate_Func(true); }
    // Every element records its node's world position.
    virtual void Activate_Func();
    void OnScrolling_Func(engine::Vector2 _pos);
    virtual void Deactivate_Func(bool) {}

    template <class V>
    void Reflect(V& v) {
        v.Field("isStaticY", isStaticY);
        v.Field("elemGroupArr", elemGroupArr);
    }
};

}  // namespace Brindle::FrameWork::Extras
