/*
 * Checks that the flat map built by LocalToWorld2D moves points to the same x and y as the
 * hierarchy's own TransformPoint. Each case builds a chain of parents and children in a fresh
 * World and compares the two answers at its last node.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/TransformMap.h"

using namespace engine;

namespace {

struct Node {
    Vector3 position, euler, scale;
};

struct MapCase {
    const char* name;
    std::vector<Node> chain;  // root first
};

// In the last case the root's half turn about y mirrors x: the child's point (1,0) is (11,5) under
// the root and (-11,5) in the world.
const MapCase kCases[] = {
    {"root only", {{{10, 20, 0}, {}, {1, 1, 1}}}},
    {"scaled and turned root", {{{10, 20, 0}, {0, 0, 30}, {2, 0.5f, 1}}}},
    {"turned parent, scaled child", {{{100, 50, 0}, {0, 0, 90}, {1, 1, 1}}, {{10, 0, 0}, {0, 0, 0}, {3, 1, 1}}}},
    {"three levels with mirrors",
     {{{5, 5, 0}, {0, 0, -45}, {-1, 1, 1}}, {{0, 8, 2}, {0, 0, 200}, {2, 2, 1}}, {{3, -4, 0}, {0, 0, 10}, {1, -1, 1}}}},
    {"turned about y", {{{0, 0, 0}, {0, 180, 0}, {1, 1, 1}}, {{10, 5, 0}, {0, 0, 0}, {1, 1, 1}}}},
};

class TransformMaps : public ::testing::TestWithParam<MapCase> {};

TEST_P(TransformMaps, AgreeWithTransformPoint) {
    const MapCase& c = GetParam();
    World world;
    Transform* parent = nullptr;
    Transform* leaf = nullptr;
    for (const Node& n : c.chain) {
        SceneObject* o = world.CreateObject("n", parent);
        o->transform()->SetLocalPosition(n.position);
        o->transform()->SetLocalEulerAngles(n.euler);
        o->transform()->SetLocalScale(n.scale);
        parent = leaf = o->transform();
    }
    Affine2D m = LocalToWorld2D(*leaf);
    // The origin shows the translation and the two unit points the axes, which together fix an
    // affine map; the last two confirm it with mixed coordinates.
    for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{-7, 13}, Vector2{40, -2.5f}}) {
        Vector3 want = leaf->TransformPoint({p.x, p.y, 0});
        Vector2 got = m(p);
        EXPECT_NEAR(got.x, want.x, 1e-3f) << c.name << " at " << p.x << "," << p.y;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << c.name << " at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TransformMaps, ::testing::ValuesIn(kCases));

}  // namespace
