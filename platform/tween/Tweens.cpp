/*
 * Builds tweens from a getter, a setter and an end value, and hands them to the tween system of
 * the target's world. The shortcuts on components go through On, which adds the null check and
 * ties the tween to its target; PunchScale does the same steps by hand because it needs its own
 * core type. FloatTo has no object to take a world from, so it is given one or uses the current
 * one.
 */
#include "platform/tween/Tweens.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

namespace engine::Tweens {
namespace {

// Returns false after logging, and the callers then return an empty handle, on which chained
// settings such as SetDelay do nothing.
bool Present(const void* target, const char* shortcut) {
    if (target) return true;
    Log::Error(std::string("Tweens::") + shortcut + ": no target (null); no tween made");
    return false;
}

// A value tween on a component T, read and written through its own Ref.
template <class T, class V, class Get, class Set>
Tween On(T* target, const char* kind, V end, float duration, Get get, Set set) {
    if (!Present(target, kind)) return {};
    // The lambdas outlive this call, so they hold a Ref that can tell when the component is gone,
    // not the raw pointer.
    Ref<T> ref(target);
    auto core = detail::MakeValueTween<V>([ref, get] { return get(*ref.Get()); },
                                          [ref, set](V v) {
                                              // Once the component is destroyed the Ref reads null
                                              // and the write is skipped.
                                              if (T* t = ref.Get()) set(*t, v);
                                          },
                                          end);
    // This is what lets calls such as Kill(target) find the tween, and what TargetLost looks at.
    // The match is on this exact object: a tween on a Transform is not found through another
    // component beside it.
    core->target = Ref<Object>(target);
    core->kind = kind;
    return TweenSystem::Of(target->world()).Add(std::move(core), duration);
}

}  // namespace

// The end is a point in world space, so a parent that moves meanwhile does not shift it; with
// LocalMoveTo the end moves along with the parent.
Tween MoveTo(Transform* target, Vector3 end, float duration) {
    return On(
        target, "MoveTo", end, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween LocalMoveTo(Transform* target, Vector3 end, float duration) {
    return On(
        target, "LocalMoveTo", end, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween ScaleTo(Transform* target, Vector3 end, float duration) {
    return On(
        target, "ScaleTo", end, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

// Only the end is uniform: from a start of (1, 2, 1) to 1.5, the halfway value is (1.25, 1.75,
// 1.25).
Tween ScaleTo(Transform* target, float end, float duration) {
    return ScaleTo(target, Vector3{end, end, end}, duration);
}

Tween PunchScale(Transform* target, Vector3 strength, float duration, int vibrato, float elasticity) {
    if (!Present(target, "PunchScale")) return {};
    // There is no end value to pass, because a punch finishes on the scale it read at its start.
    auto core = std::make_shared<detail::PunchScaleTween>(Ref<Transform>(target), strength, vibrato, elasticity);
    core->target = Ref<Object>(target);
    return TweenSystem::Of(target->world()).Add(std::move(core), duration);
}

Tween FadeTo(Graphic* target, float alpha, float duration) {
    return On(
        target, "FadeTo", alpha, duration, [](Graphic& g) { return g.GetColor().a; },
        [](Graphic& g, float a) {
            // ColorTo writes alpha as well, so when both run on one graphic, the tween added later
            // has the last word on alpha in each frame.
            Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        });
}

Tween FadeTo(SpriteRenderer* target, float alpha, float duration) {
    return On(
        target, "FadeTo", alpha, duration, [](SpriteRenderer& s) { return s.GetColor().a; },
        [](SpriteRenderer& s, float a) {
            Color c = s.GetColor();
            c.a = a;
            s.SetColor(c);
        });
}

// All four channels are tweened, so an end colour with a different alpha fades the graphic too.
Tween ColorTo(Graphic* target, Color end, float duration) {
    return On(
        target, "ColorTo", end, duration, [](Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); });
}

Tween ColorTo(SpriteRenderer* target, Color end, float duration) {
    return On(
        target, "ColorTo", end, duration, [](SpriteRenderer& s) { return s.GetColor(); },
        [](SpriteRenderer& s, Color c) { s.SetColor(c); });
}

// From 0.2 to 1 at an eased progress of 0.5 this writes 0.2 + 0.8 * 0.5 = 0.6. An ease that
// overshoots to 1.1 hands the setter 1.08, since the interpolation is not clamped.
Tween FillTo(Image* target, float end, float duration) {
    return On(
        target, "FillTo", end, duration, [](Image& i) { return i.FillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween SizeDeltaTo(RectTransform* target, Vector2 end, float duration) {
    return On(
        target, "SizeDeltaTo", end, duration, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

Tween AnchorPosTo(RectTransform* target, Vector2 end, float duration) {
    return On(
        target, "AnchorPosTo", end, duration, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween AnchorPosXTo(RectTransform* target, float end, float duration) {
    return On(
        target, "AnchorPosXTo", end, duration, [](RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float x) {
            // Reading y at each write lets an AnchorPosYTo run on the same target: with x going
            // from 0 to 100, a quarter of the way writes 25 and whatever y is by then.
            r.SetAnchoredPosition({x, r.AnchoredPosition().y});
        });
}

Tween AnchorPosYTo(RectTransform* target, float end, float duration) {
    return On(
        target, "AnchorPosYTo", end, duration, [](RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.AnchoredPosition().x, y});
        });
}

Tween OrthoSizeTo(Camera* target, float end, float duration) {
    return On(
        target, "OrthoSizeTo", end, duration, [](Camera& c) { return c.OrthographicSize(); },
        [](Camera& c, float v) { c.SetOrthographicSize(v); });
}

Tween FloatTo(World& world, std::function<float()> getter, std::function<void(float)> setter, float end,
              float duration) {
    // Calling an empty std::function throws, and that would happen later, inside a step, so it is
    // refused here.
    if (!getter || !setter) {
        Log::Error("Tweens::FloatTo: getter or setter missing; no tween made");
        return {};
    }
    // No target is set, so calls by target pass this tween over until SetTarget is used, and no
    // object's destruction ends it; KillAll still reaches it.
    auto core = detail::MakeValueTween<float>(std::move(getter), std::move(setter), end);
    core->kind = "FloatTo";
    return TweenSystem::Of(world).Add(std::move(core), duration);
}

Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    // The current world is looked up once, at this call; the tween stays in that world's system
    // afterwards.
    return FloatTo(World::Current(), std::move(getter), std::move(setter), end, duration);
}

}  // namespace engine::Tweens
