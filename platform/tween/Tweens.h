#pragma once
// Tween shortcuts on engine targets. Each starts a tween at once (playing, killed
// when it finishes) and returns its handle for the fluent settings:
//
//     Tweens::ScaleTo(transform, {1.5f, 1.5f, 1}, 0.5f).SetDelay(0.5f).OnComplete([&] { ... });
//
// The tween is tied to the target it writes: destroying it kills the tween
// silently. A null target logs an error and returns an empty handle.
#include <functional>

#include "platform/tween/TweenSystem.h"

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class Image;
class SpriteRenderer;
class Camera;

namespace Tweens {

Tween MoveTo(Transform* target, Vector3 end, float duration);       // world position
Tween LocalMoveTo(Transform* target, Vector3 end, float duration);  // local position
Tween ScaleTo(Transform* target, Vector3 end, float duration);      // local scale
Tween ScaleTo(Transform* target, float end, float duration);        // (end, end, end)
// Swings the local scale around its start value and ends exactly on it. Runs on
// a linear clock unless SetEase says otherwise.
Tween PunchScale(Transform* target, Vector3 strength, float duration, int vibrato = 10, float elasticity = 1);

// Alpha only: the other channels are read at every step, so a colour tween can
// run beside it.
Tween FadeTo(Graphic* target, float alpha, float duration);  // images and texts
Tween FadeTo(SpriteRenderer* target, float alpha, float duration);
Tween ColorTo(Graphic* target, Color end, float duration);
Tween ColorTo(SpriteRenderer* target, Color end, float duration);
Tween FillTo(Image* target, float end, float duration);

Tween SizeDeltaTo(RectTransform* target, Vector2 end, float duration);
Tween AnchorPosTo(RectTransform* target, Vector2 end, float duration);
// One axis of the anchored position; the other is left as it is at every step.
Tween AnchorPosXTo(RectTransform* target, float end, float duration);
Tween AnchorPosYTo(RectTransform* target, float end, float duration);

Tween OrthoSizeTo(Camera* target, float end, float duration);

// A plain value read by `getter` at the start and written by `setter` at every
// step, in the current world. Tie it to an object with SetTarget when the
// functions use one.
Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween FloatTo(World& world, std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration);

}  // namespace Tweens
}  // namespace engine
