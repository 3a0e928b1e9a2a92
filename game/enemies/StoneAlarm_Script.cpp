/*
 * Plays the warning of one stone lane and then launches its stone. OnAlarm_Cor runs the steps in
 * order: it stops leftover clearing, empties the images, fills the line, fills the two end images,
 * releases the stone and starts both clears. Each step writes the same fill amounts, so two of
 * them must not run on one set of images together. The isStone flag covers the alarm itself, and
 * the stone's own rolling state keeps the lane busy after that.
 */
#include "game/enemies/StoneAlarm_Script.h"

#include "game/enemies/StoneSystem_Manager.h"
#include "game/enemies/Stone_Script.h"
#include "game/shared/GameContext.h"
#include "platform/loop/Time.h"
#include "game/services/SoundSystem_Manager.h"

using namespace engine;

void StoneAlarm_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Require(
        fillImageArr.size() == kFillImageNum, "fillImageArr",
        "needs " + std::to_string(kFillImageNum) + " fill images, has " + std::to_string(fillImageArr.size()));
    check.Require(!lineImageArr.empty(), "lineImageArr", "needs at least one line image");
    // Empty entries are skipped, and the index in the reported name, such as lineImageArr[2],
    // points to the wrong image.
    auto filled = [&](const std::vector<Ref<Image>>& arr, const std::string& name) {
        for (size_t i = 0; i < arr.size(); ++i) {
            Image* img = arr[i].Get();
            if (!img) continue;
            bool ok = img->type == Image::Type::Filled || dynamic_cast<SlicedFilledImage*>(img) != nullptr;
            check.Require(ok, name + "[" + std::to_string(i) + "]",
                          "must be a filled image (imageType 3) or a SlicedFilledImage");
        }
    };
    filled(lineImageArr, "lineImageArr");
    filled(fillImageArr, "fillImageArr");
}

bool StoneAlarm_Script::IsFree_Func() const {
    Stone_Script* stone = stoneClass.Get();
    return !isStone && !(stone && stone->IsRolling());
}

void StoneAlarm_Script::Init_Func() {
    isStone = false;
    if (Stone_Script* stone = stoneClass.Get()) {
        stone->Init_Func();
        // The stone is initialised first and then hidden until OnStone_Func spawns it.
        stone->gameObject()->SetActive(false);
    }
    Deactive_Func();
}

void StoneAlarm_Script::OnAlarm_Func() { StartSequence(this, OnAlarm_Cor()); }

Sequence StoneAlarm_Script::OnAlarm_Cor() {
    isStone = true;
    // The clears of the last alarm are not waited for and may still be running; they would pull
    // the fill amounts down while this alarm raises them.
    StopClear_Func();
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_StoneWarnning);
    Deactive_Func();
    // Waiting on each sequence puts the line before the end images; the stone starts only after
    // both are full.
    co_await Wait::For(StartSequence(this, Line_Cor()));
    co_await Wait::For(StartSequence(this, Fill_Cor()));
    // No stone rolls into a game that is over: the warning just clears.
    if (GameContext::Current().IsPlaying()) OnStone_Func();
    // These run side by side and are not awaited, so their handles are kept for StopClear_Func to
    // stop them later.
    lineClearCor_ = StartSequence(this, LineClear_Cor());
    fillClearCor_ = StartSequence(this, FillClear_Cor());
    // Cleared while the images are still emptying; from here IsFree_Func depends on the stone
    // alone.
    isStone = false;
}

void StoneAlarm_Script::OnStone_Func() {
    Stone_Script* stone = stoneClass.Get();
    if (!stone) return;
    // The stone is moved to the start before it spawns; with no start point set it spawns from
    // where it already is.
    if (Transform* at = stoneSpawnTrf.Get()) stone->transform()->SetPosition(at->Position());
    stone->Spawn_Func();
}

void StoneAlarm_Script::Destroy_Func() {
    if (Stone_Script* stone = stoneClass.Get()) stone->Die_Func(false);
}

void StoneAlarm_Script::Deactive_Func() {
    SetLine_Func(0);
    SetFill_Func(0);
}

void StoneAlarm_Script::SetLine_Func(float _amount) {
    for (auto& r : lineImageArr) {
        if (Image* img = r.Get()) img->SetFillAmount(_amount);
    }
}

void StoneAlarm_Script::SetFill_Func(float _amount) {
    for (auto& r : fillImageArr) {
        if (Image* img = r.Get()) img->SetFillAmount(_amount);
    }
}

void StoneAlarm_Script::StopClear_Func() {
    if (lineClearCor_.IsSet()) StopSequence(lineClearCor_);
    if (fillClearCor_.IsSet()) StopSequence(fillClearCor_);
    // Empty handles keep a later call from stopping the same sequences again.
    lineClearCor_ = {};
    fillClearCor_ = {};
}

// The four image sequences keep their own count: an image clamps its fill
// amount to 0..1, so reading it back would never pass the end.
Sequence StoneAlarm_Script::Line_Cor() {
    const float speed = StoneSystem_Manager::Instance ? StoneSystem_Manager::Instance->alarmSpeed_Line : 1;
    for (auto& r : lineImageArr) {
        if (Image* img = r.Get()) img->fillOrigin = 1;
    }
    float amount = 0;
    // The step that passes 1 is still drawn, so the line ends full: at 0.4 a step the count goes
    // 0.4, 0.8, 1.2 and the loop ends after three steps. A higher speed means fewer steps.
    while (amount <= 1) {
        amount += speed * Time::FixedDeltaTime();
        SetLine_Func(amount);
        co_await Wait::FixedStep();
    }
}

Sequence StoneAlarm_Script::Fill_Cor() {
    const float speed = StoneSystem_Manager::Instance ? StoneSystem_Manager::Instance->alarmSpeed_Fill : 1;
    for (size_t i = 0; i < fillImageArr.size(); ++i) {
        if (Image* img = fillImageArr[i].Get()) {
            // Set on each alarm because FillClear_Cor leaves these images on a horizontal fill.
            img->fillMethod = Image::FillMethod::Vertical;
            img->fillOrigin = static_cast<int>(i == 0 ? Image::OriginVertical::Bottom : Image::OriginVertical::Top);
        }
    }
    float amount = 0;
    while (amount <= 1) {
        amount += speed * Time::FixedDeltaTime();
        SetFill_Func(amount);
        co_await Wait::FixedStep();
    }
}

Sequence StoneAlarm_Script::LineClear_Cor() {
    const float speed = StoneSystem_Manager::Instance ? StoneSystem_Manager::Instance->alarmSpeed_LineClear : 1;
    for (auto& r : lineImageArr) {
        // Line_Cor fills from origin 1; the switch to 0 makes the line shrink towards its other
        // end.
        if (Image* img = r.Get()) img->fillOrigin = 0;
    }
    float amount = 1;
    // Mirrors the filling: at 0.4 a step the count goes 0.6, 0.2, -0.2, and the last step leaves
    // the images empty.
    while (amount >= 0) {
        amount -= speed * Time::FixedDeltaTime();
        SetLine_Func(amount);
        co_await Wait::FixedStep();
    }
}

Sequence StoneAlarm_Script::FillClear_Cor() {
    const float speed = StoneSystem_Manager::Instance ? StoneSystem_Manager::Instance->alarmSpeed_FillClear : 1;
    for (auto& r : fillImageArr) {
        if (Image* img = r.Get()) {
            // Both images now empty sideways towards the left, unlike their vertical filling from
            // opposite edges.
            img->fillMethod = Image::FillMethod::Horizontal;
            img->fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
        }
    }
    float amount = 1;
    while (amount >= 0) {
        amount -= speed * Time::FixedDeltaTime();
        SetFill_Func(amount);
        co_await Wait::FixedStep();
    }
}

GAME_SCENE_CHECKED(StoneAlarm_Script)
BRINDLE_REGISTER(StoneAlarm_Script)
