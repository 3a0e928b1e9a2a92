/*
 * Computes tile positions and their neighbours by plain coordinate steps, without knowing the size
 * of any grid.
 */
#include "framework/tile/TilePosData.h"

#include "framework/tile/Tile_Class.h"

namespace Brindle::FrameWork::Tile {

TilePosData::TilePosData(const Tile_Class* _tileClass)
    : x(_tileClass ? _tileClass->GetTilePosX() : 0), y(_tileClass ? _tileClass->GetTilePosY() : 0) {}

// The result may lie off the grid: Left of (0, 3) is (-1, 3), which IsEmpty also reports as empty.
TilePosData TilePosData::GetPos_Func(int _x, int _y, DirectionType _dir) {
    switch (_dir) {
        case DirectionType::Left: return {_x - 1, _y};
        case DirectionType::Right: return {_x + 1, _y};
        case DirectionType::Down: return {_x, _y - 1};
        case DirectionType::Up: return {_x, _y + 1};
        case DirectionType::None: break;
    }
    return {_x, _y};
}

// Without a tile the step starts at (0, 0), so Up gives (0, 1).
TilePosData TilePosData::GetPos_Func(const Tile_Class* _tileClass, DirectionType _dir) {
    return GetPos_Func(TilePosData(_tileClass), _dir);
}

std::string TilePosData::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace Brindle::FrameWork::Tile
