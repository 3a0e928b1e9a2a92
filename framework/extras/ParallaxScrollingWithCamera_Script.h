#pragma once
// Parallax that follows the camera: at the end of every frame in which the
// camera moved, the layers scroll by its travel since activation.
#include <functional>

#include "framework/extras/ParallaxScrolling_Script.h"
#include "framework/time/SequenceData.h"

namespace Brindle::FrameWork::Extras {

class ParallaxScrollingWithCamera_Script : public ParallaxScrolling_Script {
    BRINDLE_COMPONENT(ParallaxScrollingWithCamera_Script, ParallaxScrolling_Script)
public:
    using CameraPosDel = std::function<engine::Vector2()>;

    ~ParallaxScrollingWithCamera_Script() override = 0;

    void Activate_Func() override;
    void Deactivate_Func(bool _isInit) override;
    bool IsFollowing() const { return followCameraCorData.IsActivate(); }
    engine::Vector2 GetInitCameraPos() const { return initCameraPos; }

protected:
    // The camera's position: the camera system's, or the main camera's
    // while there is no camera system.
    virtual CameraPosDel GetCameraPosDel_Func();

private:
    SequenceData followCameraCorData;
    engine::Vector2 initCameraPos;

    engine::Sequence FollowCamera_Cor(CameraPosDel _del);
};

}  // namespace Brindle::FrameWork::Extras
