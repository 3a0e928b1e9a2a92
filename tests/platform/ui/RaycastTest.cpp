/*
 * These tests build small canvases and ask UiRaycast which graphics lie under a canvas point,
 * comparing object names. Draw order follows the hierarchy, parents before children and earlier
 * siblings before later ones, and raycast results come in the reverse order, topmost first. From
 * there the tests change sibling order, flags, active state and canvas sorting to see the answer
 * change. Exact edges and mirrored rects have a test of their own.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

using namespace engine;
using namespace uitest;

namespace {

// Keeps the order of the input, since the order is what the tests compare.
std::vector<std::string> Names(const std::vector<Graphic*>& gs) {
    std::vector<std::string> out;
    for (Graphic* g : gs) out.push_back(g->gameObject()->name);
    return out;
}

// Panel (with child Icon) then Cover over both; a label that does not catch touches.
struct RaycastFixture : ::testing::Test {
    World world;
    Canvas* canvas = MakeCanvas(world);
    // Centred on a 1920 by 1080 canvas, the panel covers x 560 to 1360 and y 240 to 840. Icon
    // covers x 910 to 1010, Label 810 to 1110 and Cover 960 to 1360, so the point (1000, 540) lies
    // in all four.
    RectTransform* panel =
        AddRect(world, "Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 600});
    RectTransform* icon = AddRect(world, "Icon", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    RectTransform* label = AddRect(world, "Label", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    RectTransform* cover =
        AddRect(world, "Cover", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {400, 400});
    RaycastFixture() {
        panel->gameObject()->AddComponent<Image>();
        icon->gameObject()->AddComponent<Image>();
        label->gameObject()->AddComponent<Text>();
        cover->gameObject()->AddComponent<Image>();
    }
};

TEST_F(RaycastFixture, ListsTargetsTopmostFirstAndSkipsTexts) {
    EXPECT_EQ(Names(UiRaycast::GraphicsInDrawOrder(world)),
              (std::vector<std::string>{"Panel", "Icon", "Label", "Cover"}));
    // Label contains this point too and is in the draw order above, but a text is not a raycast
    // target by default. At x 700 only the panel is left.
    EXPECT_EQ(Names(UiRaycast::RaycastAll(world, {1000, 540})), (std::vector<std::string>{"Cover", "Icon", "Panel"}));
    EXPECT_EQ(Names(UiRaycast::RaycastAll(world, {700, 540})), (std::vector<std::string>{"Panel"}));
    EXPECT_EQ(UiRaycast::Raycast(world, {100, 100}), nullptr);
}

TEST_F(RaycastFixture, SiblingOrderInactiveObjectsAndTheTargetFlagDecide) {
    // As first sibling, Cover is drawn before Panel and its child and so moves from first to last
    // in the result.
    cover->SetAsFirstSibling();
    EXPECT_EQ(Names(UiRaycast::RaycastAll(world, {1000, 540})), (std::vector<std::string>{"Icon", "Panel", "Cover"}));
    icon->gameObject()->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UiRaycast::Raycast(world, {1000, 540})->gameObject()->name, "Panel");
    // Deactivating the panel also takes out its children, which leaves Cover as the only
    // candidate.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(Names(UiRaycast::RaycastAll(world, {1000, 540})), (std::vector<std::string>{"Cover"}));
    // Here just the component is disabled and the object stays active; that alone must remove it.
    cover->gameObject()->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(UiRaycast::Raycast(world, {1000, 540}), nullptr);
}

TEST_F(RaycastFixture, AHigherSortedCanvasIsOnTopEvenWhenItComesFirst) {
    World other;
    Canvas* low = MakeCanvas(other, "Low");
    Canvas* high = MakeCanvas(other, "High");
    // Anchors from 0 to 1 with zero size stretch the rect over the whole canvas, so (5, 5) hits
    // both images and only the canvas order decides.
    AddRect(other, "OnLow", low->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->gameObject()
        ->AddComponent<Image>();
    AddRect(other, "OnHigh", high->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->gameObject()
        ->AddComponent<Image>();
    // Before a sorting order is set here, the canvas made later is on top.
    EXPECT_EQ(UiRaycast::Raycast(other, {5, 5})->gameObject()->name, "OnHigh");
    low->sortingOrder = 10;
    EXPECT_EQ(UiRaycast::Raycast(other, {5, 5})->gameObject()->name, "OnLow");
}

TEST(RaycastEdges, RectEdgesAndMirroredRects) {
    World world;
    Canvas* canvas = MakeCanvas(world);
    // Anchors and pivot are all at the bottom left, so the rect spans 100 to 150 on both axes.
    RectTransform* r = AddRect(world, "R", canvas->transform(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 50});
    r->gameObject()->AddComponent<Image>();
    struct {
        Vector2 p;
        // The lower edge belongs to the rect and the upper one does not, so two rects side by side
        // never both claim a point on their shared border.
        bool hit;
    } cases[] = {{{100, 100}, true}, {{149.9f, 149.9f}, true}, {{150, 120}, false}, {{99.9f, 120}, false}};
    for (auto& c : cases) EXPECT_EQ(UiRaycast::Raycast(world, c.p) != nullptr, c.hit) << c.p.x << "," << c.p.y;
    // The pivot is on the left edge, so the negative scale flips the rect over x = 100 and its
    // width becomes negative. The hit test must still accept points in it.
    r->SetLocalScale({-1, 1, 1});  // now spans x 50..100
    EXPECT_NE(UiRaycast::Raycast(world, {60, 120}), nullptr);
    // This point was inside before the flip and must be outside now.
    EXPECT_EQ(UiRaycast::Raycast(world, {120, 120}), nullptr);
}

}  // namespace
