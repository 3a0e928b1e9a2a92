/*
 * Checks layout, transform, screen position and store link helpers by calling them and reading
 * back the state they leave. The layout tests share a fixture that owns a world, a frame loop and
 * a canvas; objects are created in that world, and the loop is stepped where a destruction has to
 * take effect. Most expected numbers are worked out by hand from anchors, spacing and row counts.
 * The release test needs no world and compares the produced link and mail texts piece by piece.
 */
#include <gtest/gtest.h>

#include "framework/util/Brindle_Library.h"
#include "framework/util/Extention_C.h"
#include "framework/util/Release_C.h"
#include "framework/util/UGUI_C.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/loop/FrameLoop.h"

using namespace Brindle;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Pivot = Brindle_Library::Pivot;

namespace {

// The member order matters: the loop is built on the world and the canvas is created in it, so the
// world has to be constructed first and destroyed last.
struct LayoutFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    // Without a parent the new rect hangs under the canvas.
    RectTransform* Rect(const char* name, engine::Transform* parent = nullptr) {
        return world.CreateObject(name, parent ? parent : canvas->transform(), true)->rectTransform();
    }
};

TEST_F(LayoutFixture, AnchorsForEveryPivot) {
    struct Row {
        Pivot pivot;
        Vector2 anchor;
    };
    // None gives the same anchors as BottomLeft, (0, 0).
    const Row rows[] = {{Pivot::TopLeft, {0, 1}},    {Pivot::Top, {0.5f, 1}},       {Pivot::TopRight, {1, 1}},
                        {Pivot::Left, {0, 0.5f}},    {Pivot::Center, {0.5f, 0.5f}}, {Pivot::Right, {1, 0.5f}},
                        {Pivot::BottomLeft, {0, 0}}, {Pivot::Bottom, {0.5f, 0}},    {Pivot::BottomRight, {1, 0}},
                        {Pivot::None, {0, 0}}};
    RectTransform* r = Rect("R");
    for (const Row& row : rows) {
        // Both anchors start apart and away from all expected values, so a pivot that left one of
        // them untouched would fail.
        r->SetAnchorMin({0.3f, 0.3f});
        r->SetAnchorMax({0.7f, 0.7f});
        Brindle_Library::SetAnchor_Func(r, row.pivot);
        EXPECT_EQ(r->AnchorMin(), row.anchor) << static_cast<int>(row.pivot);
        EXPECT_EQ(r->AnchorMax(), row.anchor) << static_cast<int>(row.pivot);
    }
}

TEST_F(LayoutFixture, HeightAndStretch) {
    RectTransform* r = Rect("R");
    // An offset that SetHeight_Func has to clear, as the check for (0, 0) below shows.
    r->SetAnchoredPosition({5, 5});
    Brindle_Library::SetHeight_Func(r, 120);
    EXPECT_EQ(r->AnchorMin(), (Vector2{0, 1}));
    EXPECT_EQ(r->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(r->AnchoredPosition(), (Vector2{0, 0}));
    // The anchors span the parent's full width along its top edge, so a width delta of 0 means as
    // wide as the parent, and 120 is the plain height.
    EXPECT_EQ(r->SizeDelta(), (Vector2{0, 120}));

    r->SetLocalScale({2, 2, 2});
    // The flag decides whether the scale is reset too: false keeps (2, 2, 2), true brings it back
    // to one.
    Brindle_Library::SetStretch_Func(r, false);
    EXPECT_EQ(r->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(r->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(r->SizeDelta(), (Vector2{0, 0}));
    EXPECT_EQ(r->LocalScale(), (Vector3{2, 2, 2}));
    Brindle_Library::SetStretch_Func(r, true);
    EXPECT_EQ(r->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(LayoutFixture, ContentGroupStacksEntriesDownwards) {
    RectTransform* group = Rect("Group");
    RectTransform* a = Rect("A", group);
    RectTransform* b = Rect("B", group);
    // The numbers are spacing 10, top margin 5 and bottom margin 20. A starts at -5; B starts
    // below A and one spacing, at -(5 + 100 + 10) = -115.
    UGUI_C::SetContentGroupResize_Func(group, 10, 5, 20, {{100, a}, {50, b}});
    EXPECT_EQ(a->AnchoredPosition(), (Vector2{0, -5}));
    EXPECT_EQ(a->SizeDelta(), (Vector2{0, 100}));
    EXPECT_EQ(b->AnchoredPosition(), (Vector2{0, -115}));
    EXPECT_EQ(b->SizeDelta(), (Vector2{0, 50}));
    // The last entry adds its spacing as well: 50 + 10 for B, then the bottom margin, 195 in all.
    EXPECT_EQ(group->SizeDelta(), (Vector2{0, 5 + 110 + 60 + 20}));

    // An entry whose rect is gone keeps its place; the ones after it still move.
    std::vector<UGUI_C::ContentGroupData> kept{{100, a}, {50, b}, {30, Rect("C", group)}};
    world.Destroy(b->gameObject());
    // The step lets the destruction take effect, after which the stored reference to B's rect
    // tests as false.
    loop.Step();
    UGUI_C::SetContentGroupResize_Func(group, 10, 5, 20, kept);
    EXPECT_FALSE(kept[1].contentRtrf);
    // The lost entry still counts with 50 + 10, so C starts at -(5 + 110 + 60) = -175.
    EXPECT_EQ(kept[2].contentRtrf->AnchoredPosition(), (Vector2{0, -175}));
    EXPECT_EQ(group->SizeDelta(), (Vector2{0, 5 + 110 + 60 + 40 + 20}));
}

TEST_F(LayoutFixture, ScrollHeightsByColumns) {
    struct Row {
        int elems, columns;
        int rows;
    };
    // Rows are rounded up, so 7 elements in 3 columns take 3. Zero columns count as one, which
    // gives 5 elements 5 rows, and no elements give no rows.
    const Row table[] = {{7, 3, 3}, {6, 3, 2}, {5, 0, 5}, {0, 4, 0}, {1, 4, 1}};
    for (const Row& t : table) {
        // Starts at -1 so that the row without elements proves that 0 is really written.
        int rows = -1;
        EXPECT_FLOAT_EQ(Brindle_Library::GetScrollRtrfHeightDynamic_Func(t.elems, t.columns, 100, rows),
                        t.rows * 100.0f);
        EXPECT_EQ(rows, t.rows);
    }
    RectTransform* content = Rect("Content");
    int rows = 0;
    // A width of 650 holds three whole cells of 200, so 7 elements need 3 rows, and 3 x 100 + 30 =
    // 330.
    Brindle_Library::SetScrollRtrfHeightDynamic_Func(content, 7, 650.0f, 200.0f, 100.0f, 30.0f, rows);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(content->SizeDelta(), (Vector2{0, 330}));
}

TEST_F(LayoutFixture, TransformShortcuts) {
    engine::SceneObject* root = world.CreateObject("Root");
    engine::SceneObject* child = world.CreateObject("Child", root->transform());
    engine::SceneObject* leaf = world.CreateObject("Leaf", child->transform());
    EXPECT_EQ(Brindle_Library::GetPath_Func(leaf->transform()), "Root / Child / Leaf");
    engine::Transform* found = nullptr;
    EXPECT_TRUE(Brindle_Library::TryFind_Func(root->transform(), "Child/Leaf", found));
    EXPECT_EQ(found, leaf->transform());
    // A failed search also sets the result to null, so the leaf found before does not linger.
    EXPECT_FALSE(Brindle_Library::TryFind_Func(root->transform(), "Nope", found));
    EXPECT_EQ(found, nullptr);

    root->transform()->SetPosition({100, 0, 0});
    // Self writes the local position; with the root at x = 100 the child ends up at 105 in the
    // world.
    Brindle_Library::SetPos_Func(child->transform(), {5, 6, 7}, Space::Self);
    EXPECT_EQ(child->transform()->Position(), (Vector3{105, 6, 7}));
    // World x = 0 under a root at 100 is local x = -100; y and z keep their values.
    Brindle_Library::SetPosX_Func(child->transform(), 0, Space::World);
    EXPECT_EQ(child->transform()->LocalPosition(), (Vector3{-100, 6, 7}));
    Brindle_Library::SetScale_Func(leaf->transform(), 3);
    // Changes y alone, so the uniform 3 becomes (3, 1, 3).
    Brindle_Library::SetScaleUp_Func(leaf->transform(), 1);
    EXPECT_EQ(leaf->transform()->LocalScale(), (Vector3{3, 1, 3}));

    engine::SceneObject* other = world.CreateObject("Other");
    // Off the origin on purpose, so that the reset by SetParent_Func can be seen.
    other->transform()->SetPosition({7, 7, 0});
    Brindle_Library::SetParent_Func(other->transform(), leaf->transform());
    EXPECT_EQ(other->transform()->Parent(), leaf->transform());
    EXPECT_EQ(other->transform()->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(other->transform()->LocalScale(), (Vector3{1, 1, 1}));

    // The target lies straight below the root, so the object's up side turns by 180 degrees and
    // points down.
    Brindle_Library::LookAt_Func(root->transform(), Vector2{100, -50});
    EXPECT_NEAR(Brindle_Library::GetAngle_Func(Vector3{100, 0, 0}, Vector3{100, -50, 0}, false), 180, 1e-3);
    Vector3 up = root->transform()->Rotation() * Vector3{0, 1, 0};
    EXPECT_NEAR(up.y, -1, 1e-5);
    // The root is at (100, 0), so the offset is (3, 4) and the distance 5.
    EXPECT_FLOAT_EQ(Brindle_Library::GetDistance_Func(root->transform(), Vector2{103, 4}), 5);
    EXPECT_EQ(Brindle_Library::GetRtrf_Func(root->transform()), nullptr);
    EXPECT_NE(Brindle_Library::GetRtrf_Func(canvas->transform()), nullptr);
}

TEST_F(LayoutFixture, ScreenPositionsOnlyWhileACameraSystemExists) {
    RectTransform* marker = Rect("Marker");
    marker->SetAnchoredPosition({7, 7});
    // No conversion function is set at this point, so the marker has to stay where it is.
    Extention_C::SetScreenPos_Func(marker, {100, 50, 0}, true);
    EXPECT_EQ(marker->AnchoredPosition(), (Vector2{7, 7}));
    bool adjusted = false;
    // The lambda holds a reference to a local, so it has to be taken out again before the test
    // returns.
    Extention_C::SetScreenPosDel_Func([&](Vector3 world, bool isAdjustResolution) {
        adjusted = isAdjustResolution;
        return Vector2{world.x * 2, world.y * 2};
    });
    Extention_C::SetScreenPos_Func(marker, {100, 50, 0}, true);
    EXPECT_EQ(marker->AnchoredPosition(), (Vector2{200, 100}));
    EXPECT_TRUE(adjusted);
    // An empty function removes the conversion; the next call leaves the marker at its last place.
    Extention_C::SetScreenPosDel_Func({});
    Extention_C::SetScreenPos_Func(marker, {1, 1, 0}, false);
    EXPECT_EQ(marker->AnchoredPosition(), (Vector2{200, 100}));
}

TEST(Release, StorePagesByPlatformAndFeedbackMail) {
    struct Row {
        const char* identifier;
        PlatformType platform;
        std::string expected;
    };
    const std::string own = engine::Device::AppIdentifier();
    // None is handled like Android, a blank identifier is replaced by the application's own,
    // reserved characters are escaped, and PC has no store page, hence the empty text.
    const Row rows[] = {
        {"com.x.y", PlatformType::Android, "https://play.google.com/store/apps/details?id=com.x.y"},
        {"com.x.y", PlatformType::None, "https://play.google.com/store/apps/details?id=com.x.y"},
        {"  ", PlatformType::Android, "https://play.google.com/store/apps/details?id=" + own},
        {"id123", PlatformType::IOS, "https://apps.apple.com/app/id123"},
        {"a&b=c", PlatformType::IOS, "https://apps.apple.com/app/a%26b%3Dc"},
        {"com.x.y", PlatformType::PC, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(Release_C::GetStoreURL_Func(r.identifier, r.platform), r.expected);
    EXPECT_FALSE(Release_C::OpenURL_Store_Func("com.x.y", PlatformType::PC));

    std::string mail = Release_C::GetMailURL_Func("dev@example.com");
    std::string subject = Release_C::EscapeURL_Func(engine::Device::ProductName() + ", Feedback.");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(mail.rfind("mailto:dev@example.com?subject=" + subject + "&body=", 0), 0u) << mail;
    EXPECT_NE(subject.find("%20Feedback."), std::string::npos);
    EXPECT_NE(mail.find("Device%20Model%20%3A%20"), std::string::npos);
    EXPECT_NE(mail.find("%0ABundle%20Version%20%3A%20" + Release_C::EscapeURL_Func(engine::Device::AppVersion())),
              std::string::npos);
    // No raw blank or line break may remain; they have to appear as %20 and %0A.
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('\n'), std::string::npos);
    EXPECT_EQ(Release_C::GetMailURL_Func("a@b.c", "Hello").find("?subject=Hello&body="), 12u);
}

}  // namespace
