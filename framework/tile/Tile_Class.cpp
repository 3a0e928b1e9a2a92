/*
 * Ties a tile to its grid. Activation stores the cell and grid, then optionally registers the tile
 * and places its object. A move asks the grid first, and the answer decides between the failure
 * hook and storing the new position and placing the object. Deactivation can take the tile out of
 * the grid again.
 */
#include "framework/tile/Tile_Class.h"

#include <algorithm>
#include <cstdint>

#include "framework/tile/TileSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Tile {

TileSystem* Tile_Class::GetTileSystem() const { return tileSystemClass.Get(); }

// The init flag makes the base Deactivate_Func return before it touches the grid, although removal
// is requested too.
void Tile_Class::Init_Func() { Deactivate_Func(true, true); }

void Tile_Class::Activate_Func(TilePosData _pos, TileSystem* _tileSystem, bool _isSetTile, bool _isSetMove) {
    Activate_Func(_pos.x, _pos.y, _tileSystem, _isSetTile, _isSetMove);
}

void Tile_Class::Activate_Func(engine::Vector2 _pos, TileSystem* _tileSystem, bool _isSetTile, bool _isSetMove) {
    Activate_Func(TileSystem::TruncToCell_Func(_pos.x), TileSystem::TruncToCell_Func(_pos.y), _tileSystem, _isSetTile,
                  _isSetMove);
}

void Tile_Class::Activate_Func(int _x, int _y, TileSystem* _tileSystem, bool _isSetTile, bool _isSetMove) {
    // Position and grid must be stored first: SetTile_Func works from the tile's position, and
    // MoveDone_Func reads the stored grid.
    SetPosData_Func(_x, _y);
    tileSystemClass = _tileSystem;
    if (_isSetTile) {
        if (_tileSystem) {
            _tileSystem->SetTile_Func(this);
        } else {
            engine::Log::Warning("Tile_Class: " + DebugName() + " at " + GetTilePosData().ToString() +
                                 " was activated without a grid; it is not set");
        }
    }
    if (_isSetMove) MoveDone_Func(_x, _y);
    Activate_Func();
}

bool Tile_Class::Move_Func(int _x, int _y, DirectionType _moveDir, bool _isMove, bool _isSetPosData, bool _isJustCheck,
                           const TypeArr& _checkTileTypeArr) {
    TileSystem* grid = tileSystemClass.Get();
    bool movable = false;
    if (grid) {
        movable = grid->Move_Func(this, _x, _y, _moveDir, _isJustCheck, _checkTileTypeArr);
    } else {
        engine::Log::Warning("Tile_Class: " + DebugName() + " cannot move to " + TilePosData(_x, _y).ToString() +
                             ": it has no grid");
    }
    // Without a grid movable stays false, so a real move ends in MoveFail_Func and a mere check
    // just returns false.
    MoveDone_Func(_isJustCheck, {_x, _y}, movable, _isMove, _isSetPosData);
    return movable;
}

bool Tile_Class::Move_Func(DirectionType _dirType, bool _isJustCheck, const TypeArr& _checkTileTypeArr) {
    const TilePosData arrive = GetTilePosData().GetPos_Func(_dirType);
    const TypeArr ownType{GetTileGroupType()};
    return Move_Func(arrive.x, arrive.y, _dirType, true, true, _isJustCheck,
                     _checkTileTypeArr.empty() ? ownType : _checkTileTypeArr);
}

void Tile_Class::MoveDone_Func(bool _isJustCheck, TilePosData _pos, bool _isMovable, bool _isMove, bool _isSetPosData) {
    if (_isJustCheck) return;
    if (!_isMovable) {
        MoveFail_Func();
        return;
    }
    if (_isSetPosData) SetPosData_Func(_pos.x, _pos.y);
    if (_isMove) MoveDone_Func(_pos.x, _pos.y);
}

void Tile_Class::MoveDone_Func(int _posX, int _posY) {
    const TileSystem* grid = tileSystemClass.Get();
    if (!grid || !gameObject()) return;
    const engine::Vector2 p = grid->GetWorldPos_Func(_posX, _posY);
    transform()->SetPosition({p.x, p.y, 0});
}

bool Tile_Class::CheckTileRange_Func(DirectionType _dir, TilePosData& _checkPosData, int _times) const {
    // One step from the origin yields the direction's offset per cell; an offset of (1, 0) taken 3
    // times from (2, 5) gives (5, 5).
    const TilePosData step = TilePosData(0, 0).GetPos_Func(_dir);
    auto along = [&](int32_t from, int32_t by) {
        // The 64-bit sum cannot overflow, and clamping keeps a far position at the int32 limit
        // instead of letting it wrap back into the grid.
        const int64_t v = static_cast<int64_t>(from) + static_cast<int64_t>(by) * _times;
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const TilePosData pos{along(GetTilePosX(), step.x), along(GetTilePosY(), step.y)};
    // Written before the range test, so the caller gets the position even when the result is
    // false.
    _checkPosData = pos;
    const TileSystem* grid = tileSystemClass.Get();
    return grid && grid->CheckInOfRange_Func(pos);
}

// Removal is off because the grid is emptying its own lists and cells during this call.
void Tile_Class::OnClear_Func() { Deactivate_Func(false, false); }

void Tile_Class::Deactivate_Func(bool _isInit, bool _isRemoveInTileSystem) {
    if (!_isRemoveInTileSystem || _isInit) return;
    if (TileSystem* grid = tileSystemClass.Get()) grid->RemoveTile_Func(this, false);
}

}  // namespace Brindle::FrameWork::Tile
