#pragma once
// The framework's helper class: text-to-value conversions and number text,
// dates and clock text, array, list, queue and dictionary helpers, transform,
// layout and 2D geometry shortcuts. Static operations only.
//
// Arrays and lists are both std::vector here; reads outside a container give
// the default value. Missing dictionary keys give the default value and raise
// nothing (unlike the game-side helper class).
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/util/Debug_C.h"
#include "framework/util/EnumCompare.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TimeSpan.h"

struct SDL_Surface;

namespace engine {
class Graphic;
class Image;
class Text;
class SpriteRenderer;
class GridLayoutGroup;
class VerticalLayoutGroup;
class ScrollRect;
class Sprite;
class Animation;
class AnimationClip;
class Animator;
class CircleCollider2D;
}  // namespace engine

namespace Brindle {

// World or local (self) space for the transform helpers.
enum class Space { World = 0, Self = 1 };

class Brindle_Library {
public:
    enum class Pivot { None = 0, TopLeft = 1, Top = 2, TopRight = 3, Left = 4, Center = 5, Right = 6, BottomLeft = 7, Bottom = 8, BottomRight = 9 };
    enum class ScrollRectDir { None = 0, Vertical = 1, Horizontal = 2 };

    static constexpr std::string_view Signature = "_C";
    static constexpr std::string_view Format_N0 = "{0:N0}";
    static constexpr std::string_view Format_N1 = "{0:N1}";
    static constexpr std::string_view Format_N2 = "{0:N2}";
    static constexpr std::string_view Format_N3 = "{0:N3}";
    static constexpr std::string_view Format_N4 = "{0:N4}";
    static constexpr std::string_view N0 = "N0";
    static constexpr std::string_view Format_D = "D{0}";

    static constexpr std::string_view TimeFormat_HMSms = "{0:00}:{1:00}:{2:00}.{3:00}";
    static constexpr std::string_view TimeFormat_MSms = "{0:00}:{1:00}.{2:00}";
    static constexpr std::string_view TimeFormat_HMS = "{0:00}:{1:00}:{2:00}";
    static constexpr std::string_view TimeFormat_MS = "{0:00}:{1:00}";
    static constexpr std::string_view TimeFormat_Sms = "{0:00}.{1:00}";
    static constexpr std::string_view TimeFormat_S = "{0:00}";

    // ---- conversions and number text

    // 0 for an empty text; "," removed first when isCheckComma. Throws
    // engine::FormatError naming the text when it is no integer.
    static int ToInt(std::string_view text, bool isCheckComma = false);
    static float ToFloat(std::string_view text);    // 0 when empty or malformed
    static double ToDouble(std::string_view text);  // 0 when empty or malformed
    static std::uint8_t ToByte(std::string_view text);
    // Exactly "True", "TRUE", "T" or "1".
    static bool ToBool(std::string_view text);
    template <class E>
        requires std::is_enum_v<E>
    static int ToInt(E value) {
        return static_cast<int>(value);
    }
    // Truncates towards zero, or rounds halves to the even neighbour.
    static int ToInt(float value, bool isRound);
    static int ToInt(double value, bool isRound);

    static int GetPercent_Func(float value);
    static std::string GetPercentStr_Func(float value, int pointNumber, bool isContainPercent);
    static std::string ToString_Func(int value);
    // pointNumber <= 0: no decimals; 1..3 that many; 4 or more: four.
    static std::string ToString_Func(float value, int pointNumber);
    static std::string ToString_Second_Func(float value);
    static std::string ToString_TensionTime_Func(float value);
    static std::string ToString_Fill_Func(int value, int fillZero);
    static bool IsNullOrWhiteSpace_Func(std::string_view text);
    static bool IsCompare_Func(std::string_view text, std::string_view target) { return text == target; }
    static void RemoveAll_Func(std::string& builder) { builder.clear(); }

    // ---- dates and times

    static engine::DateTime GetMidNight_Func(engine::DateTime dt);
    static engine::DateTime GetNextDayOfWeek_Func(engine::DateTime dt, engine::DayOfWeek day);
    static engine::DateTime GetNextBeginningOfMonth_Func(engine::DateTime dt);
    static engine::DateTime GetAfterDay_Func(engine::DateTime dt, int days, bool isMidnight);
    static double GetTotalSec_Func(engine::DateTime dt) { return GetTimeSpan_Func(dt).TotalSeconds(); }
    static double GetTotalMin_Func(engine::DateTime dt) { return GetTimeSpan_Func(dt).TotalMinutes(); }
    static engine::TimeSpan GetTimeSpan_Func(engine::DateTime dt) { return engine::TimeSpan(dt.Ticks()); }
    static bool IsPassedDay_Func(engine::DateTime dt, engine::DateTime target);
    static std::string ToString_HMS_Func(engine::TimeSpan span, bool isIncludeHour, bool isIncludeMilliSecond);
    static std::string ToString_HMS_Func(engine::DateTime dt, bool isIncludeMilliSecond, bool isIncludeHour);
    static std::string ToString_MS_Func(engine::DateTime dt, bool isIncludeMilliSecond, bool isIncludeSecondToMinute);
    // A negative span gives the zero date-time.
    static engine::DateTime ToDateTime_Func(engine::TimeSpan span);
    static std::string ToString_Time_Func(engine::DateTime value, bool isIncludeMinuteToHour, bool isIncludeMilliSecond,
                                          bool isIncludeHour, bool isIncludeSecondToMinute);

    // ---- arrays and lists

    template <class T>
    static bool Contain_Func(const std::vector<T>& arr, const T& item) {
        return std::find(arr.begin(), arr.end(), item) != arr.end();
    }
    template <class T>
    static bool Contain_Func(const std::vector<T>& arr, const std::vector<T>& targetArr) {
        for (const T& t : targetArr) {
            if (Contain_Func(arr, t)) return true;
        }
        return false;
    }
    template <class C>
    static bool IsHave_Func(const C* container, int minItemNum) {
        return container && static_cast<int>(container->size()) >= minItemNum;
    }
    template <class C>
    static bool IsHave_Func(const C& container, int minItemNum) {
        return static_cast<int>(container.size()) >= minItemNum;
    }
    template <class T>
    static std::vector<T> GetAdd_Func(const std::vector<T>& arr, const T& item) {
        std::vector<T> out(arr);
        out.push_back(item);
        return out;
    }
    // The elements that differ from the item (the caller passes one that occurs once).
    template <class T>
    static std::vector<T> GetRemove_Func(const std::vector<T>& arr, const T& item) {
        std::vector<T> out;
        out.reserve(arr.empty() ? 0 : arr.size() - 1);
        for (const T& e : arr) {
            if (!(e == item)) out.push_back(e);
        }
        return out;
    }
    // By position; for an int array GetRemove_Func(arr, n) is by item, and this is the by-position form.
    template <class T>
    static std::vector<T> GetRemoveAt_Func(const std::vector<T>& arr, int index) {
        if (index < 0 || index >= static_cast<int>(arr.size())) return arr;
        return GetRemove_Func(arr, arr[static_cast<size_t>(index)]);
    }
    template <class T>
        requires(!std::is_same_v<T, int>)
    static std::vector<T> GetRemove_Func(const std::vector<T>& arr, int index) {
        return GetRemoveAt_Func(arr, index);
    }
    template <class T>
    static std::vector<T> InsertFirst_Func(const std::vector<T>& arr, const T& item) {
        std::vector<T> out;
        out.reserve(arr.size() + 1);
        out.push_back(item);
        out.insert(out.end(), arr.begin(), arr.end());
        return out;
    }
    template <class T>
    static int GetRandID_Func(const std::vector<T>& arr) {
        return engine::Random::Default().Range(0, static_cast<int>(arr.size()));
    }
    // The last element; default when empty.
    template <class T>
    static T GetLastItem_Func(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    static T GetHalfItem_Func(const std::vector<T>& list) {
        return list.empty() ? T{} : list[list.size() / 2];
    }

    // A uniform index in [startIndex, lastIndex) (lastIndex -1: the length), moved
    // off exceptIndex to the next index, or to 0 past the end. Empty: default, id 0.
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr, int& randID, int startIndex, int lastIndex, int exceptIndex) {
        randID = 0;
        if (arr.empty()) return T{};
        int index = 0;
        if (arr.size() > 1) {
            if (lastIndex == -1) lastIndex = static_cast<int>(arr.size());
            index = engine::Random::Default().Range(startIndex, lastIndex);
            if (exceptIndex >= 0 && index == exceptIndex) index = exceptIndex + 1 < lastIndex ? exceptIndex + 1 : 0;
            if (index < 0 || index >= static_cast<int>(arr.size())) index = 0;
        }
        randID = index;
        return arr[static_cast<size_t>(index)];
    }
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr, int& randID) {
        return GetRandItem_Func(arr, randID, 0, -1, -1);
    }
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr) {
        int id = 0;
        return GetRandItem_Func(arr, id, 0, -1, -1);
    }
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr, int startIndex, int lastIndex) {
        int id = 0;
        return GetRandItem_Func(arr, id, startIndex, lastIndex, -1);
    }

    // pickNum distinct positions; the source is left permuted (its last pickNum
    // slots hold the picks in reverse order). False, with two error lines, when
    // pickedArr is too short.
    template <class T>
    static bool GetRandomPickNonAlloc_Func(std::vector<T>& arr, int pickNum, std::vector<T>& pickedArr) {
        if (static_cast<int>(pickedArr.size()) < pickNum || static_cast<int>(arr.size()) < pickNum) {
            LogPickError(pickNum, static_cast<int>(arr.size()));
            return false;
        }
        const int length = static_cast<int>(arr.size());
        for (int i = 0; i < pickNum; ++i) {
            int b = engine::Random::Default().Range(0, length - i);
            pickedArr[static_cast<size_t>(i)] = arr[static_cast<size_t>(b)];
            std::swap(arr[static_cast<size_t>(b)], arr[static_cast<size_t>(length - 1 - i)]);
        }
        return true;
    }
    // Nothing (with the two error lines) when the source is shorter than pickNum.
    template <class T>
    static std::optional<std::vector<T>> GetRandomPick_Func(std::vector<T>& arr, int pickNum) {
        if (static_cast<int>(arr.size()) < pickNum) {
            LogPickError(pickNum, static_cast<int>(arr.size()));
            return std::nullopt;
        }
        std::vector<T> picked(static_cast<size_t>(std::max(pickNum, 0)));
        GetRandomPickNonAlloc_Func(arr, pickNum, picked);
        return picked;
    }
    template <class T>
    static std::optional<std::vector<T>> GetRandomPick_Func(const std::vector<T>& list, int pickNum) {
        std::vector<T> copy(list);
        return GetRandomPick_Func(copy, pickNum);
    }

    template <class T>
    static bool SetSameLength_Func(std::vector<T>& arr, const std::vector<T>& setArr) {
        if (arr.size() != setArr.size()) return false;
        std::copy(setArr.begin(), setArr.end(), arr.begin());
        return true;
    }
    template <class T>
    static void Swap_Func(std::vector<T>& arr, int i, int j) {
        const int n = static_cast<int>(arr.size());
        if (i == j || i < 0 || j < 0 || i >= n || j >= n) return;
        std::swap(arr[static_cast<size_t>(i)], arr[static_cast<size_t>(j)]);
    }
    // rightIsRightDel(left, right) true: left goes after right (the comparison
    // answers +1, else -1). Equal elements may swap. The order handed to the
    // sort is strict, so a delegate that is also true for equal elements (>=)
    // cannot send it past the ends.
    template <class T, class F>
    static void Sort_Func(std::vector<T>& arr, F rightIsRightDel) {
        std::sort(arr.begin(), arr.end(),
                  [&](const T& a, const T& b) { return !rightIsRightDel(a, b) && rightIsRightDel(b, a); });
    }
    template <class T>
    static int GetIndex_Func(const std::vector<T>& arr, const T& item, bool isSearchAscending = true) {
        const int n = static_cast<int>(arr.size());
        if (isSearchAscending) {
            for (int i = 0; i < n; ++i) {
                if (arr[static_cast<size_t>(i)] == item) return i;
            }
        } else {
            for (int i = n - 1; i >= 0; --i) {
                if (arr[static_cast<size_t>(i)] == item) return i;
            }
        }
        return -1;
    }
    template <class T>
    static bool TryGetItem_Func(const std::vector<T>& arr, int index, T& item) {
        if (index < 0 || index >= static_cast<int>(arr.size())) {
            item = T{};
            return false;
        }
        item = arr[static_cast<size_t>(index)];
        return true;
    }

    template <class T>
    static void AddNewItem_Func(std::vector<T>& list, const T& item) {
        list.push_back(item);
    }
    template <class T>
    static void AddNewItem_Func(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
    }
    template <class T>
    static void Add_Func(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
    }
    // Inserts even a duplicate; true (with a warning) when the list held the item.
    template <class T>
    static bool InsertNewItem_Func(std::vector<T>& list, int index, const T& item) {
        bool had = Contain_Func(list, item);
        if (had) engine::Log::Warning("이미 삽입되어 있는 Item을 중복해서 삽입하였습니다. : " + ItemText(item));
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
        return had;
    }
    template <class T>
    static void Remove_Func(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    template <class T>
    static void RemoveLast_Func(std::vector<T>& list) {
        if (!list.empty()) list.pop_back();
    }
    // Removes and returns the element; default outside the list.
    template <class T>
    static T GetTakeItem_Func(std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) return T{};
        T item = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return item;
    }
    template <class T>
    static T GetTakeLastItem_Func(std::vector<T>& list) {
        return GetTakeItem_Func(list, static_cast<int>(list.size()) - 1);
    }
    template <class T, class C>
    static bool HasItem_Func(const std::queue<T, C>& queue) {
        return !queue.empty();
    }
    template <class T, class C>
    static bool TryDequeue_Func(std::queue<T, C>& queue, T& item) {
        if (queue.empty()) {
            item = T{};
            return false;
        }
        item = std::move(queue.front());
        queue.pop();
        return true;
    }

    // ---- dictionaries (std::map, std::unordered_map and the like)

    // A dictionary keyed by an enumeration that hashes and compares its integer.
    template <class K, class V>
        requires std::is_enum_v<K>
    static std::unordered_map<K, V, EnumCompare<K>, EnumCompare<K>> SetInstance_NoGC_EnumKey_Func(
        const EnumCompare<K>& comparer = EnumCompare<K>::Instance()) {
        return std::unordered_map<K, V, EnumCompare<K>, EnumCompare<K>>(0, comparer, comparer);
    }
    template <class M>
    static void Add_Func(M& dic, const typename M::key_type& key, const typename M::mapped_type& value) {
        dic.emplace(key, value);
    }
    template <class M>
    static void Remove_Func(M& dic, const typename M::key_type& key) {
        dic.erase(key);
    }
    template <class M>
    static bool TryRemove_Func(M& dic, const typename M::key_type& key, typename M::mapped_type& value) {
        auto it = dic.find(key);
        if (it == dic.end()) return false;
        value = std::move(it->second);
        dic.erase(it);
        return true;
    }
    // For a dictionary of arrays: every element of every array.
    template <class M, class V>
    static void SetClearToValue_Func(M& dic, const V& value) {
        for (auto& [key, arr] : dic) std::fill(arr.begin(), arr.end(), value);
    }
    template <class M>
    static typename M::mapped_type GetValue_Func(const M& dic, const typename M::key_type& key) {
        auto it = dic.find(key);
        return it == dic.end() ? typename M::mapped_type{} : it->second;
    }
    // When absent, the generated value is added under the key.
    template <class M, class F>
        requires std::is_invocable_r_v<typename M::mapped_type, F>
    static typename M::mapped_type GetValue_Func(M& dic, const typename M::key_type& key, F generateDel) {
        auto it = dic.find(key);
        if (it != dic.end()) return it->second;
        return dic.emplace(key, generateDel()).first->second;
    }
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic, const std::vector<typename M::key_type>& keys) {
        std::vector<typename M::mapped_type> out;
        out.reserve(keys.size());
        for (const auto& k : keys) out.push_back(GetValue_Func(dic, k));
        return out;
    }
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic) {
        std::vector<typename M::mapped_type> out;
        out.reserve(dic.size());
        for (const auto& [k, v] : dic) out.push_back(v);
        return out;
    }
    template <class M>
    static typename M::mapped_type GetTakeValue_Func(M& dic, const typename M::key_type& key) {
        typename M::mapped_type value{};
        TryRemove_Func(dic, key, value);
        return value;
    }
    // When absent, the generated value is returned without being added.
    template <class M, class F>
        requires std::is_invocable_r_v<typename M::mapped_type, F>
    static typename M::mapped_type GetTakeValue_Func(M& dic, const typename M::key_type& key, F generateDel) {
        typename M::mapped_type value{};
        if (TryRemove_Func(dic, key, value)) return value;
        return generateDel();
    }
    template <class M>
    static std::vector<typename M::key_type> GetKeys_Func(const M& dic) {
        std::vector<typename M::key_type> out;
        out.reserve(dic.size());
        for (const auto& [k, v] : dic) out.push_back(k);
        return out;
    }
    // Returns the old value (or default).
    template <class M>
    static typename M::mapped_type ReplaceValue_Func(M& dic, const typename M::key_type& key,
                                                     const typename M::mapped_type& value) {
        typename M::mapped_type old = GetValue_Func(dic, key);
        dic.erase(key);
        dic.emplace(key, value);
        return old;
    }

    // ---- transforms, rects and 2D geometry

    static void SetDefault_Func(engine::Transform* transform);
    static void LookAt_Func(engine::Transform* transform, const engine::Transform* target);
    static void LookAt_Func(engine::Transform* transform, engine::Vector2 target);
    static float GetAngle_Func(const engine::Transform* from, const engine::Transform* target, bool isRelativeToRotate);
    static float GetAngle_Func(engine::Vector3 from, engine::Vector3 target, bool isRelativeToRotate);
    static float GetAngle_Func(engine::Vector2 from, engine::Vector2 target, bool isRelativeToRotate);
    static void SetPos_Func(engine::Transform* transform, engine::Vector3 pos, Space space = Space::World);
    static void SetPosX_Func(engine::Transform* transform, float x, Space space = Space::World);
    static void SetPosY_Func(engine::Transform* transform, float y, Space space = Space::World);
    static void SetPosZ_Func(engine::Transform* transform, float z, Space space = Space::World);
    static void SetRotZ_Func(engine::Transform* transform, float angle, Space space = Space::World);
    static void SetScale_Func(engine::Transform* transform, float v);
    static void SetScaleUp_Func(engine::Transform* transform, float v);
    static void SetScaleRight_Func(engine::Transform* transform, float v);
    static float GetDistance_Func(const engine::Transform* a, const engine::Transform* b);
    static float GetDistance_Func(const engine::Transform* a, engine::Vector2 b);
    static float GetDistance_Func(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }
    static float GetDistance_Func(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b); }
    // The object names from the root down, joined by " / ".
    static std::string GetPath_Func(const engine::Transform* transform);
    static void SetParent_Func(engine::Transform* transform, engine::Transform* parent,
                               engine::Vector3 localPos = engine::Vector3::Zero(),
                               engine::Vector3 localScale = engine::Vector3::One());
    static bool TryFind_Func(const engine::Transform* transform, std::string_view childNameStr, engine::Transform*& child);
    static engine::RectTransform* GetRtrf_Func(const engine::Component* component);

    static engine::Color GetGradientColor_Func(engine::Color color, float value);
    static engine::Color GetNaturalAlphaColor_Func(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    // ---- UI images, texts and sprites

    // Red, green and blue kept, alpha set.
    static void SetFade_Func(engine::Graphic* target, float alpha);
    static void SetFade_Func(engine::SpriteRenderer* target, float alpha);
    static void SetNaturalAlphaColor_Func(engine::Graphic* target, float alpha) { SetFade_Func(target, alpha); }
    static void SetNaturalAlphaColor_Func(engine::SpriteRenderer* target, float alpha) { SetFade_Func(target, alpha); }
    // Red, green and blue from the colour, the image's own alpha kept.
    static void SetColorOnBaseAlpha_Func(engine::Image* image, engine::Color color);
    // Assigns the sprite, then sizes the image to the sprite's pixel size.
    static void SetNativeSize_Func(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    // The sprite's picture when its rect covers the whole picture; otherwise a new
    // surface of the rect's size holding the rect's pixels. When that copy cannot
    // be made, the sprite's picture. The sprite's own picture is shared with the
    // sprite (and keeps it alive); null for no sprite.
    static std::shared_ptr<SDL_Surface> GetTexture_Func(const std::shared_ptr<engine::Sprite>& sprite);
    // setValue / maxValue when both are above 0, else 0.
    template <class A, class B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
    static void FillAmount_Func(engine::Image* image, A setValue, B maxValue) {
        SetFill(image, setValue > 0 && maxValue > 0 ? static_cast<float>(setValue) / static_cast<float>(maxValue) : 0.0f);
    }
    static void SetText_Func(engine::Text* text, int value);
    // digitNum -1: the float's general text; otherwise ToString_Func(value, digitNum).
    static void SetText_Func(engine::Text* text, float value, int digitNum);
    // "N0" text when isContainComma, plain otherwise.
    static void SetText_Func(engine::Text* text, int value, bool isContainComma);

    // ---- animations and colliders

    // Nothing without a component. Activates its object, adds the clip under its
    // own name when missing, then: immediately parks it (speed 0) on its first
    // frame (rewind) or its last; otherwise rewind plays backwards from the end,
    // forward from the start.
    static void Play_Func(engine::Animation* animation, const std::shared_ptr<engine::AnimationClip>& clip,
                          bool isRewind = false, bool isImmediatly = false, float speed = 1);
    // The same with the component's default clip.
    static void Play_Func(engine::Animation* animation, bool isRewind = false, bool isImmediatly = false,
                          float speed = 1);
    static bool IsTag_Func(const engine::Animator* animator, const std::string& tagStr, int layer = 0);
    // Leaves no trace: the path log of a transform is switched off.
    static void OnLogPath_Func(const engine::Transform*, Debug_C::PrintLogType) {}
    // Radius = (the larger, or the smaller, of the sprite's width and height) x 0.5 + exSpace.
    static void SetRadius_Func(engine::CircleCollider2D* circleCollider, const engine::SpriteRenderer* spriteRenderer,
                               float exSpace = 0, bool isLargest = true);

    // ---- scroll contents

    // Columns = integer part of (2 x the grid's local x) / (cell width + horizontal
    // spacing); rows hold elemNum cells (one per row when no column fits);
    // height = rows x (cell height + vertical spacing).
    static float GetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum, int& rowNum);
    static float GetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum) {
        int rows = 0;
        return GetScrollRtrfHeightDynamic_Func(grid, elemNum, rows);
    }
    // Applies SetHeight_Func(rect, height + moreUnderSpaceY) to the given rect,
    // or to the grid's own rect when none is given; reports rows and height.
    static void SetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum, float moreUnderSpaceY,
                                                engine::RectTransform* rect, int& rowNum, float& contentHeight);
    // For a vertical layout of elemNum elements of elemHeight: height = n x elemHeight
    // + spacing x (n - 1) + top and bottom padding (no spacing without elements),
    // applied with SetHeight_Func to the given rect or, when none is given, to the
    // layout's own rect. Returns the height; 0 and nothing changed for no layout.
    static float SetScrollRtrfHeightDynamic_Func(const engine::VerticalLayoutGroup* layout, int elemNum, float elemHeight,
                                                 engine::RectTransform* rect = nullptr);
    static void SetScrollValue_Func(engine::ScrollRect* scrollRect, float value, ScrollRectDir dir);
    static void SetScrollValue_Func(engine::ScrollRect* scrollRect, ScrollRectDir dir) {
        SetScrollValue_Func(scrollRect, 1.0f, dir);
    }

    // Stretched across the top of the parent with the given height.
    static void SetHeight_Func(engine::RectTransform* rect, float height);
    static void SetStretch_Func(engine::RectTransform* rect, bool isScaleReset);
    static void SetAnchor_Func(engine::RectTransform* rect, Pivot pivot);
    static void SetAnchor_Func(engine::RectTransform* rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax);
    static engine::Vector2 GetAnchor_Func(Pivot pivot);
    // Rows of elemNum items in columnNum columns (a column count of 0 or less
    // puts one item per row); height = rows x elemHeight.
    static float GetScrollRtrfHeightDynamic_Func(int elemNum, int columnNum, float elemHeight, int& rowNum);
    // The same applied to the rect: SetHeight_Func(rect, height + moreUnderSpaceY).
    static float SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, int columnNum,
                                                 float elemHeight, float moreUnderSpaceY, int& rowNum);
    // Columns = integer part of scrollWidth / elemWidth.
    static float SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, float scrollWidth,
                                                 float elemWidth, float elemHeight, float moreUnderSpaceY, int& rowNum);

    static bool CheckInside_Func(engine::Vector2 point, engine::Vector2 min, engine::Vector2 max);
    static bool CheckInside_Func(engine::Vector2 point, const engine::Transform* min, const engine::Transform* max);
    static bool CheckClose_Func(engine::Vector2 point, engine::Vector2 target, float distance);
    static bool CheckClose_Func(engine::Vector2 point, const engine::Transform* target, float distance);
    static bool CheckDistance_Func(engine::Vector3 a, engine::Vector3 b, float innerDist);
    static bool CheckDistance_Func(engine::Vector2 a, engine::Vector2 b, float innerDist);
    static engine::Vector2 GetRight_Func(engine::Vector2 p, float v) { return {p.x + v, p.y}; }
    static engine::Vector2 GetLeft_Func(engine::Vector2 p, float v) { return {p.x - v, p.y}; }
    static engine::Vector2 GetUp_Func(engine::Vector2 p, float v) { return {p.x, p.y + v}; }
    static engine::Vector2 GetDown_Func(engine::Vector2 p, float v) { return {p.x, p.y - v}; }
    static engine::Vector2 GetHeight_Func(engine::Vector2 p, float v) { return {p.x, v}; }
    static engine::Vector2 GetRandX_Func(engine::Vector2 point, float minX, float maxX);
    static engine::Vector2 GetRandY_Func(engine::Vector2 point, float minY, float maxY);
    static engine::Vector2 GetRand_Func(engine::Vector2 point, float minX, float maxX, float minY, float maxY);
    static engine::Vector2 GetRand_Func(engine::Vector2 point);
    // Angle 0 is straight up, growing clockwise; without one it is random in [0, 360].
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector2 center, float radius, float angle);
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector2 center, float radius);
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector3 center, float radius, float angle) {
        return GetCircumferencePos_Func(center.XY(), radius, angle);
    }
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector3 center, float radius) {
        return GetCircumferencePos_Func(center.XY(), radius);
    }

private:
    static void LogPickError(int pickNum, int length);
    static void SetFill(engine::Image* image, float amount);
    template <class T>
    static std::string ItemText(const T& item) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if constexpr (std::is_enum_v<T>) {
                return std::to_string(static_cast<long long>(item));
            } else {
                return engine::Format::General(item);
            }
        } else if constexpr (requires { item->DebugName(); }) {
            return item ? item->DebugName() : std::string("null");
        } else {
            return "?";
        }
    }
};

}  // namespace Brindle
