/*
 * Checks where VerticalLayoutGroup puts its children by comparing world rects, in which y grows
 * upward and x, y is the lower-left corner. The table cases all go through one parameterised test
 * that calls Layout() directly. The fixture tests then cover a repeated layout and stacking driven
 * only by FrameLoop steps, and the last test reads the group's fields from scene files, including
 * malformed ones.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "platform/core/SceneLoader.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace uitest;

namespace {

// The group's rect is x 100..400, y 100..500 (canvas pixels). It holds three
// active children of 100 x 50, 80 x 30 and 120 x 40 with different pivots,
// and a large inactive one between the first two.
struct StackCase {
    const char* name;
    TextAnchor alignment;
    float spacing;
    RectOffset padding;
    // Listed in stacking order, top child first, so each y is lower than the one before it.
    Rect expected[3];  // world rects of the active children
};

// In the first case the top is 500 - 20 = 480, so the children's bottoms are 480 - 50 = 430, then
// 430 - 10 - 30 = 390, then 390 - 10 - 40 = 340. Centring works inside the padding: 110..370 has
// its middle at 240, so the 100 wide child starts at 190.
const StackCase kStacks[] = {
    {"upper left with top padding",
     TextAnchor::UpperLeft,
     10,
     {5, 0, 20, 0},
     {{105, 430, 100, 50}, {105, 390, 80, 30}, {105, 340, 120, 40}}},
    {"upper centre inside uneven side padding",
     TextAnchor::UpperCenter,
     0,
     {10, 30, 0, 0},
     {{190, 450, 100, 50}, {200, 420, 80, 30}, {180, 380, 120, 40}}},
    {"upper right",
     TextAnchor::UpperRight,
     0,
     {0, 10, 5, 0},
     {{290, 445, 100, 50}, {310, 415, 80, 30}, {270, 375, 120, 40}}},
    // 150 high with padding: the stack rests on the bottom padding.
    {"lower right",
     TextAnchor::LowerRight,
     5,
     {0, 10, 0, 20},
     {{290, 200, 100, 50}, {310, 165, 80, 30}, {270, 120, 120, 40}}},
    // 120 of children + 2 x 50 spacing + 20 padding = 240 in 400: 80 above and below.
    {"middle left",
     TextAnchor::MiddleLeft,
     50,
     {0, 0, 10, 10},
     {{100, 360, 100, 50}, {100, 280, 80, 30}, {100, 190, 120, 40}}},
    {"negative spacing overlaps",
     TextAnchor::UpperLeft,
     -10,
     {0, 0, 0, 0},
     {{100, 450, 100, 50}, {100, 430, 80, 30}, {100, 400, 120, 40}}},
};

class VerticalStacks : public ::testing::TestWithParam<StackCase> {};

TEST_P(VerticalStacks, PlaceActiveChildrenTopToBottom) {
    const StackCase& c = GetParam();
    World world;
    Canvas* canvas = MakeCanvas(world);
    RectTransform* group = AddRect(world, "List", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 400});
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = c.spacing;
    layout->padding = c.padding;
    layout->childAlignment = c.alignment;
    // The children differ in anchors, pivots and starting positions, yet the expected rects depend
    // only on their sizes. A layout that ignored a pivot or kept an old offset would miss them.
    RectTransform* a = AddRect(world, "A", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {7, 7}, {100, 50});
    // Created between A and B, so if it took a slot its 999 height would push B and C far out of
    // place.
    RectTransform* off = AddRect(world, "Off", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {999, 999});
    off->gameObject()->SetActive(false);
    RectTransform* b = AddRect(world, "B", group, {1, 0}, {1, 0}, {0, 1}, {0, 0}, {80, 30});
    RectTransform* d = AddRect(world, "C", group, {0, 0}, {0, 0}, {1, 0}, {-3, 9}, {120, 40});
    layout->Layout();
    RectTransform* kids[3] = {a, b, d};
    for (int i = 0; i < 3; ++i) {
        Rect r = kids[i]->WorldRect();
        EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f) << c.name << ", child " << i;
        EXPECT_NEAR(r.y, c.expected[i].y, 1e-3f) << c.name << ", child " << i;
        EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f) << c.name << ", child " << i;
        EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f) << c.name << ", child " << i;
    }
    EXPECT_EQ(off->SizeDelta(), (Vector2{999, 999})) << "an inactive child is left alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalStacks, ::testing::ValuesIn(kStacks));

// Members are built in declaration order, and each initialiser uses earlier ones: the loop and
// canvas need the world, the group needs the canvas, the layout needs the group. Reordering them
// would use objects before they exist.
struct VerticalFixture : ::testing::Test {
    World world;
    FrameLoop loop{world};
    Canvas* canvas = MakeCanvas(world);
    RectTransform* group = AddRect(world, "List", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 400});
    VerticalLayoutGroup* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
};

TEST_F(VerticalFixture, AStretchedChildKeepsItsSizeAndARepeatedLayoutMovesNothing) {
    layout->padding = {10, 10, 10, 10};
    // Stretched across the group less 40: 260 wide.
    RectTransform* bar = AddRect(world, "Bar", group, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 60});
    RectTransform* row = AddRect(world, "Row", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20});
    layout->Layout();
    // The padded top is 490, so the bar's bottom is 490 - 60 = 430 and the row's is 430 - 20 =
    // 410. The preferred height is both children plus padding: 10 + 60 + 20 + 10 = 100.
    EXPECT_EQ(bar->WorldRect(), (Rect{110, 430, 260, 60}));
    EXPECT_EQ(row->WorldRect(), (Rect{110, 410, 50, 20}));
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 100);
    // Equal rects alone would not show that a position had been written again; an unchanged stamp
    // shows the second pass did not count as a move.
    uint32_t stamp = row->MoveStamp();
    layout->Layout();
    EXPECT_EQ(row->MoveStamp(), stamp);
    EXPECT_EQ(bar->WorldRect(), (Rect{110, 430, 260, 60}));
}

TEST_F(VerticalFixture, ChildrenAddedOrShownLaterAreStackedAfterTheNextUpdate) {
    layout->spacing = 5;
    RectTransform* first = AddRect(world, "First", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20});
    first->gameObject()->SetActive(false);
    RectTransform* second = AddRect(world, "Second", group, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20});
    // No test code calls Layout() here, so the step itself must run it. The hidden first child
    // takes no room, and the second one sits at 500 - 20 = 480.
    loop.Step();
    EXPECT_EQ(second->WorldRect(), (Rect{100, 480, 50, 20}));
    first->gameObject()->SetActive(true);
    // The first child takes the top slot by sibling order, not by when it was shown, and the
    // second drops to 480 - 5 - 20 = 455.
    loop.Step();
    EXPECT_EQ(first->WorldRect(), (Rect{100, 480, 50, 20}));
    EXPECT_EQ(second->WorldRect(), (Rect{100, 455, 50, 20}));
}

TEST(VerticalScene, PaddingReadsFromSceneFilesAndABadOneSaysWhere) {
    TempScene good(R"({"objects": [{"id": 1, "name": "List", "rect": true, "components": [
        {"type": "VerticalLayoutGroup", "spacing": 4.5, "padding": [1, 2, 3, 4], "childAlignment": 1}]}]})",
                   "vlayout");
    World world;
    world.LoadSceneNow(good.file.string());
    auto* layout = world.Find("List")->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->spacing, 4.5f);
    // Four different numbers, so a swapped pair of sides would fail the comparison.
    EXPECT_EQ(layout->padding, (RectOffset{1, 2, 3, 4}));
    EXPECT_EQ(layout->childAlignment, TextAnchor::UpperCenter);

    // One entry too few, a fractional entry and a value that is no array at all.
    for (const char* bad : {"[1, 2, 3]", "[1, 2, 3, 4.5]", "\"wide\""}) {
        // The name differs from the one above because that scene's file still exists; sharing a
        // name would overwrite it and remove it early.
        TempScene scene(std::string(R"({"objects": [{"id": 1, "name": "List", "rect": true, "components": [
            {"type": "VerticalLayoutGroup", "padding": )") +
                            bad + "}]}]}",
                        "vlayoutbad");
        World w;
        try {
            w.LoadSceneNow(scene.file.string());
            // Reached only when the load did not throw, which would otherwise let the bad value
            // pass unnoticed.
            ADD_FAILURE() << bad << " loaded";
        } catch (const SceneError& e) {
            std::string m = e.what();
            // The message has to lead to the mistake: the file, the object, the field and the form
            // expected there.
            EXPECT_NE(m.find(scene.file.filename().string()), std::string::npos) << m;
            EXPECT_NE(m.find("List"), std::string::npos) << m;
            EXPECT_NE(m.find("padding"), std::string::npos) << m;
            EXPECT_NE(m.find("[left, right, top, bottom]"), std::string::npos) << m;
        }
    }
}

}  // namespace
