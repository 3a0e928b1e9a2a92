/*
 * Keeps tiles in two stores: a grid of cells indexed by x and then y, and a list of tiles for each
 * type. SetTile_Func and RemoveTile_Func work on both, while Move_Func changes the cells alone, as
 * a move does not alter a tile's type. Lookups by position read the cells and lookups by type read
 * the lists. Activate_Func has to build the grid before tiles can be set, and building it again
 * drops what both stores held. Coordinates are checked or clamped before a cell is indexed.
 */
#include "framework/tile/TileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Tile {

namespace {

// The tile must not be null; callers test it first.
std::string TileName(const Tile_Class* tile) {
    return "'" + tile->DebugName() + "' of type '" + tile->GetTileGroupType() + "'";
}

bool IsSide(DirectionType d) { return d == DirectionType::Left || d == DirectionType::Right; }

DirectionType Turn(DirectionType d, bool clockwise) {
    switch (d) {
        case DirectionType::Up: return clockwise ? DirectionType::Right : DirectionType::Left;
        case DirectionType::Right: return clockwise ? DirectionType::Down : DirectionType::Up;
        case DirectionType::Down: return clockwise ? DirectionType::Left : DirectionType::Right;
        case DirectionType::Left: return clockwise ? DirectionType::Up : DirectionType::Down;
        case DirectionType::None: break;
    }
    return DirectionType::None;
}

}  // namespace

void TileSystem::Init_Func() {
    tileGroupListList.clear();
    // Forgets the types themselves, whereas Activate_Func and OnClear_Func keep them with empty
    // lists.
    tileKeyByTileClassListDic.clear();
    Deactivate_Func(true);
}

// Replaces the grid without telling the old tiles; OnClear_Func is the call that does. A size of 3
// x 0 gives three columns without cells, and -1 x 5 gives no columns.
void TileSystem::Activate_Func(int _x, int _y) {
    if (_x < 0 || _y < 0) {
        engine::Log::Warning("TileSystem: " + DebugName() + " was asked for a grid of " + std::to_string(_x) + " x " +
                             std::to_string(_y) + " cells; a negative size builds no cells");
    }
    tileGroupListList.clear();
    for (auto& [type, tiles] : tileKeyByTileClassListDic) tiles.clear();
    if (_x <= 0) return;
    tileGroupListList.reserve(static_cast<size_t>(_x));
    for (int i = 0; i < _x; ++i) {
        std::vector<TileGroup_Class> column;
        // A negative count cast to size_t would become a huge reservation, hence the floor of 0.
        column.reserve(static_cast<size_t>(std::max(_y, 0)));
        for (int j = 0; j < _y; ++j) column.emplace_back(i, j);
        tileGroupListList.push_back(std::move(column));
    }
}

// The cell is taken from the tile's own position, so that must be set before the call.
void TileSystem::SetTile_Func(Tile_Class* _tileClass) {
    if (!_tileClass) return;
    const TilePosData pos = _tileClass->GetTilePosData();
    if (!CheckInOfRange_Func(pos)) {
        engine::Log::Warning("TileSystem: tile " + TileName(_tileClass) + " at " + pos.ToString() +
                             " lies outside the " + DescribeGrid_Func() + "; it is not set");
        return;
    }
    auto& tiles = tileKeyByTileClassListDic[_tileClass->GetTileGroupType()];
    // Keeps a tile that is set twice from being listed twice.
    if (std::find_if(tiles.begin(), tiles.end(), [&](const auto& t) { return t.Get() == _tileClass; }) == tiles.end()) {
        tiles.emplace_back(_tileClass);
    }
    tileGroupListList[pos.x][pos.y].SetTile_Func(_tileClass);
}

void TileSystem::RemoveTile_Func(Tile_Class* _tileClass, bool _isDeactivateToTile) {
    if (!_tileClass) return;
    const TilePosData pos = _tileClass->GetTilePosData();
    if (!CheckInOfRange_Func(pos)) return;
    auto it = tileKeyByTileClassListDic.find(_tileClass->GetTileGroupType());
    if (it != tileKeyByTileClassListDic.end()) {
        // References to destroyed tiles of this type are swept out in the same pass.
        std::erase_if(it->second, [&](const auto& t) { return !t.Get() || t.Get() == _tileClass; });
    }
    // The removal stands first in the condition so that it happens whatever the flag says. The
    // tile is deactivated only if this cell really held it, and by then it is out of both stores.
    if (tileGroupListList[pos.x][pos.y].RemoveTile_Func(_tileClass) && _isDeactivateToTile) {
        _tileClass->Deactivate_Func(false, true);
    }
}

void TileSystem::OnClear_Func() {
    // Done before any tile is told, so a tile that asks for its type during the clearing finds an
    // empty list.
    for (auto& [type, tiles] : tileKeyByTileClassListDic) tiles.clear();
    // By index: a tile told of the clearing may rebuild the grid.
    for (size_t x = 0; x < tileGroupListList.size(); ++x) {
        for (size_t y = 0; y < tileGroupListList[x].size(); ++y) tileGroupListList[x][y].OnClear_Func();
    }
}

// Works in two phases: first every listed type in the target cell is asked whether it can be
// pushed, then the mover leaves its cell, the tiles are pushed and the mover enters. A refusal in
// the first phase leaves the grid unchanged. The mover's own position is read but not written
// here, so at the call it must still name the cell it stands in.
bool TileSystem::Move_Func(Tile_Class* _moveTileClass, int _arrivePosX, int _arrivePosY, DirectionType _moveDir,
                           bool _isJustCheck, const TypeArr& _checkTileTypeArr) {
    if (!_moveTileClass) {
        engine::Log::Warning("TileSystem: a move to " + TilePosData(_arrivePosX, _arrivePosY).ToString() +
                             " was asked without a tile");
        return false;
    }
    if (!CheckInOfRange_Func(_arrivePosX, _arrivePosY)) return false;

    // Weak references, because pushing one tile may destroy another that is still waiting.
    std::vector<engine::Ref<Tile_Class>> pushed;
    for (const std::string& type : _checkTileTypeArr) {
        Tile_Class* there = tileGroupListList[_arrivePosX][_arrivePosY].GetTile_Func(type);
        if (!there || there == _moveTileClass) continue;
        if (!there->CheckMovable_Func(_moveTileClass, _moveDir)) return false;
        // A type listed twice would otherwise push its tile twice.
        if (std::find_if(pushed.begin(), pushed.end(), [&](const auto& t) { return t.Get() == there; }) ==
            pushed.end()) {
            pushed.emplace_back(there);
        }
    }
    // The check covers the listed types only. The real move can still fail if a tile of the
    // mover's own type keeps the cell.
    if (_isJustCheck) return true;

    // Copied before the pushes, which run tile code that could change the mover's position.
    const TilePosData from = _moveTileClass->GetTilePosData();
    // The mover leaves first, so pushed tiles no longer find it in its old cell. The flag stays
    // false for a mover that was not in the grid.
    const bool tookOut = CheckInOfRange_Func(from) && tileGroupListList[from.x][from.y].RemoveTile_Func(_moveTileClass);
    for (const auto& tile : pushed) {
        if (Tile_Class* t = tile.Get()) t->Pushed_Func(_moveTileClass, _moveDir);
    }
    // The pushed tiles may have moved on, stayed, or even rebuilt the grid.
    if (CheckInOfRange_Func(_arrivePosX, _arrivePosY) &&
        tileGroupListList[_arrivePosX][_arrivePosY].SetTile_Func(_moveTileClass)) {
        return true;
    }
    // A tile of the mover's own type still holds the cell: the mover keeps its own.
    engine::Log::Warning("TileSystem: tile " + TileName(_moveTileClass) + " cannot enter " +
                         TilePosData(_arrivePosX, _arrivePosY).ToString() +
                         ": a tile of its type is still there; it stays at " + from.ToString());
    // Undoes the removal, but does not place a mover that was not in that cell before.
    if (tookOut && CheckInOfRange_Func(from)) tileGroupListList[from.x][from.y].SetTile_Func(_moveTileClass);
    return false;
}

// Clamps to the nearest column and answers whether the input was already inside. With 5 columns, 3
// gives 3 and true, 7 gives 4 and false, -2 gives 0 and false. Without columns, an input of 0
// gives -1, so the result must not be used as an index then.
bool TileSystem::TryGetVaildFieldX_Func(int _x, int& _vaildX) const {
    if (_x < FieldSizeX_Max()) {
        _vaildX = std::max(_x, 0);
        return _x >= 0;
    }
    _vaildX = FieldSizeX_Max() - 1;
    return false;
}

bool TileSystem::TryGetVaildFieldY_Func(int _y, int& _vaildY) const {
    if (_y < FieldSizeY_Max()) {
        _vaildY = std::max(_y, 0);
        return _y >= 0;
    }
    _vaildY = FieldSizeY_Max() - 1;
    return false;
}

// Drops the inside or outside answer and keeps the clamped column.
int TileSystem::GetVaildFieldX_Func(int _x) const {
    int v = 0;
    TryGetVaildFieldX_Func(_x, v);
    return v;
}

int TileSystem::GetVaildFieldY_Func(int _y) const {
    int v = 0;
    TryGetVaildFieldY_Func(_y, v);
    return v;
}

std::vector<bool> TileSystem::GetTileArr_Func(int _x, int _y, std::vector<Tile_Class*>& _tileClassArr,
                                              const TypeArr& _typeArr) const {
    // Both results get one slot per requested type, in the same order, even when the cell is
    // outside. Old contents of the caller's list are overwritten.
    _tileClassArr.assign(_typeArr.size(), nullptr);
    std::vector<bool> has(_typeArr.size(), false);
    if (!CheckInOfRange_Func(_x, _y)) {
        engine::Log::Warning("TileSystem: the tiles of " + TilePosData(_x, _y).ToString() +
                             " were asked for, outside the " + DescribeGrid_Func());
        return has;
    }
    const TileGroup_Class& cell = tileGroupListList[_x][_y];
    for (size_t i = 0; i < _typeArr.size(); ++i) {
        _tileClassArr[i] = cell.GetTile_Func(_typeArr[i]);
        has[i] = _tileClassArr[i] != nullptr;
    }
    return has;
}

bool TileSystem::TryGetTile_Func(const std::string& _tileTypeStr, std::vector<Tile_Class*>& _tileClassList) const {
    _tileClassList.clear();
    auto it = tileKeyByTileClassListDic.find(_tileTypeStr);
    if (it == tileKeyByTileClassListDic.end()) return false;
    for (const auto& t : it->second) {
        if (Tile_Class* tile = t.Get()) _tileClassList.push_back(tile);
    }
    // True means the type is known, not that tiles were found: after a clearing the list can be
    // empty.
    return true;
}

// A square spiral around the start: straight segments of lengths 1, 1, 2, 2,
// 3, 3, ..., the first in _beginDirType, turning after each; the length grows
// after every segment across _beginDirType. After every second growth a ring
// check gives up once the last ring saw no cell of the grid or the ring number
// exceeds a positive _rangeLimit. A budget of 9999 (two per segment, one per
// step and per ring check) bounds the walk. Fails with (0, 0).
bool TileSystem::TryGetNearEmptyTile_Func(int _initX, int _initY, TilePosData& _resultPosData, int _rangeLimit,
                                          DirectionType _beginDirType, bool _isClockwise, bool _isIncludeCenter) const {
    // The walk uses 64-bit coordinates so that a start near the int limits cannot overflow.
    const int64_t columns = FieldSizeX_Max();
    const int64_t rows = FieldSizeY_Max();
    auto inside = [&](int64_t x, int64_t y) { return 0 <= x && x < columns && 0 <= y && y < rows; };
    // Indexes without a check, so inside must have answered true for the same cell.
    auto empty = [&](int64_t x, int64_t y) { return tileGroupListList[x][y].IsEmpty_Func(); };

    if (_isIncludeCenter && inside(_initX, _initY) && empty(_initX, _initY)) {
        _resultPosData = {_initX, _initY};
        return true;
    }
    // Since (0, 0) can be a real cell, a caller has to go by the returned bool.
    _resultPosData = {0, 0};
    // A start direction of None never moves: the search could only spend its budget.
    if (_beginDirType == DirectionType::None) return false;

    const bool beginSide = IsSide(_beginDirType);
    int budget = 9999;
    int length = 1;
    int growths = 0;
    bool seen = false;
    int64_t x = _initX, y = _initY;
    DirectionType dir = _beginDirType;
    while (true) {
        if (budget < 1) return false;
        // The first ring has segments of 1, 1, 2 and 2 steps: 8 for the segments, 6 for the steps
        // and 1 for the ring check make 15, leaving 9984.
        budget -= 2;
        if (budget < 0) return false;
        // The neighbour of (0, 0) serves as the unit step, for example (-1, 0) for Left.
        const TilePosData step = TilePosData(0, 0).GetPos_Func(dir);
        for (int s = 0; s < length; ++s) {
            x += step.x;
            y += step.y;
            if (inside(x, y)) {
                if (empty(x, y)) {
                    _resultPosData = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
                    return true;
                }
                seen = true;
            }
            if (--budget < 0) return false;
        }
        // True for every second segment. Starting Up and clockwise, the length becomes 2 after
        // Right and 3 after Left, where the first ring check comes with ring 1.
        if (IsSide(dir) != beginSide) {
            ++length;
            if (++growths % 2 == 0) {
                const int ring = (length - 1) / 2;
                // Stops a search that has left the grid behind. Starting at (10, 0) on a 3 x 3
                // grid, the first ring spans columns 9 to 11, meets no cell and fails.
                if (!seen) return false;
                // With a limit of 1, ring 1 passes and the check at ring 2 ends the search, so
                // cells two steps away can still be returned.
                if (_rangeLimit >= 1 && ring > _rangeLimit) return false;
                seen = false;
                if (--budget < 0) return false;
            }
        }
        dir = Turn(dir, _isClockwise);
    }
}

// A position outside gives the nearest edge cell, not null: (9, -1) on a 5 x 5 grid gives cell (4,
// 0). The pointer leads into the grid's own vectors and dies when the grid is rebuilt.
const TileGroup_Class* TileSystem::GetTileGroupClass_Func(int _x, int _y) const {
    // Clamping needs at least one column and one row to give a usable index.
    if (FieldSizeX_Max() == 0 || FieldSizeY_Max() == 0) {
        engine::Log::Warning("TileSystem: cell " + TilePosData(_x, _y).ToString() +
                             " was asked for, but the grid has no cells");
        return nullptr;
    }
    return &tileGroupListList[GetVaildFieldX_Func(_x)][GetVaildFieldY_Func(_y)];
}

TileGroup_Class* TileSystem::GetTileGroupClass_Func(int _x, int _y) {
    // Casting const away is valid because this overload runs on a non-const grid.
    return const_cast<TileGroup_Class*>(static_cast<const TileSystem*>(this)->GetTileGroupClass_Func(_x, _y));
}

// No range check: with a spacing of 2 and an origin of 1, column 3 lies at 7, and cells off the
// grid follow the same line.
engine::Vector2 TileSystem::GetWorldPos_Func(int _x, int _y) const {
    const engine::Vector2 space = TileSpace();
    const engine::Vector2 init = TilePos_InitData();
    return {space.x * static_cast<float>(_x) + init.x, space.y * static_cast<float>(_y) + init.y};
}

// Directions lead from _a towards _b, one per axis: (1, 5) to (4, 2) gives Right and Down. Equal
// coordinates give None.
void TileSystem::GetDirType_Func(TilePosData _a, TilePosData _b, DirectionType& _sideDir, DirectionType& _exidDir) {
    _sideDir = _a.x < _b.x ? DirectionType::Right : (_a.x > _b.x ? DirectionType::Left : DirectionType::None);
    _exidDir = _a.y < _b.y ? DirectionType::Up : (_a.y > _b.y ? DirectionType::Down : DirectionType::None);
}

bool TileSystem::TryGetDirType_Func(TilePosData _a, TilePosData _b, WayType _wayType, DirectionType& _dirType) {
    DirectionType side, exid;
    GetDirType_Func(_a, _b, side, exid);
    switch (_wayType) {
        case WayType::Exid: _dirType = exid; return _a.y != _b.y;
        case WayType::Side: _dirType = side; return _a.x != _b.x;
        case WayType::None: break;
    }
    _dirType = DirectionType::None;
    return false;
}

// Measures along one axis only: from (1, 5) to (4, 2) both ways give 3, and None gives 0.
int TileSystem::GetDistance_Func(TilePosData _a, TilePosData _b, WayType _wayType) {
    switch (_wayType) {
        case WayType::Side: return static_cast<int>(std::llabs(static_cast<int64_t>(_a.x) - _b.x));
        case WayType::Exid: return static_cast<int>(std::llabs(static_cast<int64_t>(_a.y) - _b.y));
        case WayType::None: break;
    }
    return 0;
}

// Converting a float outside the int range, or NaN, is undefined, so those cases are settled
// first. The upper bound is the largest float below 2^31. The rest is cut towards zero: 1.7 gives
// 1 and -0.5 gives 0.
int32_t TileSystem::TruncToCell_Func(float _value) {
    if (std::isnan(_value)) return 0;
    if (_value >= 2147483520.0f) return INT32_MAX;
    if (_value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(_value);
}

TilePosData TileSystem::GetTilePosData_Func(engine::Vector2 _pos, engine::Vector2 _offset) {
    // The offset is added before the cut, so 1.6 with an offset of 0.5 gives 2. Tile spacing is
    // not applied; one unit counts as one cell.
    return {TruncToCell_Func(_pos.x + _offset.x), TruncToCell_Func(_pos.y + _offset.y)};
}

std::string TileSystem::DescribeGrid_Func() const {
    return std::to_string(FieldSizeX_Max()) + " x " + std::to_string(FieldSizeY_Max()) + " grid of " + DebugName();
}

BRINDLE_REGISTER(TileSystem)

}  // namespace Brindle::FrameWork::Tile
