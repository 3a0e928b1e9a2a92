/*
 * Checks how the grid finds cells and tiles and how it treats coordinates outside its bounds. The
 * spiral tests look for the nearest empty cell around a start, the direction tests walk a straight
 * line to the first matching tile, and the rest cover clamping, refusal, directions and distances.
 * Failed searches still write their output, (0, 0) for a position and null for a tile, so callers
 * have to go by the returned bool: (0, 0) is also a real cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TileBoard.h"
#include "framework/tile/TileSystemExtension.h"
#include "platform/runtime/Log.h"

namespace tile_test {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<TilePosData>;

// Asks for the nearest empty cell from the start and fills it, until the search fails.
Cells SpiralOrder(Board& b, TilePosData start, DirectionType begin, bool clockwise, bool includeCenter,
                  int rangeLimit = 0) {
    Cells order;
    TilePosData found;
    // Each round searches again from the same start. Since the cell just found is filled, the next
    // answer is the next cell of the spiral, and the collected list is the visiting order.
    while (b.grid->TryGetNearEmptyTile_Func(start.x, start.y, found, rangeLimit, begin, clockwise, includeCenter)) {
        order.push_back(found);
        b.Add("F" + std::to_string(order.size()), 'B', found.x, found.y);
        // Ends the test if the search keeps answering with a cell that is already filled; a 5 x 5
        // board yields at most 25 cells.
        if (order.size() > 100) break;
    }
    EXPECT_EQ(found, (TilePosData{0, 0})) << "a failed search answers (0, 0)";
    return order;
}

TEST(TileSpiral, VisitsThePartlyFilledBoardInSpiralOrder) {
    // 5 x 5, the start (2, 2) and (2, 3), (3, 1), (1, 2) taken.
    const Rows board = {".....", "..B..", ".BP..", "...B.", "....."};
    struct Case {
        const char* what;
        DirectionType begin;
        bool clockwise;
        Cells order;
    };
    // Clockwise from up, the first ring starts at (2, 3), which is taken, so (3, 3) comes first
    // and the ring ends at (1, 3). The next ring begins right above that, at (1, 4), and not
    // straight above the centre. Counter-clockwise mirrors this. Four of the 25 cells are taken,
    // so each list has 21 entries.
    const Case cases[] = {
        {"clockwise from up", DirectionType::Up, true, {{3, 3}, {3, 2}, {2, 1}, {1, 1}, {1, 3}, {1, 4}, {2, 4},
                                                        {3, 4}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0},
                                                        {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {"counter-clockwise from up", DirectionType::Up, false, {{1, 3}, {1, 1}, {2, 1}, {3, 2}, {3, 3}, {3, 4},
                                                                 {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1},
                                                                 {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1},
                                                                 {4, 2}, {4, 3}, {4, 4}}},
        {"clockwise from right", DirectionType::Right, true, {{3, 2}, {2, 1}, {1, 1}, {1, 3}, {3, 3}, {4, 3}, {4, 2},
                                                              {4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1},
                                                              {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Board b(board);
        EXPECT_EQ(SpiralOrder(b, {2, 2}, c.begin, c.clockwise, true), c.order);
    }
}

TEST(TileSpiral, TheCentreCountsOnlyWhenIncluded) {
    Board b({".....", ".....", ".....", ".....", "....."});
    TilePosData found;
    // This overload takes the direction before the range limit, while the one with separate x and
    // y takes the limit first.
    EXPECT_TRUE(b.grid->TryGetNearEmptyTile_Func(TilePosData{2, 2}, found, DirectionType::Up, 0, true));
    EXPECT_EQ(found, (TilePosData{2, 2}));
    EXPECT_TRUE(b.grid->TryGetNearEmptyTile_Func(2, 2, found, 0, DirectionType::Up, true, false));
    EXPECT_EQ(found, (TilePosData{2, 3}));
    // Without a direction there is no spiral to walk, and with the centre excluded nothing is left
    // to answer.
    EXPECT_FALSE(b.grid->TryGetNearEmptyTile_Func(2, 2, found, 0, DirectionType::None, true, false));
    EXPECT_EQ(found, (TilePosData{0, 0}));
}

TEST(TileSpiral, AFullBoardOrARangeLimitEndsTheSearch) {
    // 7 x 7, full but for the corner (0, 0), three rings from the start (3, 3).
    Rows full(7, "BBBBBBB");
    // Rows run from the top, so row 6 is y = 0 and this opens the corner (0, 0).
    full[6][0] = '.';
    struct Case {
        int rangeLimit;
        bool found;
    };
    // The ring check runs after the fourth segment of a ring: a limit of 2 still
    // walks the third ring, which reaches the corner; a limit of 1 stops before.
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rangeLimit);
        Board b(full);
        TilePosData found;
        EXPECT_EQ(b.grid->TryGetNearEmptyTile_Func(3, 3, found, c.rangeLimit, DirectionType::Up, true, true), c.found);
        EXPECT_EQ(found, (TilePosData{0, 0}));
    }
    // A full board: the search stops once a ring lies wholly outside the grid.
    Board b({"BBB", "BBB", "BBB"});
    // Starts away from (0, 0) to show that a failed search overwrites the output.
    TilePosData found{9, 9};
    EXPECT_FALSE(b.grid->TryGetNearEmptyTile_Func(1, 1, found, 0, DirectionType::Left, false, true));
    EXPECT_EQ(found, (TilePosData{0, 0}));
    // A start outside the grid still finds the grid's nearest empty cell.
    Board edge({"...", "...", "..."});
    // From (-1, 1) the first step up reaches (-1, 2), still outside and skipped; turning clockwise
    // gives (0, 2), the first cell that is on the board and empty.
    EXPECT_TRUE(edge.grid->TryGetNearEmptyTile_Func(-1, 1, found, 0, DirectionType::Up, true, true));
    EXPECT_EQ(found, (TilePosData{0, 2}));
}

TEST(TileDirectionSearch, WalksFromTheStartToTheFirstMatchAndStopsAtTheEdge) {
    // Row 0: blocks at x = 0, 2 and 4; a coin at 3.
    Board b({"B.Bc#"});
    // Refuses the nearest block, which makes the search carry on past a tile of the right type.
    auto notFirst = [&](BoardTile* t) { return t != b["B2"]; };
    auto pushable = [](BoardTile* t) { return t->Pushable(); };
    struct Case {
        const char* what;
        TilePosData from;
        DirectionType dir;
        std::string type;
        // An empty function accepts every tile of the type.
        std::function<bool(BoardTile*)> condition;
        const char* expect;  // nullptr: none found
    };
    // A wall belongs to the same group type as the boxes, so with B2 refused the walk passes the
    // coin at 3 and ends at "#1". The pushable condition rules that wall out, which leaves nothing
    // to the right of B2. From (-3, 0) the first cell visited, (-2, 0), is already outside, so the
    // walk ends there although the grid lies ahead.
    const Case cases[] = {
        {"right from the first block, the start excluded", {0, 0}, DirectionType::Right, kBlock, {}, "B2"},
        {"right, skipping what the condition refuses", {0, 0}, DirectionType::Right, kBlock, notFirst, "#1"},
        {"by type", {0, 0}, DirectionType::Right, kCoin, {}, "c1"},
        {"left to the edge", {4, 0}, DirectionType::Left, kBlock, pushable, "B2"},
        {"no match before the edge", {2, 0}, DirectionType::Right, kBlock, pushable, nullptr},
        {"from the edge outward", {4, 0}, DirectionType::Right, kBlock, {}, nullptr},
        {"up off a one-row board", {1, 0}, DirectionType::Up, kBlock, {}, nullptr},
        {"no direction", {1, 0}, DirectionType::None, kBlock, {}, nullptr},
        {"from outside, toward the grid", {-3, 0}, DirectionType::Right, kBlock, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as a real tile, so a null afterwards proves that the failed search cleared it.
        BoardTile* found = b["B1"];
        const bool ok = b.grid->TryGetTile_Func<BoardTile>(c.from.x, c.from.y, c.dir, c.type, found, c.condition);
        EXPECT_EQ(ok, c.expect != nullptr);
        EXPECT_EQ(found, c.expect ? b[c.expect] : nullptr);
    }
}

TEST(TileRanges, PositionsOutsideTheGridAreClampedOrRefused) {
    Board b({"P..", ".B."});  // 3 x 2
    int v = -9;
    struct Clamp {
        bool y;
        int in, out;
        bool ok;
    };
    // Valid x runs from 0 to 2 and valid y from 0 to 1. The value written is the nearest valid one
    // either way, and false tells that it had to be changed: x = 5 gives 2 and false, x = 2 gives
    // 2 and true.
    const Clamp clamps[] = {{false, 5, 2, false}, {false, -1, 0, false}, {false, 2, 2, true},
                            {true, 1, 1, true},   {true, 2, 1, false},   {true, -4, 0, false}};
    for (const Clamp& c : clamps) {
        SCOPED_TRACE((c.y ? "y " : "x ") + std::to_string(c.in));
        EXPECT_EQ(c.y ? b.grid->TryGetVaildFieldY_Func(c.in, v) : b.grid->TryGetVaildFieldX_Func(c.in, v), c.ok);
        EXPECT_EQ(v, c.out);
    }
    // This lookup clamps, so (7, 7) yields the corner cell (2, 1); TryGetTile_Func below refuses
    // an outside position instead. Swapping one for the other would change what callers get at the
    // edge.
    const T::TileGroup_Class* cell = b.grid->GetTileGroupClass_Func(7, 7);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->XAxis(), 2);
    EXPECT_EQ(cell->YAxis(), 1);
    EXPECT_FALSE(b.grid->CheckInOfRange_Func(3, 0));
    EXPECT_FALSE(b.grid->CheckInOfRange_Func(0, -1));

    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    BoardTile* t = nullptr;
    EXPECT_FALSE(b.grid->TryGetTile_Func(-1, 0, kBlock, t));
    EXPECT_EQ(t, nullptr);
    std::vector<T::Tile_Class*> tiles;
    // Even when refused, both results have one entry per requested type, so a caller may index
    // them by its own type list.
    const std::vector<bool> has = b.grid->GetTileArr_Func(3, 1, tiles, {kBlock, kCoin});
    EXPECT_EQ(has, (std::vector<bool>{false, false}));
    EXPECT_EQ(tiles, (std::vector<T::Tile_Class*>{nullptr, nullptr}));
    EXPECT_TRUE(log.Contains("(3, 1) were asked for, outside the 3 x 2 grid")) << log.Text();
    // Inside, one answer per type.
    EXPECT_EQ(b.grid->GetTileArr_Func(0, 1, tiles, {kCoin, kBlock}), (std::vector<bool>{false, true}));
    // Answers follow the order of the requested types; here the block type was second.
    EXPECT_EQ(tiles[1], b["P"]);
    // A range question on the tile itself.
    TilePosData at;
    // P stands at (0, 1), so two cells to the right is (2, 1), the last column, and one cell up
    // would be y = 2, beyond the top row.
    EXPECT_TRUE(b["P"]->CheckTileRange_Func(DirectionType::Right, at, 2));
    EXPECT_EQ(at, (TilePosData{2, 1}));
    EXPECT_FALSE(b["P"]->CheckTileRange_Func(DirectionType::Up, at, 1));
    // The largest int as a distance gives x = -2147483647, which must be refused without wrapping
    // round into the grid.
    EXPECT_FALSE(b["P"]->CheckTileRange_Func(DirectionType::Left, at, 2147483647));
    // A grid without cells has no cell to clamp to.
    b.grid->Activate_Func(0, 0);
    // The one case here where the clamping lookup returns null, so a caller that may meet an empty
    // grid has to check for it.
    EXPECT_EQ(b.grid->GetTileGroupClass_Func(0, 0), nullptr);
    EXPECT_TRUE(log.Contains("the grid has no cells"));
    engine::Log::SetQuiet(false);
}

TEST(TileDirections, AxisHelpersFollowTheCoordinateDifferences) {
    using T::TileSystem;
    using T::TileSystemExtension;
    using T::WayType;
    const DirectionType N = DirectionType::None, U = DirectionType::Up, D = DirectionType::Down,
                        L = DirectionType::Left, R = DirectionType::Right;
    struct DirCase {
        TilePosData from, target;
        DirectionType dir;
    };
    // The axis with the larger absolute difference decides and a tie gives None. From (0, 5) to
    // (1, 2) the differences are 1 and -3, so the answer is Down; (-2, -2) is a tie even though
    // both differences are negative.
    const DirCase dirs[] = {{{0, 0}, {3, 3}, N}, {{0, 0}, {1, 3}, U}, {{0, 0}, {-3, 1}, L}, {{2, 2}, {2, 2}, N},
                            {{0, 5}, {1, 2}, D}, {{0, 0}, {4, 0}, R}, {{0, 0}, {-2, -2}, N}};
    for (const DirCase& c : dirs) {
        EXPECT_EQ(TileSystemExtension::GetDir_Func(c.from, c.target), c.dir)
            << c.from.ToString() << c.target.ToString();
    }
    EXPECT_EQ(TileSystemExtension::GetReverseDirType_Func(L), R);
    EXPECT_EQ(TileSystemExtension::GetReverseDirType_Func(D), U);
    // A value outside the enumeration falls back to None.
    EXPECT_EQ(TileSystemExtension::GetReverseDirType_Func(static_cast<DirectionType>(7)), N);

    DirectionType side, exid;
    // Each axis is judged alone, without the tie rule above: x goes from 1 to 3, so side is Right,
    // and y from 4 to 2, so exid is Down.
    TileSystem::GetDirType_Func({1, 4}, {3, 2}, side, exid);
    EXPECT_EQ(side, R);
    EXPECT_EQ(exid, D);
    DirectionType dir = U;
    // Equal x values leave no direction on that axis; the call returns false and replaces the
    // earlier Up with None.
    EXPECT_FALSE(TileSystem::TryGetDirType_Func({1, 4}, {1, 2}, WayType::Side, dir));
    EXPECT_EQ(dir, N);
    EXPECT_TRUE(TileSystem::TryGetDirType_Func({1, 4}, {1, 2}, WayType::Exid, dir));
    EXPECT_EQ(dir, D);
    // Distances are absolute differences along one axis: 1 to -3 is 4, and 4 to 2 is 2.
    EXPECT_EQ(TileSystem::GetDistance_Func({1, 4}, {-3, 2}, WayType::Side), 4);
    EXPECT_EQ(TileSystem::GetDistance_Func({1, 4}, {-3, 2}, WayType::Exid), 2);
    EXPECT_EQ(TileSystem::GetDistance_Func({1, 4}, {-3, 2}, WayType::None), 0);
    // Truncation toward zero, and no overflow on huge or missing values.
    EXPECT_EQ(TileSystem::GetTilePosData_Func({-0.7f, 2.9f}, {0, 0}), (TilePosData{0, 2}));
    // Converting a float beyond int's range is undefined in C++, so the value has to be limited
    // before the cast; 3e10 ends at the largest int.
    EXPECT_EQ(TileSystem::GetTilePosData_Func({-1.5f, 3e10f}, {0, 0}), (TilePosData{-1, 2147483647}));
    // NaN becomes 0 and -3e10 the smallest int, written as a subtraction because 2147483648 does
    // not fit an int literal.
    EXPECT_EQ(TileSystem::GetTilePosData_Func({std::nanf(""), -3e10f}, {0, 0}), (TilePosData{0, -2147483647 - 1}));
    EXPECT_EQ(TilePosData(3, -1).ToString(), "(3, -1)");
    EXPECT_TRUE(TilePosData(3, -1).IsEmpty());
    // The cast gives the null a type so that the tile constructor is chosen. The result equals a
    // real cell, so it cannot be told apart from a tile at (0, 0).
    EXPECT_EQ(TilePosData(static_cast<const T::Tile_Class*>(nullptr)), (TilePosData{0, 0}));
}

}  // namespace
}  // namespace tile_test
