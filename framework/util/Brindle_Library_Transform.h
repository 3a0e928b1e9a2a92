/*
 * Gathers static helpers that work on the transforms passed in and keep no state of their own.
 * Position and z rotation setters use world space unless told otherwise, while scales are written
 * as local ones. Transforms that are acted on or measured must not be null, as the helpers use
 * them unchecked; GetPath_Func accepts null, and so does GetRtrf_Func for its component.
 */
#pragma once
// The framework helpers' transform part: positions, turns, scales, parents and
// paths of transforms, and 2D geometry shortcuts.
#include <string>
#include <string_view>

#include "framework/util/Debug_C.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Brindle {

// World or local (self) space for the transform helpers.
enum class Space { World = 0, Self = 1 };

class Brindle_Library_Transform {
public:
    static void SetDefault_Func(engine::Transform* transform);
    static void LookAt_Func(engine::Transform* transform, const engine::Transform* target);
    static void LookAt_Func(engine::Transform* transform, engine::Vector2 target);
    // The three overloads differ in their input alone: each reduces it to two x-y points and hands
    // them to the same calculation.
    static float GetAngle_Func(const engine::Transform* from, const engine::Transform* target, bool isRelativeToRotate);
    static float GetAngle_Func(engine::Vector3 from, engine::Vector3 target, bool isRelativeToRotate);
    static float GetAngle_Func(engine::Vector2 from, engine::Vector2 target, bool isRelativeToRotate);
    // With World, pos is a place in the scene; with Self, it is relative to the parent.
    static void SetPos_Func(engine::Transform* transform, engine::Vector3 pos, Space space = Space::World);
    static void SetPosX_Func(engine::Transform* transform, float x, Space space = Space::World);
    static void SetPosY_Func(engine::Transform* transform, float y, Space space = Space::World);
    static void SetPosZ_Func(engine::Transform* transform, float z, Space space = Space::World);
    static void SetRotZ_Func(engine::Transform* transform, float angle, Space space = Space::World);
    static void SetScale_Func(engine::Transform* transform, float v);
    // Sets the local y scale to v and keeps x and z; v replaces the old value and is not added to
    // it. SetScaleRight_Func does the same for x.
    static void SetScaleUp_Func(engine::Transform* transform, float v);
    static void SetScaleRight_Func(engine::Transform* transform, float v);
    static float GetDistance_Func(const engine::Transform* a, const engine::Transform* b);
    static float GetDistance_Func(const engine::Transform* a, engine::Vector2 b);
    // Counts z, unlike the transform overloads above: from (0, 0, 0) to (3, 4, 12) is 13 here, but
    // 5 between transforms at those places.
    static float GetDistance_Func(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }
    static float GetDistance_Func(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b); }
    // The object names from the root down, joined by " / ".
    static std::string GetPath_Func(const engine::Transform* transform);
    // The defaults put the transform at the parent's origin with scale one, so its former local
    // position and scale are lost unless they are passed in.
    static void SetParent_Func(engine::Transform* transform, engine::Transform* parent,
                               engine::Vector3 localPos = engine::Vector3::Zero(),
                               engine::Vector3 localScale = engine::Vector3::One());
    // The child argument is overwritten in either case, and is null when the result is false.
    static bool TryFind_Func(const engine::Transform* transform, std::string_view childNameStr,
                             engine::Transform*& child);
    static engine::RectTransform* GetRtrf_Func(const engine::Component* component);
    // Leaves no trace: the path log of a transform is switched off.
    static void OnLogPath_Func(const engine::Transform*, Debug_C::PrintLogType) {}

    // The edges belong to the inside. min must not exceed max on either axis, or no point fits.
    static bool CheckInside_Func(engine::Vector2 point, engine::Vector2 min, engine::Vector2 max);
    static bool CheckInside_Func(engine::Vector2 point, const engine::Transform* min, const engine::Transform* max);
    static bool CheckClose_Func(engine::Vector2 point, engine::Vector2 target, float distance);
    static bool CheckClose_Func(engine::Vector2 point, const engine::Transform* target, float distance);
    // The limit is squared, so its sign is lost: -3 works like 3, whereas CheckClose_Func with a
    // negative distance is never true.
    static bool CheckDistance_Func(engine::Vector3 a, engine::Vector3 b, float innerDist);
    static bool CheckDistance_Func(engine::Vector2 a, engine::Vector2 b, float innerDist);
    // In these four shifts a negative v moves the point the opposite way.
    static engine::Vector2 GetRight_Func(engine::Vector2 p, float v) { return {p.x + v, p.y}; }
    static engine::Vector2 GetLeft_Func(engine::Vector2 p, float v) { return {p.x - v, p.y}; }
    static engine::Vector2 GetUp_Func(engine::Vector2 p, float v) { return {p.x, p.y + v}; }
    static engine::Vector2 GetDown_Func(engine::Vector2 p, float v) { return {p.x, p.y - v}; }
    // Sets y to v instead of adding to it: (3, 4) with 10 gives (3, 10), where GetUp_Func gives
    // (3, 14).
    static engine::Vector2 GetHeight_Func(engine::Vector2 p, float v) { return {p.x, v}; }
    // The limits are coordinates, not offsets from the point: its x is replaced and its y kept.
    static engine::Vector2 GetRandX_Func(engine::Vector2 point, float minX, float maxX);
    static engine::Vector2 GetRandY_Func(engine::Vector2 point, float minY, float maxY);
    // The point argument has no effect on the result, which comes from the two ranges alone.
    static engine::Vector2 GetRand_Func(engine::Vector2 point, float minX, float maxX, float minY, float maxY);
    // Picks a point in the box that has the origin and the given point as opposite corners.
    static engine::Vector2 GetRand_Func(engine::Vector2 point);
    // Angle 0 is straight up, growing clockwise; without one it is random in [0, 360].
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector2 center, float radius, float angle);
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector2 center, float radius);
    // The centre's z is dropped, and the result is a 2D point.
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector3 center, float radius, float angle) {
        return GetCircumferencePos_Func(center.XY(), radius, angle);
    }
    static engine::Vector2 GetCircumferencePos_Func(engine::Vector3 center, float radius) {
        return GetCircumferencePos_Func(center.XY(), radius);
    }
};

}  // namespace Brindle
