#pragma once
// A cell position on a tile grid. (-1, -1) is the empty position; a position
// is empty when either coordinate is -1.
#include <cstdint>
#include <string>

#include "framework/tile/DirectionType.h"

namespace Brindle::FrameWork::Tile {

class Tile_Class;

struct TilePosData {
    int32_t x = -1;
    int32_t y = -1;

    constexpr TilePosData() = default;
    constexpr TilePosData(int32_t _x, int32_t _y) : x(_x), y(_y) {}
    // A tile's position; (0, 0) for no tile.
    explicit TilePosData(const Tile_Class* _tileClass);

    static constexpr TilePosData Empty() { return {}; }
    constexpr bool IsEmpty() const { return x == -1 || y == -1; }
    constexpr bool operator==(const TilePosData&) const = default;

    // The neighbour one cell in _dir; the same position for None.
    static TilePosData GetPos_Func(int _x, int _y, DirectionType _dir);
    static TilePosData GetPos_Func(TilePosData _pos, DirectionType _dir) { return GetPos_Func(_pos.x, _pos.y, _dir); }
    static TilePosData GetPos_Func(const Tile_Class* _tileClass, DirectionType _dir);
    TilePosData GetPos_Func(DirectionType _dir) const { return GetPos_Func(x, y, _dir); }

    // "(x, y)"
    std::string ToString() const;
    operator std::string() const { return ToString(); }
};

}  // namespace Brindle::FrameWork::Tile
