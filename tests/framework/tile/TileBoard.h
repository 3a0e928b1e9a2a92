#pragma once
// A small board for the grid tests, drawn as text: one string per row, the top
// row (highest y) first. 'P' and 'B' are pushable blocks, '#' a wall, 'c' a coin
// (a tile of another type that lets blocks pass and is never pushed), '.' empty.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/tile/TileSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace tile_test {

namespace T = Brindle::FrameWork::Tile;
using T::DirectionType;
using T::TilePosData;

inline const std::string kBlock = "Block";
inline const std::string kCoin = "Coin";

class BoardTile : public T::Tile_Class {
    BRINDLE_COMPONENT(BoardTile, T::Tile_Class)
public:
    using T::Tile_Class::Activate_Func;
    using T::Tile_Class::Move_Func;

    char glyph = '.';
    std::vector<std::string>* events = nullptr;  // what happened, in order

    std::string GetTileGroupType() const override { return glyph == 'c' ? kCoin : kBlock; }
    bool Pushable() const { return glyph == 'P' || glyph == 'B'; }

    // A pushable block lets another in when it can move on itself; a wall never; a coin always.
    bool CheckMovable_Func(Tile_Class*, DirectionType _dirType) override {
        if (glyph == 'c') return true;
        return Pushable() && Move_Func(_dirType, true, {});
    }
    void Pushed_Func(Tile_Class* _pushTileClass, DirectionType _pushDir) override {
        Note("pushed " + gameObject()->name + " by " + _pushTileClass->gameObject()->name);
        if (Pushable()) Move_Func(_pushDir, false, {});
    }
    // The one-cell move, for the tests.
    bool Step(DirectionType _dirType, bool _isJustCheck = false) { return Move_Func(_dirType, _isJustCheck, {}); }
    int cleared = 0;
    void OnClear_Func() override {
        ++cleared;
        Tile_Class::OnClear_Func();
    }

protected:
    void MoveDone_Func(int _posX, int _posY) override {
        Note("placed " + gameObject()->name + " at " + TilePosData(_posX, _posY).ToString());
        Tile_Class::MoveDone_Func(_posX, _posY);
    }
    void MoveFail_Func() override { Note("failed " + gameObject()->name); }

private:
    void Note(const std::string& e) {
        if (events) events->push_back(e);
    }
};

struct Board {
    engine::World world;
    T::TileSystem* grid = nullptr;
    std::map<std::string, BoardTile*> byName;  // "P", "B1", "B2", ... in reading order
    std::vector<std::string> events;

    Board() {
        grid = world.CreateObject("Grid")->AddComponent<T::TileSystem>();
        grid->Init_Func();
    }
    explicit Board(const std::vector<std::string>& rows) : Board() { Set(rows); }

    void Set(const std::vector<std::string>& rows) {
        const int h = static_cast<int>(rows.size());
        const int w = h ? static_cast<int>(rows[0].size()) : 0;
        grid->Activate_Func(w, h);
        std::map<char, int> counts;
        for (int r = 0; r < h; ++r) {
            for (int x = 0; x < w; ++x) {
                const char g = rows[r][x];
                if (g == '.') continue;
                const int n = ++counts[g];
                std::string name(1, g);
                if (g != 'P') name += std::to_string(n);
                Add(name, g, x, h - 1 - r);
            }
        }
        events.clear();
    }
    BoardTile* Add(const std::string& name, char glyph, int x, int y) {
        auto* t = world.CreateObject(name)->AddComponent<BoardTile>();
        t->glyph = glyph;
        t->events = &events;
        t->Init_Func();
        t->Activate_Func(x, y, grid, true, false);
        byName[name] = t;
        return t;
    }
    BoardTile* operator[](const std::string& name) const { return byName.at(name); }

    // The board as the grid holds it; a coin shows only in a cell without a block.
    std::vector<std::string> Draw() const {
        const int w = grid->FieldSizeX_Max(), h = grid->FieldSizeY_Max();
        std::vector<std::string> rows(h, std::string(w, '.'));
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                BoardTile* t = nullptr;
                if (grid->TryGetTile_Func(x, y, kBlock, t) || grid->TryGetTile_Func(x, y, kCoin, t))
                    rows[h - 1 - y][x] = t->glyph;
            }
        }
        return rows;
    }
    // Every tile in the grid's lists sits in the cell of its own stored position.
    void ExpectConsistent() const {
        for (const auto& [name, tile] : byName) {
            BoardTile* there = nullptr;
            grid->TryGetTile_Func(tile->GetTilePosX(), tile->GetTilePosY(), tile->GetTileGroupType(), there);
            EXPECT_EQ(there, tile) << name << " believes it is at " << tile->GetTilePosData().ToString();
        }
    }
};

}  // namespace tile_test
