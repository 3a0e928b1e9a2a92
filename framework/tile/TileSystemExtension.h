#pragma once
// Direction helpers of the tile grid.
#include "framework/tile/DirectionType.h"
#include "framework/tile/TilePosData.h"

namespace Brindle::FrameWork::Tile {

class TileSystemExtension {
public:
    // The negation of a direction; None for anything else.
    static DirectionType GetReverseDirType_Func(DirectionType _dirType);
    // The main axis direction of the difference from - target: the y axis when
    // it differs more than x (Up when from.y <= target.y), None when both
    // differ equally or not at all, otherwise the x axis (Right when from.x <= target.x).
    static DirectionType GetDir_Func(TilePosData _from, TilePosData _target);
};

}  // namespace Brindle::FrameWork::Tile
