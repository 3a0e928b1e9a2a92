/*
 * Direction arithmetic for grid cells, kept free of any grid state.
 */
#include "framework/tile/TileSystemExtension.h"

#include <cstdlib>

namespace Brindle::FrameWork::Tile {

DirectionType TileSystemExtension::GetReverseDirType_Func(DirectionType _dirType) {
    const int d = static_cast<int>(_dirType);
    if (d < -2 || d > 2) return DirectionType::None;
    return static_cast<DirectionType>(-d);
}

DirectionType TileSystemExtension::GetDir_Func(TilePosData _from, TilePosData _target) {
    // The differences run from target to start, so a negative one points up or right: (0, 0) to
    // (1, 3) gives dx -1 and dy -3, hence Up.
    const int dx = _from.x - _target.x;
    const int dy = _from.y - _target.y;
    if (dx == 0 && dy == 0) return DirectionType::None;
    if (dy != 0 && std::abs(dy) > std::abs(dx)) return dy <= 0 ? DirectionType::Up : DirectionType::Down;
    if (dy != 0 && std::abs(dy) == std::abs(dx)) return DirectionType::None;
    return dx <= 0 ? DirectionType::Right : DirectionType::Left;
}

}  // namespace Brindle::FrameWork::Tile
