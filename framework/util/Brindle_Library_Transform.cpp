/*
 * Places, turns and scales transforms, and answers distance, angle and area questions, largely in
 * the x-y plane. The position setters go through PositionIn and SetPositionIn, so the choice
 * between world and local space is made in that pair. Overloads that take transforms read their
 * world positions, drop z and pass the rest on to a 2D calculation. The random helpers draw from
 * the default generator of the runtime.
 */
#include "framework/util/Brindle_Library_Transform.h"

#include <cmath>

#include "framework/util/Math_C.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Mathf.h"
#include "platform/runtime/Random.h"

namespace Brindle {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

void Brindle_Library_Transform::SetDefault_Func(Transform* transform) {
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
}

// The target's z is dropped here, so its depth has no influence on the turn.
void Brindle_Library_Transform::LookAt_Func(Transform* transform, const Transform* target) {
    LookAt_Func(transform, target->Position().XY());
}

// The 2D target is given z 0 to fit GetLookAt_Func, while the transform's own position goes in
// with the z it has.
void Brindle_Library_Transform::LookAt_Func(Transform* transform, Vector2 target) {
    transform->SetRotation(Math_C::GetLookAt_Func(transform->Position(), Vector3(target.x, target.y, 0)));
}

// Measures between world positions, so the parents' offsets count; z is dropped before Math_C
// computes the angle.
float Brindle_Library_Transform::GetAngle_Func(const Transform* from, const Transform* target,
                                               bool isRelativeToRotate) {
    return Math_C::GetAngle_Func(from->Position().XY(), target->Position().XY(), isRelativeToRotate);
}

float Brindle_Library_Transform::GetAngle_Func(Vector3 from, Vector3 target, bool isRelativeToRotate) {
    return Math_C::GetAngle_Func(from.XY(), target.XY(), isRelativeToRotate);
}

float Brindle_Library_Transform::GetAngle_Func(Vector2 from, Vector2 target, bool isRelativeToRotate) {
    return Math_C::GetAngle_Func(from, target, isRelativeToRotate);
}

namespace {
// Reads from the same space that SetPositionIn writes to. The two must agree, or a read followed
// by a write would move the transform by its parent's offset.
Vector3 PositionIn(const Transform* t, Space space) {
    return space == Space::Self ? t->LocalPosition() : t->Position();
}
void SetPositionIn(Transform* t, Vector3 p, Space space) {
    if (space == Space::Self) {
        t->SetLocalPosition(p);
    } else {
        t->SetPosition(p);
    }
}
// Sets one axis of the position, keeping the others.
void SetAxisIn(Transform* t, float Vector3::*axis, float value, Space space) {
    // Reads the whole position, replaces the member that axis points to and writes it back. With
    // (1, 2, 3), &Vector3::y and 9 the result is (1, 9, 3) in the chosen space.
    Vector3 p = PositionIn(t, space);
    p.*axis = value;
    SetPositionIn(t, p, space);
}
}  // namespace

void Brindle_Library_Transform::SetPos_Func(Transform* transform, Vector3 pos, Space space) {
    SetPositionIn(transform, pos, space);
}

void Brindle_Library_Transform::SetPosX_Func(Transform* transform, float x, Space space) {
    SetAxisIn(transform, &Vector3::x, x, space);
}

void Brindle_Library_Transform::SetPosY_Func(Transform* transform, float y, Space space) {
    SetAxisIn(transform, &Vector3::y, y, space);
}

void Brindle_Library_Transform::SetPosZ_Func(Transform* transform, float z, Space space) {
    SetAxisIn(transform, &Vector3::z, z, space);
}

// Replaces the whole rotation, not just its z part: the x and y angles become 0 in the chosen
// space.
void Brindle_Library_Transform::SetRotZ_Func(Transform* transform, float angle, Space space) {
    if (space == Space::Self) {
        transform->SetLocalEulerAngles({0, 0, angle});
    } else {
        transform->SetEulerAngles({0, 0, angle});
    }
}

void Brindle_Library_Transform::SetScale_Func(Transform* transform, float v) { transform->SetLocalScale({v, v, v}); }

void Brindle_Library_Transform::SetScaleUp_Func(Transform* transform, float v) {
    Vector3 s = transform->LocalScale();
    s.y = v;
    transform->SetLocalScale(s);
}

void Brindle_Library_Transform::SetScaleRight_Func(Transform* transform, float v) {
    Vector3 s = transform->LocalScale();
    s.x = v;
    transform->SetLocalScale(s);
}

// Only x and y count, so two transforms that differ in z alone are at distance 0.
float Brindle_Library_Transform::GetDistance_Func(const Transform* a, const Transform* b) {
    return Vector2::Distance(a->Position().XY(), b->Position().XY());
}

float Brindle_Library_Transform::GetDistance_Func(const Transform* a, Vector2 b) {
    return Vector2::Distance(a->Position().XY(), b);
}

std::string Brindle_Library_Transform::GetPath_Func(const Transform* transform) {
    std::vector<const Transform*> chain;
    // Walks from the transform up to the root, so the chain is in child-first order and is read
    // backwards below. A null transform leaves it empty and gives an empty path.
    for (const Transform* t = transform; t; t = t->Parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // The separator goes in once there is text before it, so a root "A" with child "B" gives
        // "A / B" with nothing in front.
        if (!path.empty()) path += " / ";
        path += (*it)->gameObject()->name;
    }
    return path;
}

void Brindle_Library_Transform::SetParent_Func(Transform* transform, Transform* parent, Vector3 localPos,
                                               Vector3 localScale) {
    transform->SetParent(parent, true);
    // Local values are relative to the parent, so they are written after the new parent is set;
    // written earlier, they would be measured against the old one. The rotation is not set here.
    transform->SetLocalPosition(localPos);
    transform->SetLocalScale(localScale);
}

bool Brindle_Library_Transform::TryFind_Func(const Transform* transform, std::string_view childNameStr,
                                             Transform*& child) {
    child = transform->Find(childNameStr);
    return child != nullptr;
}

engine::RectTransform* Brindle_Library_Transform::GetRtrf_Func(const engine::Component* component) {
    // The cast checks the real type, so a component on a plain transform gives null instead of a
    // wrong pointer. Callers have to test the result.
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

bool Brindle_Library_Transform::CheckInside_Func(Vector2 point, Vector2 min, Vector2 max) {
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

// Takes the world positions of two marker transforms as opposite corners: min has to be the lower
// left one and max the upper right one.
bool Brindle_Library_Transform::CheckInside_Func(Vector2 point, const Transform* min, const Transform* max) {
    return CheckInside_Func(point, min->Position().XY(), max->Position().XY());
}

// A point at exactly the given distance counts as close.
bool Brindle_Library_Transform::CheckClose_Func(Vector2 point, Vector2 target, float distance) {
    return Vector2::Distance(point, target) <= distance;
}

bool Brindle_Library_Transform::CheckClose_Func(Vector2 point, const Transform* target, float distance) {
    return CheckClose_Func(point, target->Position().XY(), distance);
}

bool Brindle_Library_Transform::CheckDistance_Func(Vector3 a, Vector3 b, float innerDist) {
    // Compares squares to spare the square root: for an offset of (3, 4) and an innerDist of 5, 25
    // <= 25 holds, so the limit itself is included.
    return (a - b).SqrMagnitude() <= innerDist * innerDist;
}

bool Brindle_Library_Transform::CheckDistance_Func(Vector2 a, Vector2 b, float innerDist) {
    return (a - b).SqrMagnitude() <= innerDist * innerDist;
}

Vector2 Brindle_Library_Transform::GetRandX_Func(Vector2 point, float minX, float maxX) {
    return {engine::Random::Default().Range(minX, maxX), point.y};
}

Vector2 Brindle_Library_Transform::GetRandY_Func(Vector2 point, float minY, float maxY) {
    return {point.x, engine::Random::Default().Range(minY, maxY)};
}

// The two axes are drawn independently, so the points spread over the whole rectangle of the two
// ranges.
Vector2 Brindle_Library_Transform::GetRand_Func(Vector2, float minX, float maxX, float minY, float maxY) {
    float x = engine::Random::Default().Range(minX, maxX);
    float y = engine::Random::Default().Range(minY, maxY);
    return {x, y};
}

Vector2 Brindle_Library_Transform::GetRand_Func(Vector2 point) {
    // A point within 0.00001 of the origin gives the origin itself, without a draw. The limit is
    // squared because it is compared with a squared length.
    if (point.SqrMagnitude() <= 1e-5f * 1e-5f) return {0, 0};
    float x = engine::Random::Default().Range(0.0f, point.x);
    float y = engine::Random::Default().Range(0.0f, point.y);
    return {x, y};
}

Vector2 Brindle_Library_Transform::GetCircumferencePos_Func(Vector2 center, float radius, float angle) {
    // Turns a clockwise angle from straight up into the counterclockwise angle from the x axis
    // that cos and sin expect. An angle of 0 becomes 90 degrees and points up, and 90 becomes 0
    // and points right: centre (1, 2) with radius 3 and angle 90 gives (4, 2).
    const float rad = (90.0f - angle) * engine::Mathf::Deg2Rad;
    return {center.x + std::cos(rad) * radius, center.y + std::sin(rad) * radius};
}

// Picks the angle alone at random, so the point lies on the circle's edge and not inside it.
Vector2 Brindle_Library_Transform::GetCircumferencePos_Func(Vector2 center, float radius) {
    return GetCircumferencePos_Func(center, radius, engine::Random::Default().Range(0.0f, 360.0f));
}

}  // namespace Brindle
