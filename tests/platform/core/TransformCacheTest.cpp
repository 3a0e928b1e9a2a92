// World values are kept between reads: every change above a transform that was
// read must reach it. Each case changes a hierarchy whose leaf was read, and
// compares the leaf with a twin hierarchy that got the same change before any
// read (so it holds nothing from before the change).
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/World.h"

using namespace engine;

namespace {

// root -> mid -> leaf -> tip, plus a second root to move things under.
struct Chain {
    // The World owns these transforms; the pointers are good only while it lives.
    Transform *root, *mid, *leaf, *tip, *other;
};

// Sets everything through local setters and reads no world value, so a fresh chain holds no
// results that a later change would have to invalidate.
Chain MakeChain(World& world) {
    Chain c{};
    c.root = world.CreateObject("Root")->transform();
    c.mid = world.CreateObject("Mid", c.root)->transform();
    c.leaf = world.CreateObject("Leaf", c.mid)->transform();
    c.tip = world.CreateObject("Tip", c.leaf)->transform();
    c.other = world.CreateObject("Other")->transform();
    c.root->SetLocalPosition({100, 50, 0});
    c.root->SetLocalEulerAngles({0, 0, 30});
    c.mid->SetLocalPosition({20, -10, 0});
    // The uneven scale makes a change in the order of scaling and turning visible further down.
    c.mid->SetLocalScale({2, 1.5f, 1});
    c.leaf->SetLocalPosition({5, 7, 0});
    c.leaf->SetLocalEulerAngles({0, 0, -45});
    // The tip stands away from the leaf's origin, so turning or scaling anything above it moves it
    // as well.
    c.tip->SetLocalPosition({3, 0, 0});
    c.other->SetLocalPosition({-300, 200, 0});
    c.other->SetLocalEulerAngles({0, 0, 90});
    c.other->SetLocalScale({0.5f, 0.5f, 1});
    return c;
}

struct World3 {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// Asking for all three world values also makes the transform compute and keep them, which is the
// state the tests need before a change.
World3 Read(const Transform& t) { return {t.Position(), t.Rotation(), t.LossyScale()}; }

// Rotation parts are compared without tolerance. Both hierarchies end with the same local values
// and should go through the same arithmetic, so even a small difference is a real one.
void ExpectSame(const World3& a, const World3& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation.x, b.rotation.x);
    EXPECT_EQ(a.rotation.y, b.rotation.y);
    EXPECT_EQ(a.rotation.z, b.rotation.z);
    EXPECT_EQ(a.rotation.w, b.rotation.w);
    EXPECT_EQ(a.scale, b.scale);
}

// Only z and w of the rotation are looked at, because these chains turn about the z axis alone.
bool Differs(const World3& a, const World3& b) {
    return !(a.position == b.position) || !(a.scale == b.scale) || a.rotation.z != b.rotation.z ||
           a.rotation.w != b.rotation.w;
}

// The change takes the chain as its argument so that exactly the same steps can be applied to the
// live hierarchy and to its twin.
struct ChangeCase {
    const char* name;
    std::function<void(const Chain&)> change;
};

const ChangeCase kChanges[] = {
    {"root moved",
     [](const Chain& c) {
         c.root->SetLocalPosition({-40, 10, 0});
     }},
    {"root moved in world space",
     [](const Chain& c) {
         c.root->Translate({7, 9, 0});
     }},
    {"root turned",
     [](const Chain& c) {
         c.root->SetLocalEulerAngles({0, 0, 75});
     }},
    {"middle scaled",
     [](const Chain& c) {
         c.mid->SetLocalScale({0.25f, 3, 1});
     }},
    {"middle turned in world space",
     [](const Chain& c) {
         // The given rotation is a world one. With the root turned by 30 degrees, a world angle of
         // 10 needs a local angle of -20.
         c.mid->SetRotation(Quaternion::Euler({0, 0, 10}));
     }},
    {"leaf moved",
     [](const Chain& c) {
         c.leaf->SetLocalPosition({-8, 2, 0});
     }},
    {"middle under the other root, local values kept", [](const Chain& c) { c.mid->SetParent(c.other, false); }},
    {"leaf under the other root, world values kept", [](const Chain& c) { c.leaf->SetParent(c.other, true); }},
    {"leaf made a root", [](const Chain& c) { c.leaf->SetParent(nullptr, false); }},
    {"middle under the other root that moved unread",
     [](const Chain& c) {
         // The new parent has never been read when it moves, so its own change has nothing to
         // invalidate. The reparent that follows must make the values below mid stale by itself.
         c.other->SetLocalPosition({500, 500, 0});
         c.mid->SetParent(c.other, false);
     }},
    {"root under the other root, then the other root turned",
     [](const Chain& c) {
         // The order matters: the turn comes after the move, so it reaches the tip only if the new
         // parent already knows root as its child or the tip checks its new ancestors.
         c.root->SetParent(c.other, false);
         c.other->SetLocalEulerAngles({0, 0, -20});
     }},
};

class TransformCache : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TransformCache, AChangeAboveAReadTransformReachesIt) {
    World world, twinWorld;
    Chain live = MakeChain(world);
    // This read has to come before the change. Without it there would be no kept values that could
    // go stale.
    World3 before = Read(*live.tip);
    (void)live.mid->Position();
    GetParam().change(live);

    // The twin is built in a separate World and changed before its tip is read, so its values
    // serve as the expected result.
    Chain twin = MakeChain(twinWorld);
    GetParam().change(twin);
    World3 expected = Read(*twin.tip);

    ExpectSame(Read(*live.tip), expected);
    ExpectSame(Read(*live.leaf), Read(*twin.leaf));
    // Converts from world to local space, the opposite direction to the values above, so that
    // result must be fresh too.
    EXPECT_EQ(live.tip->InverseTransformPoint({1, 2, 0}), twin.tip->InverseTransformPoint({1, 2, 0}));
    // Keeping world values on a reparent is the one case where the tip may stay put.
    if (std::string_view(GetParam().name).find("world values kept") == std::string_view::npos) {
        // Guards the test itself: if a change left the tip where it was, stale values would pass
        // the comparisons.
        EXPECT_TRUE(Differs(before, expected)) << "the change does not move the tip";
    }
}

// Test names may hold only letters, digits and underscores, so "root moved" becomes "root_moved".
// Two case names must not become equal this way.
INSTANTIATE_TEST_SUITE_P(Changes, TransformCache, ::testing::ValuesIn(kChanges), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) {
        // The cast is needed because isalnum has undefined behaviour for negative char values.
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
});

// canvas (rect) -> panel stretched with margins -> badge anchored at the
// panel's top right -> fill stretched over the badge; and a second canvas.
struct RectChain {
    RectTransform *canvas, *panel, *badge, *fill, *other;
};

RectChain MakeRectChain(World& world) {
    // The third argument asks for an object with a RectTransform, which the call to
    // rectTransform() then relies on.
    auto rect = [&](const char* name, Transform* parent) {
        return world.CreateObject(name, parent, true)->rectTransform();
    };
    RectChain c{};
    c.canvas = rect("Canvas", nullptr);
    c.panel = rect("Panel", c.canvas);
    c.badge = rect("Badge", c.panel);
    c.fill = rect("Fill", c.badge);
    c.other = rect("Other", nullptr);
    c.canvas->SetSizeDelta({1920, 1080});
    c.canvas->SetPivot({0, 0});
    c.panel->Stretch();
    // For a stretched rect the size delta is added to the parent's size: 1920 - 40 gives 1880 and
    // 1080 - 20 gives 1060.
    c.panel->SetSizeDelta({-40, -20});
    c.badge->SetAnchorMin({1, 1});
    c.badge->SetAnchorMax({1, 1});
    c.badge->SetPivot({1, 1});
    // Both anchors lie on one point, so the size delta is the size itself, 200 by 100, whatever
    // the panel measures. Only the badge's place follows the panel.
    c.badge->SetSizeDelta({200, 100});
    c.badge->SetAnchoredPosition({-10, -10});
    c.fill->Stretch();
    // Stretched over the badge, the fill measures 200 - 8 by 100 - 8, so 192 by 92.
    c.fill->SetSizeDelta({-8, -8});
    c.other->SetSizeDelta({640, 480});
    c.other->SetLocalPosition({3000, 0, 0});
    return c;
}

struct RectCase {
    const char* name;
    std::function<void(const RectChain&)> change;
};

const RectCase kRectChanges[] = {
    {"canvas resized",
     [](const RectChain& c) {
         // The badge and fill keep their size here, but the panel's top right corner moves and
         // takes them along.
         c.canvas->SetSizeDelta({1280, 720});
     }},
    {"canvas pivot moved",
     [](const RectChain& c) {
         c.canvas->SetPivot({0.5f, 0.5f});
     }},
    {"canvas scaled",
     [](const RectChain& c) {
         c.canvas->SetLocalScale({0.5f, 0.5f, 1});
     }},
    {"panel anchors changed",
     [](const RectChain& c) {
         // The right anchor now lies at half the canvas width, which pulls in the edge that the
         // badge hangs from.
         c.panel->SetAnchorMax({0.5f, 1});
     }},
    {"panel width set", [](const RectChain& c) { c.panel->SetSizeWithCurrentAnchors(0, 600); }},
    {"panel pivot moved",
     [](const RectChain& c) {
         c.panel->SetPivot({0, 0});
     }},
    {"badge resized",
     [](const RectChain& c) {
         // Here the fill changes size too: 50 - 8 by 300 - 8 gives 42 by 292.
         c.badge->SetSizeDelta({50, 300});
     }},
    {"badge under the other canvas", [](const RectChain& c) { c.badge->SetParent(c.other, false); }},
    {"fill made a root", [](const RectChain& c) { c.fill->SetParent(nullptr, false); }},
};

class RectTransformCache : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformCache, AChangeOfAParentRectReachesTheRectsBelow) {
    World world, twinWorld;
    RectChain live = MakeRectChain(world);
    // Reading the lowest rect first makes it depend on each rect above it, so the change has
    // something to make stale.
    Rect before = live.fill->WorldRect();
    (void)live.badge->Size();
    GetParam().change(live);

    RectChain twin = MakeRectChain(twinWorld);
    GetParam().change(twin);
    Rect expected = twin.fill->WorldRect();

    Rect after = live.fill->WorldRect();
    EXPECT_EQ(after.x, expected.x);
    EXPECT_EQ(after.y, expected.y);
    EXPECT_EQ(after.width, expected.width);
    EXPECT_EQ(after.height, expected.height);
    EXPECT_EQ(live.fill->Position(), twin.fill->Position());
    // The local position of an anchored rect depends on the parent's rect as well, so it can go
    // stale even though it is a local value.
    EXPECT_EQ(live.fill->LocalPosition(), twin.fill->LocalPosition());
    EXPECT_EQ(live.badge->Size(), twin.badge->Size());
    // Unlike the transform test there is no exception: each change in the table has to alter the
    // fill's world rect.
    EXPECT_TRUE(before.x != expected.x || before.y != expected.y || before.width != expected.width ||
                before.height != expected.height)
        << "the change does not move the fill";
}

INSTANTIATE_TEST_SUITE_P(Changes, RectTransformCache, ::testing::ValuesIn(kRectChanges), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return n;
});

// Scene loading and copies write the fields without the setters.
TEST(TransformCacheFields, FieldsReadIntoAReadTransformAreSeen) {
    World world;
    SceneObject* parent = world.CreateObject("Parent");
    SceneObject* child = world.CreateObject("Child", parent->transform());
    child->transform()->SetLocalPosition({1, 1, 0});
    // This read makes the child keep a world position computed while the parent was still at the
    // origin.
    EXPECT_EQ(child->transform()->Position(), (Vector3{1, 1, 0}));

    Json fields = {{"localPosition", {10, 20, 0}}, {"localScale", {2, 2, 1}}};
    ReadContext ctx;
    JsonReadVisitor v(fields, ctx);
    // The visitor writes the parent's fields directly, so no setter gets the chance to tell the
    // child about it.
    parent->transform()->Accept(v);
    // The child's local (1, 1) is scaled by 2 and then moved by (10, 20), which gives (12, 22). A
    // stale value would still read (1, 1).
    EXPECT_EQ(child->transform()->Position(), (Vector3{12, 22, 0}));
    EXPECT_EQ(child->transform()->LossyScale(), (Vector3{2, 2, 1}));
}

}  // namespace
