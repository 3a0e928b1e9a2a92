/*
 * Runs the opening screen while the game is Ready. Init_Func turns the text keys into texts and
 * hides the button; GameStart_Cor then prints the title lines one after another and hands over to
 * two independent loops, one for cheers and one for prompts. Init_Func has to come before
 * GameStart_Func, because the loops index the texts it fills. The loops share no signal with the
 * button: they read the game state after each wait and end by themselves.
 */
#include "game/presentation/Direction_GameStart_Script.h"

#include "game/shared/GameContext.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/presentation/GameText.h"
#include "game/services/SoundSystem_Manager.h"
#include "platform/runtime/Random.h"

BRINDLE_REGISTER(Direction_GameStart_Script)
GAME_SCENE_CHECKED(Direction_GameStart_Script)

void Direction_GameStart_Script::CheckSceneData_Func(SceneCheck& check) {
    // GameStart_Cor reads the entry at index 2 without a test of its own, so this rule is what
    // keeps that read in range.
    check.Require(directionDataArr.size() >= 3, "directionDataArr",
                  "needs at least 3 title lines (the third also times the closing wait), has " +
                      std::to_string(directionDataArr.size()));
    for (size_t i = 0; i < directionDataArr.size(); ++i) {
        directionDataArr[i].CheckSceneData_Func(check, "directionDataArr[" + std::to_string(i) + "]", true);
    }
    startTextData.CheckSceneData_Func(check, "startTextData", false);
    // The loops repeat after these waits: they must move on.
    check.Require(!(startTextData.delayNextTime <= 0), "startTextData.delayNextTime", "must be above 0");
    // WhooYa_Cor waits this long between cheers; at zero its loop would print without a pause for
    // as long as the game is Ready.
    check.Require(!(whooyaInterval <= 0), "whooyaInterval", "must be above 0");
    check.Require(!(whooyaSize <= 0), "whooyaSize", "must be above 0");
    check.Require(!whooyaContentArr.empty(), "whooyaContentArr", "needs at least 1 cheer");
    check.Allow("whooyaAreaArr");
    for (size_t i = 0; i < whooyaAreaArr.size(); ++i) {
        check.Require(whooyaAreaArr[i].Get() != nullptr, "whooyaAreaArr[" + std::to_string(i) + "]", "is missing");
    }
    check.Require(!startTextContentArr.empty(), "startTextContentArr", "needs at least 1 prompt");
    for (size_t i = 0; i < whooyaContentArr.size(); ++i) {
        GameText::RequireKey_Func(check, "whooyaContentArr[" + std::to_string(i) + "]", whooyaContentArr[i]);
    }
    for (size_t i = 0; i < startTextContentArr.size(); ++i) {
        GameText::RequireKey_Func(check, "startTextContentArr[" + std::to_string(i) + "]", startTextContentArr[i]);
    }
}

void Direction_GameStart_Script::Init_Func() {
    for (DirectionData& entry : directionDataArr) entry.Init_Func();
    startTextData.Init_Func();
    // Emptied first, so a second Init_Func does not add the same texts again. Get_Func throws on a
    // key the table lacks, which stops the setup here and not in the middle of a loop.
    whooyaTexts_.clear();
    for (const std::string& key : whooyaContentArr) whooyaTexts_.push_back(GameText::Get_Func(key));
    startTexts_.clear();
    for (const std::string& key : startTextContentArr) startTexts_.push_back(GameText::Get_Func(key));
    startTextID = 0;
    btnObj->SetActive(false);
}

// Without rects the point comes from the player manager, or is the zero vector when there is none.
// With rects, one is drawn first and then a point in it, so a small rect gets as many cheers as a
// large one.
engine::Vector2 Direction_GameStart_Script::CheerPosition_Func() const {
    if (whooyaAreaArr.empty()) {
        Player_Manager* player = Player_Manager::Instance.Get();
        return player ? player->GetMoveArea_Func() : engine::Vector2{};
    }
    engine::Random& random = engine::Random::Default();
    const engine::RectTransform* area =
        whooyaAreaArr[static_cast<size_t>(random.Range(0, static_cast<int>(whooyaAreaArr.size())))].Get();
    if (!area) return {};
    engine::Rect r = area->WorldRect();
    return {random.Range(r.XMin(), r.XMax()), random.Range(r.YMin(), r.YMax())};
}

void Direction_GameStart_Script::GameStart_Func() { engine::StartSequence(this, GameStart_Cor()); }

bool Direction_GameStart_Script::IsReady_Func() { return GameContext::Current().state == GameState::Ready; }

engine::Sequence Direction_GameStart_Script::GameStart_Cor() {
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->PlayTitle_Func();
    for (size_t i = 0; i < directionDataArr.size(); ++i) {
        const DirectionData& entry = directionDataArr[i];
        // A missing printer or position skips the print but not the wait below, so the timing of
        // the title stays the same.
        if (DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get(); printer && entry.printPos) {
            printer->PrintTitle_Func(entry.printPos->Position().XY(), entry.Text(), entry.color,
                                     entry.directionValueArr);
        }
        co_await engine::Wait::Seconds(entry.delayNextTime);
    }
    // The third entry's delay counts twice, once in the loop and once here. With three entries of
    // 0.5, 0.5 and 1 second, the loops start after 0.5 + 0.5 + 1 + 1 = 3 seconds.
    co_await engine::Wait::Seconds(directionDataArr[2].delayNextTime);
    engine::StartSequence(this, WhooYa_Cor());
    engine::StartSequence(this, StartText_Cor());
    // The state is read again because the waits above take time; a game that has left Ready by
    // then must not get its start button back.
    if (btnObj && IsReady_Func()) btnObj->SetActive(true);
}

engine::Sequence Direction_GameStart_Script::WhooYa_Cor() {
    // Tested once per interval, so the sequence can outlive Ready by up to whooyaInterval, but it
    // prints nothing more after that.
    while (IsReady_Func()) {
        int index = engine::Random::Default().Range(0, static_cast<int>(whooyaTexts_.size()));
        engine::Vector2 position = CheerPosition_Func();
        if (DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get()) {
            printer->Print_Func(position, whooyaTexts_[static_cast<size_t>(index)], whooyaColor, nullptr,
                                {0, whooyaSize, 0, 0});
        }
        co_await engine::Wait::Seconds(whooyaInterval);
    }
}

engine::Sequence Direction_GameStart_Script::StartText_Cor() {
    while (IsReady_Func()) {
        if (DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get(); printer && startTextPos) {
            printer->Print_Func(startTextPos->Position().XY(), startTexts_[static_cast<size_t>(startTextID)],
                                printer->printColor, nullptr, startTextData.directionValueArr);
        }
        // Moves on even when nothing was printed. Three prompts give 0, 1, 2, then 0 again, which
        // keeps the index in range for the next pass.
        startTextID += 1;
        if (startTextID >= static_cast<int>(startTexts_.size())) startTextID = 0;
        co_await engine::Wait::Seconds(startTextData.delayNextTime);
    }
}

void Direction_GameStart_Script::OnButton_Func() {
    if (!IsReady_Func()) return;
    // The title's texts and music are ended before the game starts, so they do not run on into
    // play.
    if (DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get()) printer->PrintOver_Func();
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->StopTitle_Func();
    GameContext::Current().startGame();
    if (btnObj) btnObj->SetActive(false);
}
