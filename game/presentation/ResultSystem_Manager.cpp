/*
 * Shows the end of a game as one timed sequence: the bar fills to the stage reached, stamps land
 * on beaten bosses, a defeat adds a taunt at a boss marker, and the score lines and the closing
 * button follow. Init_Func clears the screen and places the markers from the boss levels; the same
 * levels later time the stamps, so markers and stamps agree. OnResult_Func starts the sequence
 * once per Init_Func. Stage, kills and damage are read from the other managers.
 */
#include "game/presentation/ResultSystem_Manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/util/Brindle_Library.h"
#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/shared/GameContext.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/GameText.h"
#include "game/services/TableDataKey_C.h"
#include "platform/tween/Tweens.h"

BRINDLE_REGISTER(ResultSystem_Manager)
GAME_SCENE_CHECKED(ResultSystem_Manager)

namespace {

// The bar moves two steps per stage level, one per physics step.
constexpr int kStepsPerStage = 2;

}  // namespace

void ResultSystem_Manager::CheckSceneData_Func(SceneCheck& check) {
    // Exact counts matter because the sequence reads these arrays by fixed index, and entry i of
    // the markers and stamps stands for the same boss as level i.
    auto count = [&](size_t have, size_t need, std::string_view field, const std::string& what) {
        check.Require(
            have == need, field,
            "holds " + std::to_string(have) + " entries; " + std::to_string(need) + " are needed (" + what + ")");
    };
    count(bossImgArr.size(), kBossCount, "bossImgArr", "one marker per boss");
    count(stampArr.size(), kBossCount, "stampArr", "one stamp per boss");
    count(scoreTxtArr.size(), kScoreCount, "scoreTxtArr", "stage, gold, kills, hits taken, total");
    count(bossSpriteArr.size(), 2, "bossSpriteArr", "the puzzled face, then the smirk");
    count(resultBtnObjArr.size(), 2, "resultBtnObjArr", "the end of a defeat, then of a victory");
    for (size_t i = 0; i < bossImgArr.size(); ++i) {
        if (!bossImgArr[i] || !stageProgressBarImg) continue;
        check.Require(bossImgArr[i]->transform()->Parent() == stageProgressBarImg->transform(),
                      "bossImgArr[" + std::to_string(i) + "]",
                      "must be a child of stageProgressBarImg (it is placed along the bar)");
    }
    if (textboxRTrf && stageProgressBarImg) {
        check.Require(textboxRTrf->Parent() == stageProgressBarImg->transform(), "textboxRTrf",
                      "must be a child of stageProgressBarImg (it stands at a boss marker)");
    }
}

int ResultSystem_Manager::BossKillCount_Func() {
    BossSpawn_Manager* bosses = BossSpawn_Manager::Instance.Get();
    return bosses ? bosses->BossKillCount() : 0;
}

void ResultSystem_Manager::Init_Func() {
    Instance = this;
    for (const auto& stamp : stampArr) Brindle::Brindle_Library::SetFade_Func(stamp.Get(), 0);
    if (textboxRTrf) textboxRTrf->gameObject()->SetActive(false);
    for (const auto& text : scoreTxtArr) text->SetText("");
    for (const auto& obj : resultBtnObjArr) obj->SetActive(false);
    stageProgressBarImg->SetFillAmount(0);
    // The levels have to be read before the markers are placed, since PlaceMarkers_Func stops at
    // the end of bossLevelArr_.
    ReadBossLevels_Func();
    PlaceMarkers_Func();
    barSteps_ = 0;
    stampCount_ = 0;
    isShown_ = false;
    gameObject()->SetActive(false);
}

void ResultSystem_Manager::ReadBossLevels_Func() {
    bossLevelArr_.clear();
    if (BossSpawn_Manager* bosses = BossSpawn_Manager::Instance.Get()) {
        bossLevelArr_ = bosses->GetBossLevels_Func();
        return;
    }
    // No boss spawner: the markers stand evenly along the bar.
    int stageMax = StageMax_Func();
    for (size_t k = 0; k < kBossCount; ++k) {
        // A stageMax of 30 and a kBossCount of 3 would give levels 10, 20 and 30. The lower bound
        // of 1 matters for short games, where rounding could give 0.
        bossLevelArr_.push_back(
            std::max(1, static_cast<int>(std::lround(stageMax * static_cast<double>(k + 1) / kBossCount))));
    }
}

void ResultSystem_Manager::SetBossLevels_Func(std::vector<int> _levels) {
    bossLevelArr_ = std::move(_levels);
    // The markers depend on the levels, so they are placed again with each change.
    PlaceMarkers_Func();
}

int ResultSystem_Manager::StageMax_Func() const {
    EnemySpawn_Manager* spawn = EnemySpawn_Manager::Instance.Get();
    // Never below 1, because BarRate_Func and the bar's fill divide by it.
    return spawn && spawn->stageLevel_Max > 0 ? spawn->stageLevel_Max : 1;
}

float ResultSystem_Manager::BarRate_Func(float _stage) const {
    return std::clamp(_stage / static_cast<float>(StageMax_Func()), 0.0f, 1.0f);
}

void ResultSystem_Manager::PlaceMarkers_Func() {
    if (!stageProgressBarImg) return;
    engine::RectTransform* bar = stageProgressBarImg->gameObject()->rectTransform();
    if (!bar) return;
    engine::Rect rect = bar->GetRect();
    for (size_t i = 0; i < bossImgArr.size() && i < bossLevelArr_.size(); ++i) {
        engine::Image* marker = bossImgArr[i].Get();
        if (!marker) continue;
        engine::Transform* trf = marker->transform();
        engine::Vector3 at = trf->LocalPosition();
        // Measured in the bar's own local space, which is why the markers must be its children.
        // With rect.x at -200, a width of 400 and level 15 of 60, the rate is 0.25 and x is -100.
        // The marker's y and z stay as they were.
        at.x = rect.x + rect.width * BarRate_Func(static_cast<float>(bossLevelArr_[i]));
        trf->SetLocalPosition(at);
    }
}

ResultSystem_Manager::Score ResultSystem_Manager::GetScore_Func() {
    Score score;
    if (EnemySpawn_Manager* spawn = EnemySpawn_Manager::Instance.Get()) {
        // Stage 12, 50 kills and 3 hits give 12000, 5000 and -1500; gold counts as it is, with its
        // fraction cut off. A missing manager leaves its lines at the Score's initial values.
        score.stage = spawn->stageLevel * 1000;
        score.gold = static_cast<int>(spawn->gainGoldTotal);
        score.kill = spawn->monsterKillCount * 100;
    }
    if (Player_Manager* player = Player_Manager::Instance.Get()) score.damage = player->damagedCount * -500;
    return score;
}

void ResultSystem_Manager::OnResult_Func() {
    if (isShown_) return;
    isShown_ = true;
    gameObject()->SetActive(true);
    engine::StartSequence(this, OnResult_Cor());
}

engine::Sequence ResultSystem_Manager::OnResult_Cor() {
    // Read before the first wait, so the ending shown is the one the game had when the result
    // began.
    GameState state = GameContext::Current().state;
    EnemySpawn_Manager* spawn = EnemySpawn_Manager::Instance.Get();
    int stage = spawn ? spawn->stageLevel : 0;
    int bossKills = BossKillCount_Func();

    barSteps_ = stage * kStepsPerStage;
    stampCount_ = 0;
    const float stepsMax = static_cast<float>(StageMax_Func() * kStepsPerStage);
    // Stage 12 of 60 gives 24 steps of 120, so the bar stops at 0.2. A boss of level 10 gets its
    // stamp at step 20; were the next boss also of level 10, its stamp would land at step 21. A
    // killed boss whose level the bar does not reach gets no stamp.
    for (int step = 1; step <= barSteps_; ++step) {
        stageProgressBarImg->SetFillAmount(std::min(1.0f, static_cast<float>(step) / stepsMax));
        // A stamp lands when the bar reaches its boss's level; at most one per step.
        if (stampCount_ < bossKills && stampCount_ < static_cast<int>(stampArr.size()) &&
            stampCount_ < static_cast<int>(bossLevelArr_.size()) &&
            step >= bossLevelArr_[static_cast<size_t>(stampCount_)] * kStepsPerStage) {
            engine::Image* stamp = stampArr[static_cast<size_t>(stampCount_)].Get();
            Brindle::Brindle_Library::SetFade_Func(stamp, 1);
            // Starts at 2.5 times its size and shrinks to normal in a quarter of a second, so the
            // stamp seems to strike the bar.
            stamp->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
            engine::Tweens::ScaleTo(stamp->transform(), 1.0f, 0.25f);
            stampCount_ += 1;
        }
        co_await engine::Wait::FixedStep();
    }
    co_await engine::Wait::Seconds(1);

    // Index 0 is the defeat's ending; it also serves a state that is neither victory nor defeat.
    size_t resultIndex = 0;
    if (state == GameState::Victory) {
        resultIndex = 1;
    } else if (state == GameState::Defeat) {
        // The stamp count is also the index of the first boss without a stamp: after two stamps it
        // is 2, the third marker. With all stamped, the last marker is used.
        size_t markerIndex = std::min(static_cast<size_t>(stampCount_), bossImgArr.size() - 1);
        engine::Image* marker = bossImgArr[markerIndex].Get();
        textboxRTrf->gameObject()->SetActive(true);
        // The local position can be copied as it is because the text box and the marker share the
        // bar as parent.
        textboxRTrf->SetLocalPosition(marker->transform()->LocalPosition());
        marker->SetSprite(bossSpriteArr[0]);
        textboxTxt->SetText("?");
        co_await engine::Wait::Seconds(1);
        marker->SetSprite(bossSpriteArr[1]);
        textboxTxt->SetText(GameText::Get_Func(std::string(TableDataKey_C::Localize_Result_Taunt)));
    }

    Score score = GetScore_Func();
    // The order has to match scoreTxtArr: stage, gold, kills, hits taken, total.
    const int lines[kScoreCount] = {score.stage, score.gold, score.kill, score.damage, score.Total()};
    for (size_t i = 0; i < kScoreCount; ++i) {
        scoreTxtArr[i]->SetText(Brindle::Brindle_Library::ToString_Func(lines[i]));
        co_await engine::Wait::Seconds(0.75f);
    }
    // Comes last, so the screen offers its button after the score has been shown in full.
    resultBtnObjArr[resultIndex]->SetActive(true);
}
