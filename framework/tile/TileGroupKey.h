#pragma once
// A marker type for keys of tile groups; it holds nothing.
namespace Brindle::FrameWork::Tile {

class TileGroupKey {};

}  // namespace Brindle::FrameWork::Tile
