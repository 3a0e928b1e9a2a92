#pragma once
// The four axis directions on a tile grid (Up is +y, Right is +x; the reverse
// of a direction is its negation) and the two axes.
namespace Brindle::FrameWork::Tile {

enum class DirectionType { Left = -2, Down = -1, None = 0, Up = 1, Right = 2 };

// Side runs along x, Exid along y.
enum class WayType { None = 0, Side = 10, Exid = 20 };

}  // namespace Brindle::FrameWork::Tile
