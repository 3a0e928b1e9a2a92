/*
 * Runs the end of a won game as two separate sequences. OnVictory_Func clears the field, killing
 * enemies one at a time, and then opens the result screen. CallBtn_Victory_Func later starts the
 * window cascade, whose windows report back through CallBtn_VictroyBtn_Func until none is left and
 * the final picture appears. Each sequence is guarded by its own flag, and Init_Func resets both,
 * so it has to run before a new win can be played.
 */
#include "game/presentation/Victory_Script.h"

#include <algorithm>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/Enemy_Script.h"
#include "game/enemies/StoneSystem_Manager.h"
#include "game/presentation/ResultSystem_Manager.h"
#include "game/presentation/VictroyBtn_Script.h"
#include "game/services/SoundSystem_Manager.h"
#include "platform/core/World.h"

BRINDLE_REGISTER(Victory_Script)
GAME_SCENE_CHECKED(Victory_Script)

void Victory_Script::CheckSceneData_Func(SceneCheck& check) {
    if (victoryErrorBtnObj) {
        check.Require(victoryErrorBtnObj->GetComponent<VictroyBtn_Script>() != nullptr, "victoryErrorBtnObj",
                      "needs a VictroyBtn_Script (each window is a copy of it)");
    }
    if (victroyFinalObj && victoryGroupObj) {
        // Were they the same object, showing the group at the start of the cascade would show the
        // final picture too.
        check.Require(victroyFinalObj.Get() != victoryGroupObj.Get(), "victroyFinalObj",
                      "must not be victoryGroupObj itself");
    }
}

void Victory_Script::Init_Func() {
    victoryGroupObj->SetActive(false);
    victroyFinalObj->SetActive(false);
    victoryErrorBtnObj->SetActive(false);
    btnClassList.clear();
    isVictoryStarted_ = false;
    isDirectionStarted_ = false;
    isCleanUpDone_ = false;
    windowsMade_ = 0;
}

void Victory_Script::OnVictory_Func() {
    if (isVictoryStarted_) return;
    // Set before the sequence starts, so a second call during the clean-up starts nothing.
    isVictoryStarted_ = true;
    engine::StartSequence(this, OnVictory_Cor());
}

engine::Sequence Victory_Script::OnVictory_Cor() {
    if (StoneSystem_Manager* stones = StoneSystem_Manager::Instance.Get()) stones->DestroyAll_Func();
    // The sequence waits between kills, so it walks its own copy of the list as references and
    // tests each one again before use.
    std::vector<engine::Ref<Enemy_Script>> enemies;
    if (EnemySpawn_Manager* spawn = EnemySpawn_Manager::Instance.Get()) {
        for (Enemy_Script* enemy : spawn->GetEnemyClassAll_Func()) enemies.emplace_back(enemy);
    }
    for (const auto& ref : enemies) {
        // One that died meanwhile (or was removed) is passed over.
        Enemy_Script* enemy = ref.Get();
        if (!enemy || enemy->IsDying()) continue;
        enemy->Die_Func(false);
        co_await engine::Wait::Seconds(0.1f);
    }
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->PlaySfx_Func(SoundType::Sfx_Clear);
    isCleanUpDone_ = true;
    if (ResultSystem_Manager* result = ResultSystem_Manager::Instance.Get()) result->OnResult_Func();
}

void Victory_Script::CallBtn_Victory_Func(const std::string& _key) {
    if (_key != "Victory" || isDirectionStarted_) return;
    isDirectionStarted_ = true;
    engine::StartSequence(this, VictroyDirection_Cor());
}

engine::Sequence Victory_Script::VictroyDirection_Cor() {
    // The result's offer of this presentation is taken.
    if (ResultSystem_Manager* result = ResultSystem_Manager::Instance.Get();
        result && result->resultBtnObjArr.size() > 1) {
        if (engine::SceneObject* offer = result->resultBtnObjArr[1].Get()) offer->SetActive(false);
    }
    victoryGroupObj->SetActive(true);
    btnClassList.clear();
    for (int i = 0; i < kWindowCount; ++i) {
        engine::SceneObject* window = world().Instantiate(*victoryErrorBtnObj, victroyBtnSpawnPos.Get());
        window->name = kWindowName;
        // Each window sits 40 further in x and 18 lower in y than the one before: window 0 is at
        // (0, 0), window 24 at (960, -432).
        window->transform()->SetLocalPosition({40.0f * static_cast<float>(i), -18.0f * static_cast<float>(i), 0});
        window->SetActive(true);
        auto* btn = window->GetComponent<VictroyBtn_Script>();
        btn->Init_Func(this);
        btnClassList.emplace_back(btn);
        windowsMade_ += 1;
        // The player can click while the cascade is still growing, so list and count are both up
        // to date before each wait.
        co_await engine::Wait::Seconds(0.1f);
    }
}

void Victory_Script::CallBtn_VictroyBtn_Func(VictroyBtn_Script* _btn) {
    auto it =
        std::find_if(btnClassList.begin(), btnClassList.end(), [_btn](const auto& ref) { return ref.Get() == _btn; });
    if (it == btnClassList.end()) return;
    // An empty list alone is not enough: after closing 3 windows while only 3 are out,
    // windowsMade_ is 3, so the final picture waits.
    btnClassList.erase(it);
    // Every window made so far is closed: the last one only once all 25 are out.
    if (btnClassList.empty() && windowsMade_ >= kWindowCount) victroyFinalObj->SetActive(true);
}
