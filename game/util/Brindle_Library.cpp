/*
 * Implements the helpers for clips, fades, turns, curves and text conversion. They keep no state
 * of their own: the fades work on the graphic they are given, and the two fade sequences write
 * alpha through the same setters as the one-shot calls. Curve points are handed on to Math_C and
 * clip playback to PlayClipState.
 */
#include "game/util/Brindle_Library.h"

#include "platform/loop/Time.h"

#include <cmath>

#include "framework/util/ClipPlay.h"
#include "framework/util/Math_C.h"
#include "platform/anim/Animation.h"
#include "platform/runtime/Mathf.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

using engine::Vector2;
using engine::Vector3;

void Brindle_Library::Play_Func(engine::Animation* animation, const std::string& clipName, bool isRewind,
                                bool isImmediatly, float speed) {
    // Both checks come before PlayClipState, so a missing component or clip throws before playback
    // is touched.
    if (!animation) throw std::invalid_argument("애니메이션 컴포넌트가 비어있습니다. : ");
    engine::AnimationState* state = animation->State(clipName);
    if (!state) throw std::invalid_argument("애니메이션 클립이 없습니다. : " + clipName);
    Brindle::PlayClipState(*animation, *state, clipName, isRewind, isImmediatly, speed);
}

void Brindle_Library::SetFade_Func(engine::Graphic* target, float alpha) {
    if (target) target->SetColor(GetNaturalAlphaColor_Func(target->GetColor(), alpha));
}

void Brindle_Library::SetFade_Func(engine::SpriteRenderer* target, float alpha) {
    if (target) target->SetColor(GetNaturalAlphaColor_Func(target->GetColor(), alpha));
}

void Brindle_Library::SetNativeSize(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

// With a step of 0.25 and inValue 1 it writes 0.25, 0.5, 0.75, 1 and then 1.25, because 1 still
// passes the test. The starting 0 is never written. The time must be positive, since it divides
// the fixed step.
engine::Sequence Brindle_Library::SetFadeIn_Cor(float time, engine::Image* image, float inValue) {
    engine::Ref<engine::Image> target = image;
    const float step = engine::Time::FixedDeltaTime() / time;
    float alpha = 0;
    while (alpha <= inValue) {
        // The image may go during a wait, so the reference is tested again before each write.
        if (!target) co_return;
        alpha += step;
        SetNaturalAlphaColor_Func(target.Get(), alpha);
        co_await engine::Wait::FixedStep();
    }
}

engine::Sequence Brindle_Library::SetFadeOut_Cor(float time, engine::Image* image, float outValue) {
    engine::Ref<engine::Image> target = image;
    const float step = engine::Time::FixedDeltaTime() / time;
    float alpha = 1;
    // With a step of 0.25 and outValue 0 the last write is -0.25, as 0 still passes.
    while (alpha >= outValue) {
        if (!target) co_return;
        alpha -= step;
        SetNaturalAlphaColor_Func(target.Get(), alpha);
        co_await engine::Wait::FixedStep();
    }
}

engine::Quaternion Brindle_Library::GetLookAt_Func(Vector3 thisPos, Vector3 target) {
    Vector3 d = target - thisPos;
    // Points closer than this give a zero direction, whose atan2 is 0, hence the -90 degree
    // result.
    d = d.Magnitude() > 1e-5f ? d.Normalized() : Vector3{};
    // atan2 measures from the right, while an unturned object points up: a target straight above
    // gives 90 - 90 = 0.
    const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
    // A quaternion holds the sine and cosine of half the turn.
    const float half = angle * engine::Mathf::Deg2Rad * 0.5f;
    return engine::Quaternion{0, 0, std::sin(half), std::cos(half)};
}

engine::Quaternion Brindle_Library::GetLookAt_Func(Vector2 thisPos, Vector2 target) {
    return GetLookAt_Func(Vector3(thisPos), Vector3(target));
}

Vector3 Brindle_Library::GetBezier_Func(Vector3 startPos, Vector3 curvePos, Vector3 arrivePos, float time) {
    return Brindle::Math_C::GetBezier_Func(startPos, curvePos, arrivePos, time);
}

Vector2 Brindle_Library::GetBezier_Func(Vector2 startPos, Vector2 curvePos, Vector2 arrivePos, float time) {
    return Brindle::Math_C::GetBezier_Func(startPos, curvePos, arrivePos, time);
}

int Brindle_Library::ToInt(std::string_view text) { return text.empty() ? 0 : engine::NumberParse::Int32(text); }

float Brindle_Library::ToFloat(std::string_view text) {
    // Unlike in ToInt, malformed text does not throw here.
    return text.empty() ? 0.0f : engine::NumberParse::TryFloat(text).value_or(0.0f);
}

bool Brindle_Library::ToBool(std::string_view text) {
    // The comparison is case-sensitive, so "true" gives false.
    return text == "TRUE" || text == "True" || text == "T" || text == "1";
}
