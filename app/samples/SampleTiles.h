#pragma once
// Tile board sample: arrow tiles that move their way when clicked and push the
// crates ahead of them, walls that stop them (a stopped arrow flashes), and a
// button that puts a new crate on the empty cell nearest the board's middle.
#include <string>
#include <vector>

#include "framework/tile/TileSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"

namespace samples {

namespace Tl = Brindle::FrameWork::Tile;

enum class SampleTileKind { Arrow = 0, Crate = 1, Wall = 2 };

class SampleTileBoard;

class SampleTile : public Tl::Tile_Class, public engine::IPointerClickHandler {
    BRINDLE_COMPONENT(SampleTile, Tl::Tile_Class)
public:
    using Tl::Tile_Class::Activate_Func;

    SampleTileKind kind = SampleTileKind::Crate;
    Tl::DirectionType dir = Tl::DirectionType::None;  // an arrow's way
    engine::Color failColor{0.88f, 0.26f, 0.23f, 1};
    float failTime = 0.5f;

    std::string GetTileGroupType() const override { return "Block"; }
    // Walls never let a tile in; the others do when they can move on themselves.
    bool CheckMovable_Func(Tile_Class* _moveTileClass, Tl::DirectionType _dirType) override;
    void Pushed_Func(Tile_Class* _pushTileClass, Tl::DirectionType _pushDir) override;
    void OnPointerClick(engine::PointerEventData& _eventData) override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("kind", kind);
        v.Field("dir", dir);
        v.Field("failColor", failColor);
        v.Field("failTime", failTime);
    }

protected:
    void MoveFail_Func() override;

private:
    engine::Color normalColor{1, 1, 1, 1};
    float failLeft = 0;
    SampleTileBoard* Board() const;
};

class SampleTileBoard : public Tl::TileSystem {
    BRINDLE_COMPONENT(SampleTileBoard, Tl::TileSystem)
public:
    int columns = 7;
    int rows = 5;
    engine::Vector2 origin{0, 0};  // world position of cell (0, 0)
    engine::Vector2 space{128, 128};
    std::vector<engine::Ref<SampleTile>> tileArr;  // each starts on the cell its tilePosX, tilePosY name
    engine::Ref<SampleTile> crateTemplate;         // copied onto the nearest empty cell
    engine::Ref<engine::Transform> tileParent;
    int spawnX = 3;
    int spawnY = 2;
    engine::Ref<engine::Text> statusLabel;

    engine::Vector2 TilePos_InitData() const override { return origin; }
    engine::Vector2 TileSpace() const override { return space; }

    void Start() override;
    // A new crate on the empty cell nearest (spawnX, spawnY), by spiral.
    void AddCrate_Func();

    void BeginMove_Func() { pushCount = 0; }
    void OnPushed_Func() { ++pushCount; }
    void OnMoved_Func(SampleTile* _tile, Tl::TilePosData _from);
    void OnBlocked_Func(SampleTile* _tile);

    template <class V>
    void Reflect(V& v) {
        v.Field("columns", columns);
        v.Field("rows", rows);
        v.Field("origin", origin);
        v.Field("space", space);
        v.Field("tileArr", tileArr);
        v.Field("crateTemplate", crateTemplate);
        v.Field("tileParent", tileParent);
        v.Field("spawnX", spawnX);
        v.Field("spawnY", spawnY);
        v.Field("statusLabel", statusLabel);
        v.Method("AddCrate_Func", &SampleTileBoard::AddCrate_Func);
    }

private:
    int pushCount = 0;
    void SetStatus(const std::string& _text);
};

}  // namespace samples
