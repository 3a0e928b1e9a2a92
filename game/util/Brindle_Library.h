#pragma once
// The game-side helpers: alpha fades, look-at turns, quadratic Bézier points,
// text conversions, and (from StrictDictionary) dictionary lookups that fail
// loudly on a missing key.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/util/EnumNames.h"
#include "game/util/StrictDictionary.h"
#include "platform/core/Math.h"
#include "platform/runtime/FormatError.h"
#include "platform/sequence/Sequence.h"

namespace engine {
class Graphic;
class Image;
class SpriteRenderer;
class Sprite;
class Animation;
}  // namespace engine

class Brindle_Library : public StrictDictionary {
public:
    // ---- animation

    // Plays the named clip: immediately parks it (speed 0) on its first frame
    // (rewind) or its last; otherwise rewind plays it backwards from the end,
    // forward from the start. Throws std::invalid_argument for a missing
    // component or clip.
    static void Play_Func(engine::Animation* animation, const std::string& clipName, bool isRewind = false,
                          bool isImmediatly = false, float speed = 1);

    // ---- fades and images

    static void SetFade_Func(engine::Graphic* target, float alpha);
    static void SetFade_Func(engine::SpriteRenderer* target, float alpha);
    static void SetNaturalAlphaColor_Func(engine::Graphic* target, float alpha) { SetFade_Func(target, alpha); }
    static void SetNaturalAlphaColor_Func(engine::SpriteRenderer* target, float alpha) { SetFade_Func(target, alpha); }
    static engine::Color GetNaturalAlphaColor_Func(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    // Assigns the sprite, then sizes the image to the sprite's pixel size.
    static void SetNativeSize(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);

    // Alpha from 0 up in steps of the fixed step / time, one per physics step, while it is
    // at most inValue (the last step may pass the target by one step). Ends when
    // the image goes.
    static engine::Sequence SetFadeIn_Cor(float time, engine::Image* image, float inValue);
    // Alpha from 1 down the same way while it is at least outValue.
    static engine::Sequence SetFadeOut_Cor(float time, engine::Image* image, float outValue);

    // ---- turns and curves

    // A turn about z that points the object's up side at the target (-90 degrees
    // for a target to the right or no direction at all).
    static engine::Quaternion GetLookAt_Func(engine::Vector3 thisPos, engine::Vector3 target);
    static engine::Quaternion GetLookAt_Func(engine::Vector2 thisPos, engine::Vector2 target);
    static engine::Vector3 GetBezier_Func(engine::Vector3 startPos, engine::Vector3 curvePos, engine::Vector3 arrivePos,
                                          float time);
    static engine::Vector2 GetBezier_Func(engine::Vector2 startPos, engine::Vector2 curvePos, engine::Vector2 arrivePos,
                                          float time);

    // ---- conversions

    template <class E>
    requires std::is_enum_v<E>
    static int ToInt(E value) { return static_cast<int>(value); }
    // A name of T ignoring case (or a number); throws engine::FormatError naming the text.
    template <Brindle::NamedEnum T>
    static T ToEnum(std::string_view text) {
        if (auto v = Brindle::EnumText::Parse<T>(text, true)) return *v;
        throw engine::FormatError("'" + std::string(text) + "' is not a value of the enumeration");
    }
    // 0 for the empty text; throws engine::FormatError naming malformed text.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);  // 0 when empty or malformed
    static bool ToBool(std::string_view text);    // exactly "TRUE", "True", "T" or "1"
};
