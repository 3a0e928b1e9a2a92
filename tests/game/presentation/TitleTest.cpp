#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/GameSystem_Manager.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/Direction_GameStart_Script.h"
#include "game/presentation/GameText.h"
#include "platform/loop/Time.h"
#include "tests/game/presentation/PresentationFixture.h"

using presentation_test::BusyTexts;
using presentation_test::PresentationWorld;

namespace {

// The title presentation against a controller held in Ready (its object stays
// inactive, so it does not start up) and a party that gives the move area.
struct TitleTest : ::testing::Test {
    PresentationWorld w;
    DamagePrintSystem_Manager* printer = nullptr;
    GameSystem_Manager* game = nullptr;
    Player_Manager* party = nullptr;
    Direction_GameStart_Script* title = nullptr;
    GameContext context;

    // The controller's state as the rooms read it.
    void SetState(GameState state) {
        game->gameState = state;
        context.state = state;
    }

    void SetUp() override {
        GameContext::Install(&context);
        printer = w.MakePrinter(8);
        printer->Init_Func();
        engine::SceneObject* controller = w.world.CreateObject("Controller");
        controller->SetActive(false);
        game = controller->AddComponent<GameSystem_Manager>();
        SetState(GameState::Ready);
        GameSystem_Manager::Instance = game;
        party = w.world.CreateObject("Party")->AddComponent<Player_Manager>();
        party->moveAreaX_Min = 100;
        party->moveAreaX_Max = 500;
        party->moveAreaY_Min = 200;
        party->moveAreaY_Max = 600;
        Player_Manager::Instance = party;

        title = w.world.CreateObject("Title")->AddComponent<Direction_GameStart_Script>();
        const char* lines[] = {"Title", "Title_Line_1", "Title_Line_2"};
        const float delays[] = {0.5f, 0.3f, 0.4f};
        for (int i = 0; i < 3; ++i) {
            DirectionData d;
            engine::SceneObject* node = w.world.CreateObject(lines[i]);
            node->transform()->SetPosition({960, 800.0f - 100 * i, 0});
            d.printPos = node->transform();
            d.content = lines[i];
            d.punchTime = 0.2f;
            d.printSize = 1.5f;
            d.printTime = 30;
            d.clearTime = 0.2f;
            d.delayNextTime = delays[i];
            title->directionDataArr.push_back(d);
        }
        title->whooyaContentArr = {"Cheer_0"};
        title->whooyaInterval = 0.5f;
        title->whooyaSize = 1.2f;
        title->startTextData.punchTime = 0.1f;
        title->startTextData.printSize = 1;
        title->startTextData.printTime = 0.3f;
        title->startTextData.clearTime = 0.1f;
        title->startTextData.delayNextTime = 1;
        engine::SceneObject* prompt = w.world.CreateObject("Prompt");
        prompt->transform()->SetPosition({960, 400, 0});
        title->startTextPos = prompt->transform();
        title->startTextContentArr = {"StartPrompt_0", "StartPrompt_1", "StartPrompt_2"};
        title->btnObj = w.RectChild(w.canvas, "StartButton");
        title->Init_Func();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        GameSystem_Manager::Instance = nullptr;
        Player_Manager::Instance = nullptr;
        GameContext::Install(nullptr);
    }
    size_t Count(const std::string& text) const {
        std::vector<std::string> busy = BusyTexts(*printer);
        return static_cast<size_t>(std::count(busy.begin(), busy.end(), text));
    }
};

// With delays d0, d1, d2 the button shows d0 + d1 + 2 x d2 after the start:
// here 0.5 + 0.3 + 0.8 = 1.6 s.
TEST_F(TitleTest, TheStartButtonShowsOnceTheLinesHavePlayed) {
    EXPECT_FALSE(title->btnObj->ActiveSelf());
    title->GameStart_Func();
    // The first line is printed within the call itself, before any time has passed.
    EXPECT_EQ(printer->dpGroupTrf_Title->Children().size(), 1u);
    // The lines start at 0, 0.5 and 0.8 s. 1.55 s lies just before the button's 1.6 s, and the
    // next step ends just after it, at 1.65 s.
    w.StepSeconds(1.55);
    EXPECT_EQ(printer->dpGroupTrf_Title->Children().size(), 3u);
    EXPECT_FALSE(title->btnObj->ActiveSelf());
    w.StepSeconds(0.1);
    EXPECT_TRUE(title->btnObj->ActiveSelf());
    EXPECT_EQ(Count(GameText::Get_Func("StartPrompt_0")), 1u);
    EXPECT_EQ(Count(GameText::Get_Func("Cheer_0")), 1u);
}

// The prompts come in turn, 0, 1, 2, 0, ...; cheers land in the move area;
// both loops end once the game leaves Ready.
TEST_F(TitleTest, PromptsCycleAndTheLoopsEndWithReady) {
    title->GameStart_Func();
    w.StepSeconds(1.65);
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(title->StartTextID());
        w.StepSeconds(1);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0, 1}));
    const std::string cheer = GameText::Get_Func("Cheer_0");
    for (const auto& dp : printer->dpList) {
        if (!dp->IsBusy() || dp->damageText->GetText() != cheer) continue;
        engine::Vector3 p = dp->transform()->Position();
        EXPECT_GE(p.x, 100);
        EXPECT_LE(p.x, 500);
        EXPECT_GE(p.y, 200);
        EXPECT_LE(p.y, 600);
        EXPECT_FLOAT_EQ(dp->PrintSize(), 1.2f);
    }

    SetState(GameState::Play);
    w.StepSeconds(1.5);
    size_t made = printer->dpList.size();
    int id = title->StartTextID();
    w.StepSeconds(3);
    EXPECT_EQ(title->StartTextID(), id) << "no prompt after Ready";
    EXPECT_EQ(Count(cheer), 0u) << "no cheer after Ready";
    EXPECT_EQ(printer->dpList.size(), made);
}

// Outside Ready the start button does nothing: a second press starts no second game.
TEST_F(TitleTest, TheStartButtonActsOnlyInReady) {
    title->GameStart_Func();
    w.StepSeconds(1.7);
    SetState(GameState::Play);
    title->OnButton_Func();
    EXPECT_TRUE(title->btnObj->ActiveSelf());
    EXPECT_EQ(printer->dpGroupTrf_Title->Children().size(), 3u) << "nothing was cleared";
}

// Start stops the game for the tutorial on a first game: the title lines, the
// prompt and a cheer caught fading out still clear instead of staying frozen
// half-visible behind the tutorial.
TEST_F(TitleTest, TextsOfTheTitleClearWhileTheTutorialStopsTheGame) {
    title->GameStart_Func();
    w.StepSeconds(1.7);
    ASSERT_FALSE(BusyTexts(*printer).empty());
    w.StepSeconds(0.45);  // a cheer's hold is over: it is fading out
    SetState(GameState::Ready);
    title->OnButton_Func();
    engine::Time::SetTimeScale(0);  // as the tutorial's pause
    w.StepSeconds(1);
    EXPECT_TRUE(BusyTexts(*printer).empty());
    EXPECT_EQ(printer->dpGroupTrf_Title->Children().size(), 0u);
}

}  // namespace
