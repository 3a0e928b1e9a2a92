#pragma once
// The game-side helpers: alpha fades, look-at turns, quadratic Bézier points,
// text conversions and dictionary lookups that fail loudly on a missing key
// ("Key 없음 : " and the key's text; an enumeration key prints its name).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/util/Brindle_Library.h"
#include "framework/util/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/FormatError.h"
#include "platform/runtime/Random.h"
#include "platform/sequence/Sequence.h"

namespace engine {
class Graphic;
class Image;
class SpriteRenderer;
class Sprite;
class Animation;
}  // namespace engine

// A lookup of a key the dictionary does not hold.
class KeyMissingError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class Brindle_Library {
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
    static float GetCalcValue_Func(float time, float multipleValue) { return multipleValue / time; }

    // Alpha from 0 up in steps of 0.02 / time, one per physics step, while it is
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
    static int ToInt(E value) {
        return static_cast<int>(value);
    }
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

    // ---- strict dictionary lookups (std::map, std::unordered_map and the like)

    template <class M>
    static const typename M::mapped_type& GetValue_Func(const M& dic, const typename M::key_type& key) {
        auto it = dic.find(key);
        if (it == dic.end()) throw KeyMissingError("Key 없음 : " + KeyText(key));
        return it->second;
    }
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic, const std::vector<typename M::key_type>& keys) {
        std::vector<typename M::mapped_type> out;
        out.reserve(keys.size());
        for (const auto& k : keys) out.push_back(GetValue_Func(dic, k));
        return out;
    }
    // Every value in the dictionary's key order.
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic) {
        return GetValue_Func(dic, GetKeys_Func(dic));
    }
    // returnNum values drawn uniformly from all values, with repetition.
    template <class M>
    static std::vector<typename M::mapped_type> GetValueRandom(const M& dic, int returnNum) {
        std::vector<typename M::mapped_type> all = GetValue_Func(dic);
        std::vector<typename M::mapped_type> out;
        if (all.empty()) return out;
        for (int i = 0; i < returnNum; ++i) {
            out.push_back(all[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(all.size())))]);
        }
        return out;
    }
    template <class M>
    static std::vector<typename M::key_type> GetKeys_Func(const M& dic) {
        return Brindle::Brindle_Library::GetKeys_Func(dic);
    }
    // Returns the old value; a missing key raises.
    template <class M>
    static typename M::mapped_type ReplaceValue_Func(M& dic, const typename M::key_type& key,
                                                     const typename M::mapped_type& value) {
        typename M::mapped_type old = GetValue_Func(dic, key);
        dic.erase(key);
        dic.emplace(key, value);
        return old;
    }
    template <class M>
    static void SetValueAll_Func(M& dic, const typename M::mapped_type& value) {
        for (auto& [k, v] : dic) v = value;
    }
    // For a dictionary of arrays: every element of every array.
    template <class M, class V>
        requires(!std::is_convertible_v<const V&, typename M::mapped_type>)
    static void SetValueAll_Func(M& dic, const V& value) {
        for (auto& [k, arr] : dic) {
            for (auto& e : arr) e = value;
        }
    }
    // Throws std::out_of_range for an empty list.
    template <class T>
    static const T& GetLastItem_Func(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetLastItem_Func: the list is empty");
        return list.back();
    }

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (std::is_enum_v<K>) {
            return Brindle::EnumText::ToString(key);
        } else if constexpr (std::is_arithmetic_v<K>) {
            return engine::Format::General(key);
        } else {
            return "?";
        }
    }
};
