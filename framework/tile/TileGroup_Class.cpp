/*
 * Holds the tiles of one cell in a map from type name to a weak reference. The type is asked from
 * the tile at both setting and removal, so it must not change while the tile is in the cell.
 * Destroyed tiles leave entries behind that read null, and each lookup treats these as absent.
 */
#include "framework/tile/TileGroup_Class.h"

#include <vector>

#include "framework/tile/Tile_Class.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Tile {

bool TileGroup_Class::SetTile_Func(Tile_Class* _tileClass) {
    if (!_tileClass) return false;
    const std::string type = _tileClass->GetTileGroupType();
    auto it = tileGroupDic.find(type);
    // An entry of a destroyed tile is overwritten, and setting the same tile again succeeds.
    if (it != tileGroupDic.end() && it->second.Get() && it->second.Get() != _tileClass) {
        engine::Log::Warning("Set : " + std::to_string(xAxis) + "_" + std::to_string(yAxis));
        engine::Log::Warning("Type : " + type);
        return false;
    }
    tileGroupDic[type] = _tileClass;
    return true;
}

bool TileGroup_Class::RemoveTile_Func(const Tile_Class* _tileClass) {
    if (!_tileClass) return false;
    auto it = tileGroupDic.find(_tileClass->GetTileGroupType());
    if (it == tileGroupDic.end()) return false;
    const Tile_Class* held = it->second.Get();
    if (held && held != _tileClass) return false;
    // Also drops a dead entry of that type, though the answer is then false because this tile was
    // not held.
    tileGroupDic.erase(it);
    return held != nullptr;
}

Tile_Class* TileGroup_Class::GetTile_Func(const std::string& _tileType) const {
    auto it = tileGroupDic.find(_tileType);
    return it == tileGroupDic.end() ? nullptr : it->second.Get();
}

bool TileGroup_Class::TryGetTile_Func(const std::string& _tileType, Tile_Class*& _tileClass) const {
    _tileClass = GetTile_Func(_tileType);
    return _tileClass != nullptr;
}

bool TileGroup_Class::IsEmpty_Func() const {
    for (const auto& [type, tile] : tileGroupDic) {
        if (tile.Get()) return false;
    }
    return true;
}

void TileGroup_Class::OnClear_Func() {
    // Taken out first: a tile's OnClear_Func may come back to the grid.
    std::vector<engine::Ref<Tile_Class>> tiles;
    for (auto& [type, tile] : tileGroupDic) tiles.push_back(tile);
    tileGroupDic.clear();
    for (const auto& tile : tiles) {
        // A tile destroyed while an earlier one was being cleared reads null here and is skipped.
        if (Tile_Class* t = tile.Get()) t->OnClear_Func();
    }
}

}  // namespace Brindle::FrameWork::Tile
