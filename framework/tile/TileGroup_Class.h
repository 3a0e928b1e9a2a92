#pragma once
// One cell of a tile grid: at most one tile per tile type.
#include <map>
#include <string>

#include "platform/core/Object.h"

namespace Brindle::FrameWork::Tile {

class Tile_Class;

class TileGroup_Class {
public:
    TileGroup_Class() = default;
    TileGroup_Class(int _xAxis, int _yAxis) : xAxis(_xAxis), yAxis(_yAxis) {}

    int XAxis() const { return xAxis; }
    int YAxis() const { return yAxis; }

    // Adds the tile under its type; a cell that already holds a tile of that
    // type keeps it, logs the position and type and answers false.
    bool SetTile_Func(Tile_Class* _tileClass);
    // Takes the tile's entry out of the cell when it is this tile (an entry of
    // another tile of the same type stays); answers whether it was taken.
    bool RemoveTile_Func(const Tile_Class* _tileClass);
    // The cell's tile of a type, or null.
    Tile_Class* GetTile_Func(const std::string& _tileType) const;
    bool TryGetTile_Func(const std::string& _tileType, Tile_Class*& _tileClass) const;
    // No tile of any type.
    bool IsEmpty_Func() const;
    // Empties the cell, then tells each tile it held (OnClear_Func).
    void OnClear_Func();

    const std::map<std::string, engine::Ref<Tile_Class>>& GetTileGroupDic() const { return tileGroupDic; }

private:
    int xAxis = 0;
    int yAxis = 0;
    // A destroyed tile reads null here and counts as absent.
    std::map<std::string, engine::Ref<Tile_Class>> tileGroupDic;
};

}  // namespace Brindle::FrameWork::Tile
