#pragma once
// A rectangular grid of cells for tile-based games. Cells are indexed [x][y]
// with (0, 0) at the world position TilePos_InitData and neighbours TileSpace
// apart; each cell holds at most one tile per tile type. The grid places and
// removes tiles, moves them (letting the tiles they move onto refuse or be
// pushed), answers range questions, finds tiles by type or by walking in a
// direction and finds the nearest empty cell by a square spiral.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/tile/DirectionType.h"
#include "framework/tile/TileGroup_Class.h"
#include "framework/tile/TilePosData.h"
#include "framework/tile/Tile_Class.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Brindle::FrameWork::Tile {

class TileSystem : public engine::Component {
    BRINDLE_COMPONENT(TileSystem, engine::Component)
public:
    using TypeArr = std::vector<std::string>;

    // The cells, [x][y].
    std::vector<std::vector<TileGroup_Class>> tileGroupListList;
    // Every tile set into the grid, by tile type.
    std::map<std::string, std::vector<engine::Ref<Tile_Class>>> tileKeyByTileClassListDic;

    // World position of cell (0, 0).
    virtual engine::Vector2 TilePos_InitData() const { return {0, 0}; }
    // World distance between neighbouring cells.
    virtual engine::Vector2 TileSpace() const { return {1, 1}; }

    virtual void Init_Func();
    // Builds an empty grid of _x columns and _y rows; tiles already placed are not told.
    virtual void Activate_Func(int _x, int _y);
    void Activate_Func(TilePosData _size) { Activate_Func(_size.x, _size.y); }
    virtual void Deactivate_Func(bool _isInit) { (void)_isInit; }

    int FieldSizeX_Max() const { return static_cast<int>(tileGroupListList.size()); }
    int FieldSizeY_Max() const { return tileGroupListList.empty() ? 0 : static_cast<int>(tileGroupListList[0].size()); }
    TilePosData FieldSize_Max() const { return {FieldSizeX_Max(), FieldSizeY_Max()}; }

    // Into its type's list and its cell, when its position lies inside the grid.
    void SetTile_Func(Tile_Class* _tileClass);
    void RemoveTile_Func(Tile_Class* _tileClass, bool _isDeactivateToTile);
    // Empties every list and cell, telling each tile (OnClear_Func).
    void OnClear_Func();

    // Moves _moveTileClass into cell (_arrivePosX, _arrivePosY): each tile
    // there of a type in _checkTileTypeArr may refuse (CheckMovable_Func) and
    // otherwise is pushed (Pushed_Func) before the mover enters. With
    // _isJustCheck only asks. The mover's own position is its own to store.
    bool Move_Func(Tile_Class* _moveTileClass, int _arrivePosX, int _arrivePosY, DirectionType _moveDir,
                   bool _isJustCheck, const TypeArr& _checkTileTypeArr);
    bool Move_Func(Tile_Class* _moveTileClass, TilePosData _arrivePos, DirectionType _moveDir, bool _isJustCheck,
                   const TypeArr& _checkTileTypeArr) {
        return Move_Func(_moveTileClass, _arrivePos.x, _arrivePos.y, _moveDir, _isJustCheck, _checkTileTypeArr);
    }

    bool CheckInOfRange_Func(int _x, int _y) const {
        return 0 <= _x && _x < FieldSizeX_Max() && 0 <= _y && _y < FieldSizeY_Max();
    }
    bool CheckInOfRange_Func(TilePosData _pos) const { return CheckInOfRange_Func(_pos.x, _pos.y); }
    // For x below the columns: max(x, 0), and whether x >= 0; beyond: the last column and false.
    bool TryGetVaildFieldX_Func(int _x, int& _vaildX) const;
    bool TryGetVaildFieldY_Func(int _y, int& _vaildY) const;
    int GetVaildFieldX_Func(int _x) const;
    int GetVaildFieldY_Func(int _y) const;

    // The cell's tile of a type, as a T; false outside the grid or without one.
    template <class T = Tile_Class>
    bool TryGetTile_Func(int _x, int _y, const std::string& _tileType, T*& _tileClass) const {
        _tileClass = nullptr;
        if (!CheckInOfRange_Func(_x, _y)) return false;
        _tileClass = dynamic_cast<T*>(tileGroupListList[_x][_y].GetTile_Func(_tileType));
        return _tileClass != nullptr;
    }
    // For each type, whether the cell has a tile of it, the tile in _tileClassArr.
    // A position outside the grid is logged and answers no tiles.
    std::vector<bool> GetTileArr_Func(int _x, int _y, std::vector<Tile_Class*>& _tileClassArr,
                                      const TypeArr& _typeArr) const;
    // Walks from (x, y) in _checkDir, the start cell excluded, to the first
    // tile of the type that meets the condition (none: any); false at the edge.
    template <class T = Tile_Class>
    bool TryGetTile_Func(int _x, int _y, DirectionType _checkDir, const std::string& _getTileGroupType, T*& _tileClass,
                         const std::function<bool(T*)>& _conditionDel = {}) const {
        _tileClass = nullptr;
        if (_checkDir == DirectionType::None) return false;
        TilePosData pos{_x, _y};
        while (true) {
            pos = pos.GetPos_Func(_checkDir);
            if (!CheckInOfRange_Func(pos)) return false;
            T* tile = dynamic_cast<T*>(tileGroupListList[pos.x][pos.y].GetTile_Func(_getTileGroupType));
            if (tile && (!_conditionDel || _conditionDel(tile))) {
                _tileClass = tile;
                return true;
            }
        }
    }
    // The live tiles of a type; false when the type was never set.
    bool TryGetTile_Func(const std::string& _tileTypeStr, std::vector<Tile_Class*>& _tileClassList) const;

    // The nearest cell without tiles, by a square spiral (see the .cpp);
    // this form includes the start.
    bool TryGetNearEmptyTile_Func(TilePosData _initPosData, TilePosData& _resultPosData, DirectionType _beginDirType,
                                  int _rangeLimit, bool _isClockwise) const {
        return TryGetNearEmptyTile_Func(_initPosData.x, _initPosData.y, _resultPosData, _rangeLimit, _beginDirType,
                                        _isClockwise, true);
    }
    bool TryGetNearEmptyTile_Func(int _initX, int _initY, TilePosData& _resultPosData, int _rangeLimit,
                                  DirectionType _beginDirType, bool _isClockwise, bool _isIncludeCenter) const;

    // The cell at the clamped position; null (and logged) for a grid without cells.
    TileGroup_Class* GetTileGroupClass_Func(int _x, int _y);
    const TileGroup_Class* GetTileGroupClass_Func(int _x, int _y) const;

    engine::Vector2 GetWorldPos_Func(int _x, int _y) const;
    engine::Vector2 GetWorldPos_Func(TilePosData _pos) const { return GetWorldPos_Func(_pos.x, _pos.y); }

    // side: Right when a.x < b.x, Left when a.x > b.x; exid: Up when a.y < b.y, Down when a.y > b.y.
    static void GetDirType_Func(TilePosData _a, TilePosData _b, DirectionType& _sideDir, DirectionType& _exidDir);
    // The direction along one axis, true when the positions differ on it.
    static bool TryGetDirType_Func(TilePosData _a, TilePosData _b, WayType _wayType, DirectionType& _dirType);
    static int GetDistance_Func(TilePosData _a, TilePosData _b, WayType _wayType);
    // The cell of a world position: the components of _pos + _offset truncated toward zero.
    static TilePosData GetTilePosData_Func(engine::Vector2 _pos, engine::Vector2 _offset = {0, 0});
    // A float truncated toward zero and kept inside int32 (NaN gives 0).
    static int32_t TruncToCell_Func(float _value);

    std::string DescribeGrid_Func() const;
};

}  // namespace Brindle::FrameWork::Tile
