/*
 * Moves a tiled image's rect a little each frame in a sequence, while a separate tween fades its
 * alpha. Init_Func has to succeed first: it measures the sprite and sets targetRtrf, and without
 * that Activate_Func logs an error and starts nothing. OnDeactivate_Func lets the scroll run on
 * under the fade-out and stops it when the fade completes, while Deactivate_Func stops the scroll
 * at once.
 */
#include "framework/loading/UI_Tiling_Script.h"

#include <cmath>

#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace Brindle::Loading {

void UI_Tiling_Script::Init_Func() {
    if (!targetImg || !targetImg->GetSprite()) return;
    const auto& sprite = targetImg->GetSprite();
    // A multiplier of 0 or less counts as 1, which keeps the division below valid. A sprite 256
    // pixels wide with a multiplier of 2 gives a repeat distance of 128.
    float ppu = targetImg->pixelsPerUnitMultiplier > 0 ? targetImg->pixelsPerUnitMultiplier : 1;
    imgSize = engine::Vector2{static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())} / ppu;
    // Must be read before the alpha is set to 0 below, or the fade-in would have 0 as its goal.
    alphaValue = targetImg->Alpha();
    // Hidden until activated, which fades it in to that alpha.
    if (enterTime > 0) targetImg->SetAlpha(0);
    engine::RectTransform* rect = targetImg->rectTransform();
    if (!rect) return;
    rect->SetAnchorMin({-2, -2});
    rect->SetAnchorMax({3, 3});
    rect->SetAnchoredPosition({0, 0});
    // Set last, as the sign that setup went through: Activate_Func and the loop in OnTiling_Cor
    // both test it.
    targetRtrf = rect;
}

void UI_Tiling_Script::Activate_Func() {
    if (!targetRtrf) {
        engine::Log::Error("UI_Tiling_Script on '" + gameObject()->PathName() +
                           "': activated without an initialized tiled image (targetImg or its sprite is missing)");
        return;
    }
    onTilingCorData.StartSequence_Func(OnTiling_Cor(), SequenceStartType::StopAndStart);
    // A fade-out still under way would pull the alpha back to 0, and its completion would stop the
    // scroll just started.
    fadeTwn.Kill();
    if (enterTime > 0)
        fadeTwn = engine::Tweens::FadeTo(targetImg.Get(), alphaValue, enterTime).SetEase(engine::Ease::Linear);
}

engine::Sequence UI_Tiling_Script::OnTiling_Cor() {
    engine::Vector2 remaining = imgSize;
    while (targetRtrf) {
        float dt = engine::Time::DeltaTime();
        engine::Vector2 step = tilingSpeed * dt;
        engine::Vector2 pos = targetRtrf->AnchoredPosition() + step;
        // Counts down the distance left on each axis, whatever the direction. With a width of 100
        // and steps of 30 it goes 70, 40, 10, -20, so the fourth step snaps x to 0 and starts a
        // new count. An axis with speed 0 stays where it is.
        remaining.x -= std::abs(step.x);
        remaining.y -= std::abs(step.y);
        if (remaining.x <= 0) {
            pos.x = 0;
            remaining.x = imgSize.x;
        }
        if (remaining.y <= 0) {
            pos.y = 0;
            remaining.y = imgSize.y;
        }
        targetRtrf->SetAnchoredPosition(pos);
        co_await engine::Wait::NextFrame();
    }
}

void UI_Tiling_Script::OnDeactivate_Func() {
    fadeTwn.Kill();
    if (exitTime <= 0 || !targetImg) {
        onTilingCorData.StopSequence_Func();
        return;
    }
    // The completion may run after this component is gone, so it holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<UI_Tiling_Script> self(this);
    fadeTwn = engine::Tweens::FadeTo(targetImg.Get(), 0, exitTime).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->onTilingCorData.StopSequence_Func();
    });
}

void UI_Tiling_Script::Deactivate_Func(bool) { onTilingCorData.StopSequence_Func(); }

BRINDLE_REGISTER(UI_Tiling_Script)

}  // namespace Brindle::Loading
