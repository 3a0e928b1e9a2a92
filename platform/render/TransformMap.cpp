/*
 * Works out where a transform's local x and y axes and origin land in the world, as a 2D affine
 * map. FrameOf climbs to the root and folds each local position, angle and scale into its parent's
 * frame on the way back, and LocalToWorld2D turns the final frame into matrix columns. A turn
 * about x or y anywhere up the chain drops that route, and three transformed points define the map
 * instead.
 */
#include "platform/render/TransformMap.h"

#include <cmath>

#include "platform/runtime/Mathf.h"

namespace engine {
namespace {
// A transform's world frame when every turn is about z: position, angle and the
// per-axis product of the scales (as Transform's lossy scale).
struct Frame2D {
    Vector2 position;
    float degrees = 0;
    Vector2 scale{1, 1};
};

// Whole turns count as none, so 360 or -720 degrees skips the trigonometry and its rounding.
bool Turned(float deg) { return std::fmod(deg, 360.0f) != 0; }

Vector2 Rotate(Vector2 v, float degrees) {
    if (!Turned(degrees)) return v;
    float rad = degrees * Mathf::PI / 180;
    float c = std::cos(rad), s = std::sin(rad);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// False when some turn is about x or y.
bool FrameOf(const Transform& t, Frame2D& out) {
    Vector3 e = t.LocalEulerAngles();
    if (Turned(e.x) || Turned(e.y)) return false;
    Vector3 p = t.LocalPosition(), s = t.LocalScale();
    if (const Transform* parent = t.Parent()) {
        Frame2D pf;
        if (!FrameOf(*parent, pf)) return false;
        // The parent's scale comes before its rotation: under a parent at (10, 0), turned 90
        // degrees and scaled by 2, a child at (1, 0) becomes (2, 0), then (0, 2), and lands at
        // (10, 2).
        out.position = pf.position + Rotate({pf.scale.x * p.x, pf.scale.y * p.y}, pf.degrees);
        out.degrees = pf.degrees + e.z;
        out.scale = {pf.scale.x * s.x, pf.scale.y * s.y};
    } else {
        out = {{p.x, p.y}, e.z, {s.x, s.y}};
    }
    return true;
}
}  // namespace

// The inner map is applied to a point first, then the outer one, so swapping the arguments gives a
// different map.
Affine2D Compose(const Affine2D& o, const Affine2D& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Affine2D LocalToWorld2D(const Transform& t) {
    Frame2D f;
    if (!FrameOf(t, f)) {
        Vector3 o = t.TransformPoint({0, 0, 0}), x = t.TransformPoint({1, 0, 0}), y = t.TransformPoint({0, 1, 0});
        return Affine2D::FromPoints({o.x, o.y}, {x.x, x.y}, {y.x, y.y});
    }
    Vector2 ux = Rotate({f.scale.x, 0}, f.degrees), uy = Rotate({0, f.scale.y}, f.degrees);
    return {ux.x, ux.y, uy.x, uy.y, f.position.x, f.position.y};
}

}  // namespace engine
