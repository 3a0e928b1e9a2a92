#pragma once
// The base of tiles: a scene component that knows its cell and its grid,
// places itself, moves one cell or to a given cell, and decides (in a
// subclass) whether another tile may enter its cell and what happens when it
// is pushed or its own move fails.
//
// A subclass that overrides one Activate_Func form brings the others back
// with `using Tile_Class::Activate_Func;`.
#include <string>
#include <vector>

#include "framework/tile/DirectionType.h"
#include "framework/tile/TilePosData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Brindle::FrameWork::Tile {

class TileSystem;

class Tile_Class : public engine::Component {
    BRINDLE_COMPONENT(Tile_Class, engine::Component)
public:
    using TypeArr = std::vector<std::string>;

    // The tile's type key: a cell holds one tile per type.
    virtual std::string GetTileGroupType() const = 0;
    virtual int GetTilePosX() const { return tilePosX; }
    virtual int GetTilePosY() const { return tilePosY; }
    TilePosData GetTilePosData() const { return {GetTilePosX(), GetTilePosY()}; }
    TileSystem* GetTileSystem() const;

    virtual void Init_Func();
    // Stores the position and the grid; _isSetTile sets the tile into the
    // grid, _isSetMove places its object at the cell; then the hook.
    virtual void Activate_Func(TilePosData _pos, TileSystem* _tileSystem, bool _isSetTile, bool _isSetMove);
    // The coordinates truncated toward zero.
    virtual void Activate_Func(engine::Vector2 _pos, TileSystem* _tileSystem, bool _isSetTile, bool _isSetMove);
    virtual void Activate_Func(int _x, int _y, TileSystem* _tileSystem, bool _isSetTile, bool _isSetMove);

    // Whether _moveTileClass may enter this tile's cell moving in _dirType.
    virtual bool CheckMovable_Func(Tile_Class* _moveTileClass, DirectionType _dirType) {
        (void)_moveTileClass;
        (void)_dirType;
        return false;
    }

    // Asks the grid to move this tile to (x, y) checking the tiles of the
    // given types there, then finishes the move: MoveFail_Func when refused;
    // otherwise the position is stored (_isSetPosData) and the object placed
    // (_isMove). With _isJustCheck nothing is changed or called.
    bool Move_Func(int _x, int _y, DirectionType _moveDir, bool _isMove, bool _isSetPosData, bool _isJustCheck,
                   const TypeArr& _checkTileTypeArr = {});
    bool Move_Func(TilePosData _pos, DirectionType _moveDir, bool _isMove, bool _isSetPosData, bool _isJustCheck,
                   const TypeArr& _checkTileTypeArr = {}) {
        return Move_Func(_pos.x, _pos.y, _moveDir, _isMove, _isSetPosData, _isJustCheck, _checkTileTypeArr);
    }

    // The position _times cells away in _dir, and whether it lies in the grid.
    bool CheckTileRange_Func(DirectionType _dir, TilePosData& _checkPosData, int _times = 1) const;

    // Another tile moved into this tile's cell in _pushDir.
    virtual void Pushed_Func(Tile_Class* _pushTileClass, DirectionType _pushDir) = 0;
    virtual void OnClear_Func();
    // Leaves the grid when _isRemoveInTileSystem and not _isInit.
    virtual void Deactivate_Func(bool _isInit, bool _isRemoveInTileSystem);

    template <class V>
    void Reflect(V& v) {
        v.Field("tilePosX", tilePosX);
        v.Field("tilePosY", tilePosY);
        v.Field("tileSystemClass", tileSystemClass);
    }

protected:
    int tilePosX = -1;
    int tilePosY = -1;
    engine::Ref<TileSystem> tileSystemClass;

    // Called at the end of every Activate_Func.
    virtual void Activate_Func() {}
    virtual void SetPosData_Func(int _posX, int _posY) {
        tilePosX = _posX;
        tilePosY = _posY;
    }
    // One cell in _dirType; an empty type list checks the tile's own type.
    virtual bool Move_Func(DirectionType _dirType, bool _isJustCheck, const TypeArr& _checkTileTypeArr);
    // Places the object at the cell's world position (z = 0).
    virtual void MoveDone_Func(int _posX, int _posY);
    void MoveDone_Func(bool _isJustCheck, TilePosData _pos, bool _isMovable, bool _isMove, bool _isSetPosData);
    virtual void MoveFail_Func() = 0;
};

}  // namespace Brindle::FrameWork::Tile

// The grid, complete for the reflection of the field above.
#include "framework/tile/TileSystem.h"
