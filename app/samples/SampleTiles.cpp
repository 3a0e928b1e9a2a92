/*
 * Runs a board on which a clicked arrow moves and pushes the tiles ahead of it. The tiles decide
 * whether they give way, pass a push on and flash when a move fails; the board counts the pushes
 * and writes the status line. A click resets the count, moves, then reports, so the count belongs
 * to that one move. A tile reaches its board through its tile system, and without one a click does
 * nothing.
 */
#include "SampleTiles.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace samples {

namespace {

bool IsAxisDirection(Tl::DirectionType d) {
    const int v = static_cast<int>(d);
    return v == -2 || v == -1 || v == 1 || v == 2;
}

}  // namespace

SampleTileBoard* SampleTile::Board() const { return dynamic_cast<SampleTileBoard*>(GetTileSystem()); }

// A wall refuses before Move_Func is asked; for other kinds its answer decides, so a crate gives
// way only if its own move is possible.
bool SampleTile::CheckMovable_Func(Tile_Class*, Tl::DirectionType _dirType) {
    return kind != SampleTileKind::Wall && Move_Func(_dirType, true, {});
}

void SampleTile::Pushed_Func(Tile_Class*, Tl::DirectionType _pushDir) {
    if (SampleTileBoard* b = Board()) b->OnPushed_Func();
    Move_Func(_pushDir, false, {});
}

void SampleTile::OnPointerClick(engine::PointerEventData&) {
    SampleTileBoard* b = Board();
    if (kind != SampleTileKind::Arrow || !b) return;
    // Read before the move, since afterwards GetTilePosData gives the new cell and the status
    // could not name the old one.
    const Tl::TilePosData from = GetTilePosData();
    b->BeginMove_Func();
    if (Move_Func(dir, false, {})) b->OnMoved_Func(this, from);
}

void SampleTile::MoveFail_Func() {
    engine::Image* img = gameObject()->GetComponent<engine::Image>();
    if (!img) return;
    // Taken only when no flash is running. A second failure during a flash would otherwise save
    // failColor as the normal colour and the tile would never change back; it just restarts the
    // time.
    if (failLeft <= 0) normalColor = img->GetColor();
    img->SetColor(failColor);
    failLeft = failTime;
    if (SampleTileBoard* b = Board()) b->OnBlocked_Func(this);
}

void SampleTile::Update() {
    if (failLeft <= 0) return;
    failLeft -= engine::Time::DeltaTime();
    // With failTime 0.5 and frames of 0.2 s, failLeft goes 0.3, 0.1, -0.1, and the third frame
    // restores the colour. Later frames return at the top and leave the colour alone.
    if (failLeft > 0) return;
    if (engine::Image* img = gameObject()->GetComponent<engine::Image>()) img->SetColor(normalColor);
}

void SampleTileBoard::Start() {
    Init_Func();
    Activate_Func(columns, rows);
    for (size_t i = 0; i < tileArr.size(); ++i) {
        SampleTile* t = tileArr[i].Get();
        if (!t) {
            engine::Log::Error("SampleTileBoard: tileArr[" + std::to_string(i) + "] names no tile");
            continue;
        }
        // Such an arrow is reported but still placed, so it takes up its cell.
        if (t->kind == SampleTileKind::Arrow && !IsAxisDirection(t->dir)) {
            engine::Log::Error("SampleTileBoard: arrow tile '" + t->gameObject()->name + "' has no direction (dir " +
                               std::to_string(static_cast<int>(t->dir)) + "); use -2 left, -1 down, 1 up or 2 right");
        }
        // The cell set in the scene is read before Init_Func runs, so nothing done there can
        // change where the tile starts.
        const Tl::TilePosData start = t->GetTilePosData();
        t->Init_Func();
        t->Activate_Func(start, this, true, true);
    }
}

void SampleTileBoard::AddCrate_Func() {
    SampleTile* original = crateTemplate.Get();
    if (!original) {
        engine::Log::Error("SampleTileBoard: no crate template to copy");
        return;
    }
    Tl::TilePosData cell;
    // The cell is found before anything is copied, so a full board leaves no stray crate behind.
    if (!TryGetNearEmptyTile_Func(Tl::TilePosData{spawnX, spawnY}, cell, Tl::DirectionType::Up, 0, true)) {
        SetStatus("빈 칸 없음 · No empty cell left");
        return;
    }
    SampleTile* crate = world().Instantiate(*original, tileParent.Get());
    // Lets the template itself stay inactive in the scene while its copies show.
    crate->gameObject()->SetActive(true);
    crate->Init_Func();
    crate->Activate_Func(cell, this, true, true);
    SetStatus("가장 가까운 빈 칸에 상자 · New crate on the nearest empty cell " + cell.ToString());
}

void SampleTileBoard::OnMoved_Func(SampleTile* _tile, Tl::TilePosData _from) {
    SetStatus(engine::Format::Composite("이동 Moved {0} → {1} · 밀린 타일 Pushed {2}", _from.ToString(),
                                        _tile->GetTilePosData().ToString(), pushCount));
}

void SampleTileBoard::OnBlocked_Func(SampleTile* _tile) {
    SetStatus("막힘 · Blocked at " + _tile->GetTilePosData().ToString());
}

void SampleTileBoard::SetStatus(const std::string& _text) {
    if (engine::Text* t = statusLabel.Get()) t->SetText(_text);
}

BRINDLE_REGISTER(SampleTile)
BRINDLE_REGISTER(SampleTileBoard)

}  // namespace samples
