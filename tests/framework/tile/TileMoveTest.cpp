/*
 * Moves, pushes, places and removes tiles on boards drawn as text, then compares the board drawn
 * back from the grid. A tile's position is held twice, in the tile itself and in the grid's cells
 * and lists, and ExpectConsistent catches the two drifting apart. Where order matters, the tests
 * also compare the events that tiles note while they are pushed, placed or refused. Rows are
 * listed from the top, so the last string is y = 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileBoard.h"
#include "platform/runtime/Log.h"

namespace tile_test {
namespace {

using Rows = std::vector<std::string>;

TEST(TileMoves, OneCellMovesAndPushesGiveTheExpectedBoard) {
    struct Case {
        const char* what;
        Rows before;
        DirectionType dir;
        bool justCheck;
        // The value Step returns; when justCheck is set it tells whether the move would work,
        // while the board stays as it was.
        bool moved;
        Rows after;
        // Holds what the move itself causes, because Board::Set clears the events noted while the
        // tiles were being placed.
        std::vector<std::string> events;
    };
    const DirectionType L = DirectionType::Left, R = DirectionType::Right, U = DirectionType::Up,
                        D = DirectionType::Down;
    // In ".BBP." moved left, P pushes B2, which pushes B1 before moving itself. B1 lands on 0,
    // then B2 on 1, then P on 2, so each cell is vacated before the next tile enters. In "PB#.."
    // the check passes from P to B1 to the wall and comes back false, so nothing is pushed and
    // just the mover notes a failure.
    const Case cases[] = {
        {"into an empty cell", {"P...."}, R, false, true, {".P..."}, {"placed P at (1, 0)"}},
        {"a push moves the box before the mover enters",
         {"PB..."},
         R,
         false,
         true,
         {".PB.."},
         {"pushed B1 by P", "placed B1 at (2, 0)", "placed P at (1, 0)"}},
        {"a chain of boxes moves one cell",
         {".BBP."},
         L,
         false,
         true,
         {"BBP.."},
         {"pushed B2 by P", "pushed B1 by B2", "placed B1 at (0, 0)", "placed B2 at (1, 0)", "placed P at (2, 0)"}},
        {"a box against a wall refuses", {"PB#.."}, R, false, false, {"PB#.."}, {"failed P"}},
        {"a box at the edge refuses", {"..PBB"}, R, false, false, {"..PBB"}, {"failed P"}},
        {"a wall refuses", {"P#..."}, R, false, false, {"P#..."}, {"failed P"}},
        {"off the grid", {"P...."}, L, false, false, {"P...."}, {"failed P"}},
        {"over a coin, which is not pushed", {"Pc..."}, R, false, true, {".P..."}, {"placed P at (1, 0)"}},
        {"up and down on two rows", {"...", ".P."}, U, false, true, {".P.", "..."}, {"placed P at (1, 1)"}},
        {"a box pushed down",
         {".P.", ".B.", "..."},
         D,
         false,
         true,
         {"...", ".P.", ".B."},
         {"pushed B1 by P", "placed B1 at (1, 0)", "placed P at (1, 1)"}},
        {"only checking a push changes and calls nothing", {"PB..."}, R, true, true, {"PB..."}, {}},
        {"only checking into a wall calls nothing either", {"P#..."}, R, true, false, {"P#..."}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b(c.before);
        EXPECT_EQ(b["P"]->Step(c.dir, c.justCheck), c.moved);
        EXPECT_EQ(b.Draw(), c.after);
        EXPECT_EQ(b.events, c.events);
        b.ExpectConsistent();
    }
}

TEST(TileMoves, TargetedMovesCheckOnlyTheGivenTypes) {
    struct Case {
        const char* what;
        Rows before;
        TilePosData to;
        // Types whose occupant of the target cell is asked to let the mover in; an occupant of a
        // type left out is not asked.
        std::vector<std::string> types;
        bool moved;
        Rows after;
    };
    // Only the target cell matters: the jump to (4, 0) passes a wall and a box without asking
    // them. In the coin case both tiles end in cell (3, 0); the drawing shows P because a block
    // hides a coin, and ExpectConsistent confirms that the coin is still there.
    const Case cases[] = {
        {"a jump over others to an empty cell", {"P#B.."}, {4, 0}, {kBlock}, true, {".#B.P"}},
        {"a jump onto a wall, checked", {"P.#.."}, {2, 0}, {kBlock}, false, {"P.#.."}},
        {"outside the grid", {"P...."}, {7, 0}, {kBlock}, false, {"P...."}},
        {"onto a coin, checked: the coin lets it in and stays", {"P..c."}, {3, 0}, {kBlock, kCoin}, true, {"...P."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b(c.before);
        EXPECT_EQ(b["P"]->Move_Func(c.to, DirectionType::Right, true, true, false, c.types), c.moved);
        EXPECT_EQ(b.Draw(), c.after);
        b.ExpectConsistent();
    }
}

TEST(TileMoves, AMoveIntoACellItsOccupantDoesNotLeaveIsRefusedAndLosesNothing) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    // Unchecked, straight onto a wall; and onto a box that lets it in but cannot move off.
    Board b({"P#B"});
    // With no types given, the wall is neither asked nor pushed, yet the grid still refuses a
    // second block in its cell. This is the last guard against one tile overwriting another.
    EXPECT_FALSE(b["P"]->Move_Func(TilePosData{1, 0}, DirectionType::Right, true, true, false, {}));
    EXPECT_TRUE(log.Contains("cannot enter (1, 0)")) << log.Text();
    // With direction None the box's own check passes and it is pushed, but it is placed on (2, 0)
    // again. The cell is never vacated, so P has to fail even though the check succeeded.
    EXPECT_FALSE(b["P"]->Move_Func(TilePosData{2, 0}, DirectionType::None, true, true, false, {kBlock}));
    engine::Log::SetQuiet(false);
    EXPECT_EQ(b.Draw(), Rows{"P#B"});
    // The refused tile keeps its stored position as well as its cell, so it can still move from
    // there later.
    EXPECT_EQ(b["P"]->GetTilePosData(), (TilePosData{0, 0}));
    b.ExpectConsistent();
    // The first attempt leaves one "failed P"; the second adds the push, the box landing on its
    // own cell, and the final failure.
    EXPECT_EQ(b.events, (std::vector<std::string>{"failed P", "pushed B1 by P", "placed B1 at (2, 0)", "failed P"}));
}

TEST(TileMoves, PlacingRemovingAndClearingKeepCellsAndListsInStep) {
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    Board b({"P.", "B."});
    // A second block in a taken cell is refused with its position and type; the first stays.
    BoardTile* extra = b.Add("X", 'B', 0, 1);
    EXPECT_TRUE(log.Contains("Set : 0_1")) << log.Text();
    EXPECT_TRUE(log.Contains("Type : Block"));
    EXPECT_EQ(b.Draw(), (Rows{"P.", "B."}));
    // Removing the refused one leaves the tile that holds the cell.
    b.grid->RemoveTile_Func(extra, true);
    b.byName.erase("X");
    BoardTile* there = nullptr;
    EXPECT_TRUE(b.grid->TryGetTile_Func(0, 1, kBlock, there));
    EXPECT_EQ(there, b["P"]);
    // A tile outside the grid is not set, and the log names where it was.
    BoardTile* outside = b.Add("Far", 'B', 5, 0);
    EXPECT_TRUE(log.Contains("at (5, 0) lies outside the 2 x 2 grid")) << log.Text();
    std::vector<T::Tile_Class*> blocks;
    ASSERT_TRUE(b.grid->TryGetTile_Func(kBlock, blocks));
    // Neither refused tile entered the type's list, and the accepted ones stand in the order they
    // were placed.
    EXPECT_EQ(blocks, (std::vector<T::Tile_Class*>{b["P"], b["B1"]}));
    b.byName.erase("Far");
    (void)outside;
    engine::Log::SetQuiet(false);

    // Leaving through the tile's own deactivation.
    b["B1"]->Deactivate_Func(false, true);
    EXPECT_EQ(b.Draw(), (Rows{"P.", ".."}));
    ASSERT_TRUE(b.grid->TryGetTile_Func(kBlock, blocks));
    EXPECT_EQ(blocks, (std::vector<T::Tile_Class*>{b["P"]}));

    // Clearing tells each tile once and empties cells and lists; the type stays known.
    b.grid->OnClear_Func();
    EXPECT_EQ(b["P"]->cleared, 1);
    EXPECT_EQ(b.Draw(), (Rows{"..", ".."}));
    // True with an empty list means the type is known but has no tiles left; the coin query below
    // is false because no coin was ever placed on this grid.
    EXPECT_TRUE(b.grid->TryGetTile_Func(kBlock, blocks));
    EXPECT_TRUE(blocks.empty());
    EXPECT_FALSE(b.grid->TryGetTile_Func(kCoin, blocks));
}

TEST(TileMoves, ADestroyedTileLeavesItsCellEmpty) {
    Board b({"PB."});
    b.world.Destroy(b["B1"]->gameObject());
    // Finishes the destruction without running a whole frame loop.
    b.world.RunEndOfFrame();
    // The map holds raw pointers, so the entry must go before anything looks the tile up again.
    b.byName.erase("B1");
    EXPECT_EQ(b.Draw(), Rows{"P.."});
    // Were the dead box still in its cell, this step would try to push it; success shows the cell
    // is free.
    EXPECT_TRUE(b["P"]->Step(DirectionType::Right));
    EXPECT_EQ(b.Draw(), Rows{".P."});
    std::vector<T::Tile_Class*> blocks;
    b.grid->TryGetTile_Func(kBlock, blocks);
    EXPECT_EQ(blocks, (std::vector<T::Tile_Class*>{b["P"]}));
}

TEST(TileMoves, ActivationPlacesTheObjectAtItsCell) {
    // A cell's position is the start offset plus the cell index times the spacing, so both are
    // overridden with unequal x and y values to expose swapped axes.
    struct SpacedGrid : T::TileSystem {
        engine::Vector2 TilePos_InitData() const override { return {100, 50}; }
        engine::Vector2 TileSpace() const override { return {64, 32}; }
    };
    engine::World world;
    auto* grid = world.CreateObject("Grid")->AddComponent<SpacedGrid>();
    grid->Init_Func();
    grid->Activate_Func(TilePosData{4, 3});
    auto* t = world.CreateObject("T")->AddComponent<BoardTile>();
    t->glyph = 'P';
    // From a world-like position: truncated toward zero.
    t->Activate_Func(engine::Vector2{2.9f, 1.2f}, grid, true, true);
    EXPECT_EQ(t->GetTilePosData(), (TilePosData{2, 1}));
    // For cell (2, 1): 100 + 2 * 64 = 228 and 50 + 1 * 32 = 82. One step up adds 32 to y, giving
    // 114.
    EXPECT_EQ(t->transform()->Position(), (engine::Vector3{228, 82, 0}));
    EXPECT_TRUE(t->Step(DirectionType::Up));
    EXPECT_EQ(t->transform()->Position(), (engine::Vector3{228, 114, 0}));
    // Back from the world: the cell of a position relative to cell (0, 0), in cells.
    const engine::Vector3 p = t->transform()->Position();
    // (228 - 100) / 64 and (114 - 50) / 32 both give 2, the cell the tile has just stepped into.
    EXPECT_EQ(T::TileSystem::GetTilePosData_Func({(p.x - 100) / 64, (p.y - 50) / 32}, {0.5f, 0.5f}),
              (TilePosData{2, 2}));
}

}  // namespace
}  // namespace tile_test
