/*
 * Moves background elements by a share of an offset, which the camera variant supplies. Activation
 * records each element's position and then the camera's, and a sequence compares the camera with
 * its last seen position at each frame's end. Deactivating stops that sequence and leaves the
 * elements where they were last scrolled.
 */
#include "framework/extras/ParallaxScrolling_Script.h"

#include "framework/camera/CameraSystem_Manager.h"
#include "framework/extras/ParallaxScrollingWithCamera_Script.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Camera.h"

namespace Brindle::FrameWork::Extras {

ParallaxScrolling_Script::~ParallaxScrolling_Script() = default;

void ParallaxScrolling_Script::Activate_Func() {
    for (ParallaxScrollingElemGroup& g : elemGroupArr) {
        for (ParallaxScrollingElem& e : g.elemArr) {
            if (engine::Transform* t = e.targetTrf.Get()) {
                // Activating again after scrolling takes the scrolled position as the new start.
                const engine::Vector3 p = t->Position();
                e.initPos = {p.x, p.y};
            }
        }
    }
}

void ParallaxScrolling_Script::OnScrolling_Func(engine::Vector2 _pos) {
    const float y = isStaticY ? 0.0f : _pos.y;
    for (ParallaxScrollingElemGroup& g : elemGroupArr) {
        const float keep = 1 - g.addMovePosRate;
        for (ParallaxScrollingElem& e : g.elemArr) {
            if (engine::Transform* t = e.targetTrf.Get()) {
                // Computed from initPos rather than the current position, so repeated calls do not
                // add up: with rate 0.25 and x offset 4, an element starting at 10 lands on 13. z
                // becomes 0.
                t->SetPosition({e.initPos.x + _pos.x * keep, e.initPos.y + y * keep, 0});
            }
        }
    }
}

ParallaxScrollingWithCamera_Script::~ParallaxScrollingWithCamera_Script() = default;

ParallaxScrollingWithCamera_Script::CameraPosDel ParallaxScrollingWithCamera_Script::GetCameraPosDel_Func() {
    return [] {
        if (CameraSystem_Manager* cam = CameraSystem_Manager::Instance.Get()) return cam->GetCameraPos_Func();
        if (engine::Camera* main = engine::Camera::Main()) {
            const engine::Vector3 p = main->transform()->Position();
            return engine::Vector2{p.x, p.y};
        }
        return engine::Vector2{};
    };
}

void ParallaxScrollingWithCamera_Script::Activate_Func() {
    ParallaxScrolling_Script::Activate_Func();
    CameraPosDel del = GetCameraPosDel_Func();
    if (!del) return;
    // Must be set before the sequence starts, since every offset is measured from it.
    initCameraPos = del();
    followCameraCorData.StartSequence_Func(FollowCamera_Cor(std::move(del)), SequenceStartType::StopAndStart);
}

void ParallaxScrollingWithCamera_Script::Deactivate_Func(bool) { followCameraCorData.StopSequence_Func(); }

engine::Sequence ParallaxScrollingWithCamera_Script::FollowCamera_Cor(CameraPosDel _del) {
    // Starts at the origin, not at initCameraPos, so a camera resting elsewhere still triggers one
    // scroll with offset zero.
    engine::Vector2 last{0, 0};
    while (true) {
        co_await engine::Wait::EndOfFrame();
        const engine::Vector2 c = _del();
        // Compares squared lengths, which skips tiny jitter; last stays unchanged then, so slow
        // drift adds up until it passes the threshold.
        if ((c - last).SqrMagnitude() >= 9.9999994e-11f) {
            last = c;
            OnScrolling_Func(c - initCameraPos);
        }
    }
}

}  // namespace Brindle::FrameWork::Extras
