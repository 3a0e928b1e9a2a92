/*
 * Checks parallax layers that shift by a share of a scroll offset, and sprites whose sorting order
 * is computed from a layer type and a grid row. The parallax tests build layers through a fixture,
 * then either hand in an offset directly or let the frame loop pick up camera moves. The sorting
 * tests set types and gap on a small subclass, initialize it and read the resulting number back
 * from a sprite. Both subclasses feed their inputs through overridden protected hooks, and both
 * are configured before Init_Func runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/extras/LayerSorting_System.h"
#include "framework/extras/ParallaxScrollingWithCamera_Script.h"
#include "framework/tile/TileSystem.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"

namespace extras_test {
namespace {

namespace X = Brindle::FrameWork::Extras;
using engine::Vector2;

class TestParallax : public X::ParallaxScrollingWithCamera_Script {
    BRINDLE_COMPONENT(TestParallax, X::ParallaxScrollingWithCamera_Script)
public:
    Vector2 camera;
    std::vector<Vector2> scrolled;  // every offset the layers were given
    void Scroll(Vector2 p) {
        scrolled.push_back(p);
        OnScrolling_Func(p);
    }

protected:
    // The returned function reads the field anew at each call, so a test moves the camera just by
    // assigning to it. It holds a bare this pointer and must not be called once the component is
    // gone.
    CameraPosDel GetCameraPosDel_Func() override {
        return [this] { return camera; };
    }
};

struct ParallaxFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    TestParallax* parallax = nullptr;
    std::vector<engine::Transform*> nodes;  // one per rate below, all starting at (100, 50)

    // Builds one group with one layer per rate, then initializes. Nodes are appended in the order
    // of the rates, so At(i) belongs to rates[i] as long as nodes was empty beforehand. A second
    // call creates another Parallax object and repoints parallax; the earlier objects stay in the
    // world.
    void Make(std::vector<float> rates, bool staticY) {
        parallax = world.CreateObject("Parallax", nullptr, true)->AddComponent<TestParallax>();
        parallax->isStaticY = staticY;
        for (float r : rates) {
            X::ParallaxScrollingElemGroup g;
            g.addMovePosRate = r;
            auto* node = world.CreateObject("Layer", nullptr, true)->transform();
            node->SetPosition({100, 50, 0});
            g.elemArr.push_back({node, {}});
            parallax->elemGroupArr.push_back(g);
            nodes.push_back(node);
        }
        parallax->Init_Func();
    }
    Vector2 At(size_t i) const {
        auto p = nodes[i]->Position();
        return {p.x, p.y};
    }
};

TEST_F(ParallaxFixture, EachGroupMovesByItsShareOfTheOffset) {
    struct Case {
        bool staticY;
        Vector2 offset;
        std::vector<Vector2> at;  // rates 1, 0.5, 0
    };
    const Case cases[] = {
        {true, {10, 4}, {{100, 50}, {105, 50}, {110, 50}}},
        {false, {10, 4}, {{100, 50}, {105, 52}, {110, 54}}},
        {false, {-20, 0}, {{100, 50}, {90, 50}, {80, 50}}},
    };
    for (const Case& c : cases) {
        nodes.clear();
        Make({1, 0.5f, 0}, c.staticY);
        // The qualified call runs the base class activation instead of the camera-following one,
        // so the offset passed next is what moves the layers.
        parallax->ParallaxScrolling_Script::Activate_Func();
        parallax->OnScrolling_Func(c.offset);
        for (size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_NEAR(At(i).x, c.at[i].x, 1e-4) << i;
            EXPECT_NEAR(At(i).y, c.at[i].y, 1e-4) << i;
        }
    }
}

TEST_F(ParallaxFixture, FollowingScrollsOnlyOnFramesTheCameraMoved) {
    Make({0.5f}, true);
    parallax->camera = {960, 540};
    parallax->Activate_Func();
    EXPECT_EQ(parallax->GetInitCameraPos(), (Vector2{960, 540}));
    loop.Step();
    // The last seen position starts at (0, 0): the first frame scrolls by nothing.
    EXPECT_EQ(At(0), (Vector2{100, 50}));
    loop.Step();
    // The camera moves by (20, 60). Rate 0.5 turns the 20 into 10, giving x = 110, and the 60 is
    // discarded because Make was called with staticY true.
    parallax->camera = {980, 600};
    loop.Step();
    EXPECT_NEAR(At(0).x, 110, 1e-4);
    EXPECT_NEAR(At(0).y, 50, 1e-4);
    nodes[0]->SetPosition({0, 0, 0});  // moved by someone else: untouched while the camera rests
    loop.StepFrames(3);
    EXPECT_EQ(At(0), (Vector2{0, 0}));
    parallax->Deactivate_Func(false);
    // A follower that was still active would shift the layer by 10 for this move of 20.
    parallax->camera = {1000, 540};
    loop.StepFrames(2);
    EXPECT_FALSE(parallax->IsFollowing());
    EXPECT_EQ(At(0), (Vector2{0, 0}));
}

TEST_F(ParallaxFixture, AGoneNodeIsSkipped) {
    Make({0, 0}, true);
    world.Destroy(nodes[0]->gameObject());
    // Stepping a frame lets the destruction finish while the group still lists the node. Scrolling
    // then has to pass over entry 0 and move the other layer by the full 5.
    loop.Step();
    parallax->ParallaxScrolling_Script::Activate_Func();
    parallax->OnScrolling_Func({5, 0});
    EXPECT_NEAR(At(1).x, 105, 1e-4);
}

enum class Layer { Ground, Unit, Effect };

class TestSorting : public X::LayerSorting_System<Layer> {
    BRINDLE_COMPONENT(TestSorting, X::LayerSorting_System<Layer>)
public:
    std::vector<Layer> types{Layer::Ground, Layer::Unit, Layer::Effect};
    int gap = 10;

protected:
    std::vector<Layer> Init_LayerType_Func() override { return types; }
    int Init_TypeGap_Func() override { return gap; }
};

// The order is the type value minus row times layer gap, plus extra. The layer gap is the number
// of listed types times gap, 3 * 10 = 30. Type values run down from 0 at the last listed type:
// Effect 0, Unit -10, Ground -20. So Unit in row 2 gives -10 - 60 = -70, and Ground in row 0 with
// extra 5 gives -20 + 5 = -15.
TEST(LayerSorting, RowsFurtherUpDrawBehindAndLaterTypesOver) {
    engine::World world;
    auto* sorting = world.CreateObject("Sorting", nullptr, true)->AddComponent<TestSorting>();
    auto* sprite = world.CreateObject("Sprite", nullptr, true)->AddComponent<engine::SpriteRenderer>();
    struct Case {
        std::vector<Layer> types;
        int gap;
        int layerGap;
        Layer type;
        int row, extra, order;
    };
    const Case cases[] = {
        {{Layer::Ground, Layer::Unit, Layer::Effect}, 10, 30, Layer::Unit, 2, 0, -70},
        {{Layer::Ground, Layer::Unit, Layer::Effect}, 10, 30, Layer::Effect, 2, 0, -60},
        {{Layer::Ground, Layer::Unit, Layer::Effect}, 10, 30, Layer::Ground, 0, 5, -15},
        {{Layer::Ground, Layer::Unit, Layer::Effect}, 10, 30, Layer::Ground, -1, 0, 10},
        // A repeated type keeps the value of its last place, walked first; the gap counts it twice.
        {{Layer::Ground, Layer::Unit, Layer::Ground}, 10, 30, Layer::Ground, 1, 0, -30},
        {{Layer::Ground, Layer::Unit}, 4, 8, Layer::Effect, 1, 0, -8},  // not listed: gap 0
    };
    for (const Case& c : cases) {
        sorting->types = c.types;
        sorting->gap = c.gap;
        sorting->Init_Func(0);
        sorting->Init_Func(1);  // other layers change nothing
        EXPECT_EQ(sorting->LayerGap(), c.layerGap);
        sorting->SetLayerSort_Func(sprite, c.type, c.row, c.extra);
        EXPECT_EQ(sprite->SortingOrder(), c.order) << static_cast<int>(c.type) << " row " << c.row;
    }
    // Drawn in order: a lower row in front of the row above it, whatever the type.
    sorting->types = {Layer::Ground, Layer::Unit, Layer::Effect};
    sorting->gap = 10;
    sorting->Init_Func(0);
    // Ground in row 3 gives -20 - 90 = -110, above the -120 of Effect in row 4. Type values span
    // 20, less than the layer gap of 30, which keeps the rows apart; an extra of 10 on the Effect
    // would already make the two equal.
    EXPECT_GT(sorting->GetSortingOrder_Func(Layer::Ground, 3), sorting->GetSortingOrder_Func(Layer::Effect, 4));
    // A null sprite must be tolerated: there is no result to check, and the call passes by
    // returning.
    sorting->SetLayerSort_Func(nullptr, Layer::Unit, 0);
}

class SortTile : public Brindle::FrameWork::Tile::Tile_Class {
    BRINDLE_COMPONENT(SortTile, Brindle::FrameWork::Tile::Tile_Class)
public:
    std::string GetTileGroupType() const override { return "Unit"; }
    void Pushed_Func(Tile_Class*, Brindle::FrameWork::Tile::DirectionType) override {}
    bool StepUp() { return Move_Func(Brindle::FrameWork::Tile::DirectionType::Up, false, {}); }

protected:
    void MoveFail_Func() override {}
};

// The row is the second grid coordinate, so the tile at (1, 2) and the position {3, 2} both sort
// as row 2. After the step up the tile is in row 3, and Unit with extra 5 gives -10 - 90 + 5 =
// -95.
TEST(LayerSorting, TilesAndGridPositionsSortByTheirRow) {
    namespace Tile = Brindle::FrameWork::Tile;
    engine::World world;
    auto* sorting = world.CreateObject("Sorting", nullptr, true)->AddComponent<TestSorting>();
    sorting->Init_Func(0);
    auto* grid = world.CreateObject("Grid", nullptr, true)->AddComponent<Tile::TileSystem>();
    grid->Init_Func();
    grid->Activate_Func(4, 4);
    auto* tile = world.CreateObject("Tile", nullptr, true)->AddComponent<SortTile>();
    tile->Activate_Func(1, 2, grid, true, true);
    auto* sprite = tile->gameObject()->AddComponent<engine::SpriteRenderer>();

    sorting->SetLayerSort_Func(sprite, Layer::Unit, tile);
    EXPECT_EQ(sprite->SortingOrder(), -70);
    // One row up, drawn further back.
    ASSERT_TRUE(tile->StepUp());
    sorting->SetLayerSort_Func(sprite, Layer::Unit, tile, 5);
    EXPECT_EQ(sprite->SortingOrder(), -95);
    sorting->SetLayerSort_Func(sprite, Layer::Effect, Tile::TilePosData{3, 2});
    EXPECT_EQ(sprite->SortingOrder(), -60);
    // No tile: row 0.
    sorting->SetLayerSort_Func(sprite, Layer::Unit, static_cast<const Tile::Tile_Class*>(nullptr));
    EXPECT_EQ(sprite->SortingOrder(), -10);
}

}  // namespace
}  // namespace extras_test
