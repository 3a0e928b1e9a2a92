// The screens around a game in the real scene: the result screen's score
// lines, giving up, the sound switches across a restart, the tutorial that
// holds the first game and the options panel beside it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>

#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/Enemy_Script.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/presentation/Direction_Manager.h"
#include "game/presentation/Option_Script.h"
#include "game/presentation/ResultSystem_Manager.h"
#include "game/presentation/GameText.h"
#include "game/presentation/Tutorial_Script.h"
#include "game/presentation/Victory_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "platform/device/SystemLanguage.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/sdk/ads/AdsNetwork.h"
#include "platform/loop/Time.h"
#include "tests/game/play/PlaySceneFixture.h"

using namespace engine;
using game_test::PlaySceneTest;

namespace {

// Plays the real scene by clicks, keys and simulated time. A restart replaces the managers, so the
// accessors look them up at each call; a reference taken before a restart must not be used after
// it.
struct ScreensTest : PlaySceneTest {
    // The game scene started (again, after a restart), its first tutorial ended.
    void StartPlaying() {
        // The first call loads the scene. Later calls reuse the world and restart the game in it,
        // so a loop over cases can call this once per case.
        if (!world) {
            Load();
        } else {
            // An ad from the game before may still be showing, and the restart waits for it to
            // close.
            ASSERT_TRUE(StepUntil([this] { return !AdsNetwork::Of(*world).IsShowing(); }, 60));
            Game().Restart_Func();
            // The restart takes effect with the next step, so the new scene is there before the
            // click.
            loop->Step();
        }
        Click("StartButton");
        ASSERT_EQ(Game().gameState, GameState::Play);
        // The tutorial opens only until it has been done once, and it holds the time scale at 0
        // while open.
        if (Tutorial().IsOpen()) CloseTutorial();
        ASSERT_EQ(Time::TimeScale(), 1);
        // Forgets what was logged so far, so Count() in a test sees the events of this game alone.
        events.clear();
    }
    void PressEscape() {
        // The event goes straight to the input system instead of through SDL's queue, and the step
        // after it lets the scene react to the key.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        InputSystem::Of(*world).HandleSdlEvent(e);
        loop->Step();
    }
    ResultSystem_Manager& Result() { return *ResultSystem_Manager::Instance; }
    Option_Script& Options() { return *UserInterface_Manager::Instance->optionClass; }
    Tutorial_Script& Tutorial() { return *Game().tutorialClass; }
    std::vector<std::string> ScoreTexts() {
        std::vector<std::string> out;
        for (const auto& t : Result().scoreTxtArr) out.push_back(t->GetText());
        return out;
    }
    // Until the end buttons of the result show and the ad after a defeat has closed.
    bool WaitForResultEnd() {
        // Button 0 belongs to a defeat and button 1 to a victory. The ad is asked about second:
        // before it has started it is not showing either, so asking first could end the wait too
        // early. The answer is false if either wait runs out.
        return StepUntil(
                   [this] {
                       return Result().resultBtnObjArr[0]->ActiveSelf() || Result().resultBtnObjArr[1]->ActiveSelf();
                   },
                   30) &&
               StepUntil([this] { return !AdsNetwork::Of(*world).IsShowing(); }, 60);
    }
    // Presses a shown button as a click does, and answers at what volume the
    // button cue started on an effect player (-1: it did not start).
    float PressForCue(Button* button) {
        SoundSystem_Manager& sound = *SoundSystem_Manager::Instance;
        const std::shared_ptr<AudioClip>& cue =
            sound.audioClipArr.at(static_cast<size_t>(SoundType::Sfx_System_btnpush));
        // A null cue would match the players emptied below and look like a started sound.
        EXPECT_NE(cue, nullptr);
        // Emptied first, so a player holding the cue afterwards got it from this press and not
        // from an earlier one.
        for (const auto& player : sound.sfxSourceArr) player->SetClip(nullptr);
        button->Press();
        for (const auto& player : sound.sfxSourceArr) {
            // The volume can be 0 when the effects are off. That still counts as started, which is
            // why a cue that did not start is -1.
            if (player->Clip() == cue) return player->Volume();
        }
        return -1;
    }
    float PressForCue(const std::string& name) {
        // Waits for a button that appears late. The answer -2 sets a button that never came apart
        // from one that made no sound.
        if (!StepUntil([&] { return world->Find(name) != nullptr; }, 10)) return -2;
        return PressForCue(world->Find(name)->GetComponent<Button>());
    }
    static std::vector<Vector3> EnemyPositions() {
        // Copies the positions, so a list taken earlier can be compared with a later one after
        // time has passed.
        std::vector<Vector3> out;
        for (Enemy_Script* e : EnemySpawn_Manager::Instance->GetEnemyClassAll_Func())
            out.push_back(e->transform()->Position());
        return out;
    }
};

}  // namespace

TEST_F(ScreensTest, TheResultScoresTheGameAsItEndedAndTheBossThatWonTaunts) {
    struct Case {
        const char* name;
        int stage, kills, hits;
        float gold;
        std::vector<std::string> lines;
    };
    // The lines are stage x 1000, whole gold, kills x 100, hits x -500 and their sum. For the
    // second case that is 7,000 + 1,234 + 1,200 - 500 = 8,934. A total may go below zero: 1,000 -
    // 1,500 = -500.
    const Case cases[] = {
        {"nothing done at stage 1, hit 3 times", 1, 0, 3, 0, {"1,000", "0", "0", "-1,500", "-500"}},
        {"gold is cut to whole coins", 7, 12, 1, 1234.9f, {"7,000", "1,234", "1,200", "-500", "8,934"}},
        {"thousands are grouped as on the HUD",
         21,
         1031,
         0,
         1234567.0f,
         {"21,000", "1,234,567", "103,100", "0", "1,358,667"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlaying();
        EXPECT_FALSE(Result().gameObject()->ActiveSelf()) << "hidden until the game ends";
        EnemySpawn_Manager& spawn = *EnemySpawn_Manager::Instance;
        // The counters are written straight into the managers before the defeat, since the result
        // reads the game as it stands when it ends.
        spawn.stageLevel = c.stage;
        spawn.monsterKillCount = c.kills;
        spawn.gainGoldTotal = c.gold;
        Player_Manager::Instance->damagedCount = c.hits;
        Game().Defeat_Func();
        EXPECT_TRUE(Result().gameObject()->ActiveSelf());
        EXPECT_EQ(ScoreTexts(), std::vector<std::string>(5, "")) << "the lines count in one by one";
        ASSERT_TRUE(WaitForResultEnd());
        EXPECT_EQ(ScoreTexts(), c.lines);
        // The bar takes two steps per stage, so stage 7 makes 14.
        EXPECT_EQ(Result().BarSteps(), c.stage * 2);
        EXPECT_EQ(Result().StampCount(), 0) << "no boss was killed";
        // The speech box stands on the marker of the first boss not beaten.
        EXPECT_TRUE(Result().textboxRTrf->gameObject()->ActiveSelf());
        EXPECT_EQ(Result().textboxRTrf->LocalPosition(), Result().bossImgArr[0]->transform()->LocalPosition());
        EXPECT_EQ(Result().textboxTxt->GetText(), GameText::Get_Func("Result_Taunt"));
        EXPECT_EQ(Result().bossImgArr[0]->GetSprite(), Result().bossSpriteArr[1]);
        EXPECT_TRUE(Result().resultBtnObjArr[0]->ActiveSelf());
        EXPECT_FALSE(Result().resultBtnObjArr[1]->ActiveSelf());
        // Ending a game that is already over must not report it again. The count is per game,
        // because StartPlaying clears the events.
        Game().Defeat_Func();
        Result().OnResult_Func();
        EXPECT_EQ(Count("gameEnd"), 1);
    }
}

namespace {

bool HasHangul(const std::string& text) {
    // Moves one byte at a time and needs two more bytes after the current one, so a text shorter
    // than three bytes, or a sequence cut off at the end, is never read past its end.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Only a lead byte of the form 1110xxxx opens a three-byte UTF-8 sequence. Continuation
        // bytes have the form 10xxxxxx and are passed over, so the byte-wise walk cannot start in
        // the middle of a character.
        if ((c & 0xF0u) != 0xE0u) continue;
        // Joins 4 + 6 + 6 payload bits. The bytes EA B0 80 give 0xA000 + 0xC00 + 0 = 0xAC00, the
        // first Hangul syllable.
        char32_t cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                      (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
        // The ranges are the syllables, the Jamo and the compatibility Jamo. All of them lie in
        // the three-byte part of UTF-8, so shorter and longer sequences need no decoding.
        if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
            return true;
    }
    return false;
}

}  // namespace

// A crossing enemy's burst, the fallen heroes' cry and the result's taunt
// speak the player's language; an English game shows no Korean text on the way.
TEST_F(ScreensTest, EveryTextOfACrossingAndADefeatIsInThePlayersLanguage) {
    struct Case {
        SystemLanguage language;
        const char* burst;
        const char* taunt;
    };
    // The burst and the taunt are spelled out here instead of being read through GameText, so a
    // lookup in the wrong language cannot agree with itself.
    const Case cases[] = {{SystemLanguage::English, "Boom!", "Heh."}, {SystemLanguage::Korean, "퍼엉-", "피식"}};
    // The user data must exist before the language can be set. With the world already loaded,
    // StartPlaying restarts the game even for the first case, so both games begin in the language
    // chosen.
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(LanguageName(c.language)));
        ::UserSystem_Manager::Instance->common.SetLanguage_Func(c.language, true, true);
        StartPlaying();
        std::vector<std::string> seen;
        // Gathers each text on the screen once. It returns false so that StepUntil runs for its
        // full time and looks again as it steps, catching texts that show only briefly.
        auto look = [&] {
            for (std::string& t : ShownTexts()) {
                if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(std::move(t));
            }
            return false;
        };
        SceneObject* enemy = EnemySpawn_Manager::Instance->SpawnMonster_Func(MonsterType::Normal);
        ASSERT_NE(enemy, nullptr);
        // The enemy is killed by hand with the flag set, so the burst text comes without waiting
        // for an enemy to walk across.
        enemy->GetComponent<Enemy_Script>()->Die_Func(true);
        StepUntil(look, 0.5);
        Game().Defeat_Func();
        StepUntil(look, 0.5);
        ASSERT_TRUE(WaitForResultEnd());
        // The wait above does not gather texts, so one more look is needed for the taunt that
        // stands at the end.
        look();
        EXPECT_NE(std::find(seen.begin(), seen.end(), c.burst), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), GameText::Get_Func("Print_HeroDown")), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), c.taunt), seen.end());
        // Checked only for English: in the Korean game Hangul is what should be seen.
        if (c.language == SystemLanguage::English) {
            for (const std::string& t : seen) EXPECT_FALSE(HasHangul(t)) << t;
        }
    }
}

// The title's cheers print beside its panel, never over the logo, the lines'
// plate or the start button (a cheer's text reaches about 190 px either side).
TEST_F(ScreensTest, TitleCheersStayClearOfTheTitlePanel) {
    Load();
    std::vector<Rect> panels;
    for (const char* name : {"Logo", "LinesBack"}) {
        SceneObject* o = world->Find(name);
        ASSERT_NE(o, nullptr) << name;
        panels.push_back(o->rectTransform()->WorldRect());
    }
    panels.push_back(Direction_Manager::Instance->startClass->btnObj->rectTransform()->WorldRect());
    std::vector<std::string> cheers;
    // The cheers are recognised by their text, because the same printer also shows the title's
    // other lines.
    for (int i = 0; i < 4; ++i) cheers.push_back(GameText::Get_Func("Cheer_" + std::to_string(i)));
    std::vector<Vector2> seen;
    StepUntil(
        [&] {
            // Runs for the whole 12 seconds and notes each new origin of a busy cheer. A cheer
            // stays up for many steps, and comparing origins keeps it from being added again at
            // each of them.
            for (const auto& dp : DamagePrintSystem_Manager::Instance->dpList) {
                if (!dp || !dp->IsBusy()) continue;
                const std::string& text = dp->damageText->GetText();
                if (std::find(cheers.begin(), cheers.end(), text) == cheers.end()) continue;
                if (std::find(seen.begin(), seen.end(), dp->Origin()) == seen.end()) seen.push_back(dp->Origin());
            }
            return false;
        },
        12);
    // With too few cheers the loop below would prove little, so a minimum is required first.
    ASSERT_GE(seen.size(), 5u);
    constexpr float kHalfWidth = 190, kHalfHeight = 40;
    for (Vector2 p : seen) {
        for (const Rect& r : panels) {
            // Two boxes are apart if they are separated along at least one axis. Against a panel
            // whose left edge is at 500, a cheer at x 300 ends at 490 and is clear whatever its
            // height.
            bool apart = p.x + kHalfWidth < r.XMin() || p.x - kHalfWidth > r.XMax() || p.y + kHalfHeight < r.YMin() ||
                         p.y - kHalfHeight > r.YMax();
            EXPECT_TRUE(apart) << "a cheer at " << p.x << "," << p.y;
        }
    }
}
TEST_F(ScreensTest, MarkersStandAlongTheBarAtTheStageLevelsOfTheBosses) {
    StartPlaying();
    const int stageMax = EnemySpawn_Manager::Instance->stageLevel_Max;
    // The last boss sits at the highest stage, so its marker must land on the right end of the
    // bar.
    Result().SetBossLevels_Func({3, 6, 9, 12, stageMax});
    engine::Rect bar = Result().stageProgressBarImg->gameObject()->rectTransform()->GetRect();
    const int levels[] = {3, 6, 9, 12, stageMax};
    for (size_t i = 0; i < 5; ++i) {
        // The marker's place is the share of the highest stage, measured from the bar's left edge.
        // With a highest stage of 15, level 3 would stand a fifth of the way along.
        EXPECT_NEAR(Result().bossImgArr[i]->transform()->LocalPosition().x, bar.x + bar.width * levels[i] / stageMax,
                    0.01f)
            << i;
    }
}

// Goes through the whole life of a game that is given up: pause, defeat, result, restart. The hit
// count, the time scale and the number of reported endings are checked along the way, because each
// could be changed twice.
TEST_F(ScreensTest, GivingUpEndsThePlayedGameOnceAsADefeatAndRestartKeepsOnlyTheUserData) {
    StartPlaying();
    Player_Manager& party = *Player_Manager::Instance;
    party.damagedCount = 2;
    // Below 1 hit point the last blow is no hit, so none may be taken back.
    party.healthPoint_Recent = 0.5f;
    PressEscape();
    ASSERT_TRUE(Options().IsOpen());
    // The open panel holds the game by the time scale, and giving up has to release it again.
    EXPECT_EQ(Time::TimeScale(), 0);
    Click("OptionsGiveUp");
    EXPECT_EQ(Game().gameState, GameState::Defeat);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Options().IsOpen());
    EXPECT_EQ(party.damagedCount, 2);
    EXPECT_EQ(party.healthPoint_Recent, 0);
    EXPECT_EQ(Count("gameEnd", "result", "defeat"), 1);

    // After the end the panel no longer opens and giving up does nothing.
    Options().Activate_Func();
    PressEscape();
    EXPECT_FALSE(Options().IsOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
    // Both the button's handler and the call that carries the give-up out are tried. Neither may
    // change the hit count or report a second end.
    Options().OnRestart_Func();
    Options().CallAni_Func("Restart");
    EXPECT_EQ(party.damagedCount, 2);
    EXPECT_EQ(Count("gameEnd"), 1);

    ASSERT_TRUE(WaitForResultEnd());
    // The id is kept instead of a reference, since the restart replaces the manager it belongs to.
    const uint64_t old = Game().InstanceId();
    Click("ResultRestart");
    loop->Step();
    EXPECT_NE(Game().InstanceId(), old);
    EXPECT_EQ(Game().gameState, GameState::Ready);
    EXPECT_FALSE(Result().gameObject()->ActiveSelf());
    EXPECT_EQ(Player_Manager::Instance->damagedCount, 0);
    // The try count and the finished tutorial belong to the user and outlast the restart, while
    // the hit count above starts again at 0.
    EXPECT_EQ(::UserSystem_Manager::Instance->common.GetTryCount_Func(), 1);
    EXPECT_TRUE(::UserSystem_Manager::Instance->common.IsTutorialDone());
}

// The counterpart to giving up below 1 hit point: here the final blow takes real points away, yet
// the player's count must still read 1.
TEST_F(ScreensTest, GivingUpWithFullHitPointsCountsNoHit) {
    StartPlaying();
    Player_Manager& party = *Player_Manager::Instance;
    party.damagedCount = 1;
    Options().Activate_Func();
    // Carries out the give-up directly, without going through the panel's button.
    Options().CallAni_Func("Restart");
    EXPECT_EQ(Game().gameState, GameState::Defeat);
    EXPECT_EQ(party.damagedCount, 1);
}

TEST_F(ScreensTest, TheSoundSwitchesAreStoredAndComeBackAfterARestart) {
    StartPlaying();
    SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get();
    // Switch 0 is the music and switch 1 the effects, in the order of toggleClassArr.
    SoundToggle_Script& music = *Options().toggleClassArr[0];
    SoundToggle_Script& effects = *Options().toggleClassArr[1];
    EXPECT_TRUE(music.IsOn());
    EXPECT_TRUE(effects.IsOn());
    Options().Activate_Func();
    music.CallBtn_Func();
    EXPECT_FALSE(music.IsOn());
    EXPECT_FALSE(sound->isBgmOn);
    EXPECT_EQ(sound->bgmSourceArr[0]->Volume(), 0);
    EXPECT_TRUE(sound->isSfxOn) << "each switch has its own setting";

    Game().Restart_Func();
    loop->Step();
    // The restart made a new sound manager, so the pointer is fetched again. The two switch
    // references above belong to the old scene and are not used from here on.
    sound = SoundSystem_Manager::Instance.Get();
    EXPECT_FALSE(Options().toggleClassArr[0]->IsOn()) << "the stored setting, not the scene's";
    EXPECT_TRUE(Options().toggleClassArr[1]->IsOn());
    EXPECT_FALSE(sound->isBgmOn);
    EXPECT_TRUE(sound->isSfxOn);
    EXPECT_EQ(sound->bgmSourceArr[0]->Volume(), 0);
    EXPECT_FALSE(::UserSystem_Manager::Instance->common.GetBgm_Func());

    // Both the other way round, through the switches' own buttons.
    Click("StartButton");
    // The panel must be open for its switches to be clicked.
    Options().Activate_Func();
    // Music goes from off to on and effects from on to off, so a setting stored under the wrong
    // switch would show after the restart.
    Click("MusicToggle");
    Click("EffectsToggle");
    Game().Restart_Func();
    loop->Step();
    EXPECT_TRUE(Options().toggleClassArr[0]->IsOn());
    EXPECT_FALSE(Options().toggleClassArr[1]->IsOn());
    EXPECT_TRUE(SoundSystem_Manager::Instance->isBgmOn);
    EXPECT_FALSE(SoundSystem_Manager::Instance->isSfxOn);
}

// The mute key works through the two switches, so the options show it, the
// setting is stored, and a toast says what happened.
TEST_F(ScreensTest, TheMuteKeyTurnsTheSwitchesOffAndBringsBackTheOnesItTurnedOff) {
    struct Case {
        const char* name;
        bool music, effects;  // before the key
    };
    const Case cases[] = {
        {"both on", true, true},
        {"music off", false, true},
        {"both off: the key turns both on", false, false},
    };
    StartPlaying();
    SoundToggle_Script& music = *Options().toggleClassArr[0];
    SoundToggle_Script& effects = *Options().toggleClassArr[1];
    SoundSystem_Manager& sound = *SoundSystem_Manager::Instance;
    // CallBtn_Func flips the switch, so it is called only when the state differs from the one
    // wanted.
    auto set = [](SoundToggle_Script& t, bool on) {
        if (t.IsOn() != on) t.CallBtn_Func();
    };
    const std::string muted = GameText::Get_Func("Sound_Muted"), on = GameText::Get_Func("Sound_On");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(music, c.music);
        set(effects, c.effects);
        // The answer is true when the key muted something. With at least one switch on, both end
        // up off; with both off, both end up on.
        const bool first = Options().MuteKey_Func();
        EXPECT_EQ(first, c.music || c.effects);
        EXPECT_EQ(music.IsOn(), !first);
        EXPECT_EQ(effects.IsOn(), !first);
        EXPECT_EQ(sound.isBgmOn, !first);
        EXPECT_EQ(sound.isSfxOn, !first);
        EXPECT_EQ(::UserSystem_Manager::Instance->common.GetSfx_Func(), !first) << "stored as the switches show";
        std::vector<std::string> toasts = ShownTexts();
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), first ? muted : on), toasts.end());
        // Pressed again, it brings back what it turned off.
        EXPECT_EQ(Options().MuteKey_Func(), !first);
        // With only the effects on at first, the first press turns just those off, and the second
        // brings them back while the music stays off.
        EXPECT_EQ(music.IsOn(), c.music);
        EXPECT_EQ(effects.IsOn(), c.effects);
        EXPECT_EQ(sound.isBgmOn, c.music);
        EXPECT_EQ(sound.isSfxOn, c.effects);
        // Without this pause a toast of this case could still be on the screen and satisfy the
        // check of the next one.
        loop->StepSeconds(4);  // the toasts fade
    }
}
TEST_F(ScreensTest, TheTutorialHoldsTheFirstGameUntilItEndsAndOpensOnlyWhileItWasNotDone) {
    Load();
    // Clicked directly, because StartPlaying would close the tutorial this test is about.
    Click("StartButton");
    EXPECT_EQ(Game().gameState, GameState::Play) << "every manager has started";
    ASSERT_TRUE(Tutorial().IsOpen());
    EXPECT_EQ(Tutorial().tutorialImgID, 0);
    EXPECT_EQ(Time::TimeScale(), 0);
    // Kept to compare exactly: with the time scale at 0, ten simulated seconds must add nothing at
    // all.
    const double gameTime = Time::GameTimePrecise();
    std::vector<Vector3> enemies = EnemyPositions();
    loop->StepSeconds(10);
    EXPECT_EQ(Time::GameTimePrecise(), gameTime) << "time stands still while it is open";
    EXPECT_EQ(EnemyPositions(), enemies);
    PressEscape();
    EXPECT_FALSE(Options().IsOpen()) << "Esc leaves the tutorial alone";

    // Pages wrap both ways.
    const int pages = Tutorial().PageCount();
    // The first page's left neighbour is the last page, so with five pages a step left from 0
    // gives 4 and a step right from there gives 0 again.
    ASSERT_GE(pages, 5);
    Click("TutorialLeft");
    EXPECT_EQ(Tutorial().tutorialImgID, pages - 1);
    Click("TutorialRight");
    EXPECT_EQ(Tutorial().tutorialImgID, 0);
    Click("TutorialRight");
    EXPECT_EQ(Tutorial().tutorialImgID, 1);
    EXPECT_EQ(Tutorial().tutorialImg->GetSprite(), Tutorial().tutorialSpriteArr[1]);
    EXPECT_EQ(Tutorial().tutorialTxt->GetText(), GameText::Get_Func(Tutorial().tutorialTextArr[1]));

    Click("TutorialEnd");
    EXPECT_FALSE(Tutorial().IsOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(::UserSystem_Manager::Instance->common.IsTutorialDone());
    loop->StepSeconds(1);
    EXPECT_GT(Time::GameTimePrecise(), gameTime);

    Game().Restart_Func();
    loop->Step();
    Click("StartButton");
    EXPECT_FALSE(Tutorial().IsOpen()) << "done once, it stays closed";
    EXPECT_EQ(Time::TimeScale(), 1);
    // Starting the second game counts as the second try, and the HUD shows it.
    EXPECT_EQ(UserInterface_Manager::Instance->TryCountText()->GetText(), "2");
}

// Both the tutorial and the options panel hold the game by the same time scale. Closing one must
// leave it at 0 while the other is open, whichever of them closes first, and it returns to 1 only
// when both are closed.
TEST_F(ScreensTest, OptionsAndTheTutorialNeverLetTheGameRunUnderTheOther) {
    Load();
    Click("StartButton");
    ASSERT_TRUE(Tutorial().IsOpen());
    // The options panel opened (from code: the tutorial covers its button) and
    // closed while the first tutorial shows.
    Options().Activate_Func();
    ASSERT_TRUE(Options().IsOpen());
    Options().OnResume_Func();
    EXPECT_FALSE(Options().IsOpen());
    EXPECT_EQ(Time::TimeScale(), 0) << "the tutorial still holds the game";
    // The tutorial asked to start again from the options starts on its first page.
    Click("TutorialRight");
    // Two pages on, so that the return to page 0 below comes from starting over and not from never
    // having left it.
    Click("TutorialRight");
    Options().Activate_Func();
    Options().CallAni_Func("Tutorial");
    EXPECT_EQ(Tutorial().tutorialImgID, 0);
    EXPECT_EQ(Tutorial().tutorialImg->GetSprite(), Tutorial().tutorialSpriteArr[0]);
    Click("TutorialEnd");
    EXPECT_TRUE(::UserSystem_Manager::Instance->common.IsTutorialDone());
    EXPECT_TRUE(Options().IsOpen());
    EXPECT_EQ(Time::TimeScale(), 0) << "the options panel still holds the game";
    Click("OptionsResume");
    EXPECT_EQ(Time::TimeScale(), 1);

    // Later the tutorial only shows and hides over the paused game.
    PressEscape();
    ASSERT_TRUE(Options().IsOpen());
    Click("OptionsTutorial");
    ASSERT_TRUE(Tutorial().IsOpen());
    PressEscape();
    EXPECT_TRUE(Options().IsOpen()) << "Esc waits for the tutorial to close";
    Click("TutorialEnd");
    EXPECT_EQ(Time::TimeScale(), 0);
    // With the tutorial closed, Esc reaches the options panel again, and closing the last holder
    // lets time run.
    PressEscape();
    EXPECT_FALSE(Options().IsOpen());
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The stamps and the speech box follow the number of bosses killed. The box stands on the marker
// with that index: after two kills it is marker 2, the third boss.
TEST_F(ScreensTest, StampsLandOnTheBossesClearedAndTheBossThatWonTaunts) {
    struct Case {
        const char* name;
        int kills;
        bool victory;
    };
    const Case cases[] = {
        {"a defeat before any boss", 0, false},
        {"a defeat after the first boss", 1, false},
        {"a defeat after the second boss, at its level", 2, false},
        {"a victory stamps all five", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlaying();
        const std::vector<int> levels = BossSpawn_Manager::Instance->GetBossLevels_Func();
        ASSERT_EQ(Result().BossLevels(), levels) << "the markers follow the scene's boss levels";
        // With kills, the stage is the level of the last boss beaten. Without any, it is already
        // the third boss's level, which shows that the box goes by kills and not by the stage
        // reached.
        EnemySpawn_Manager::Instance->stageLevel = c.kills > 0 ? levels[static_cast<size_t>(c.kills - 1)] : levels[2];
        // The kills are reported one at a time as in play. The fifth one ends the game as a
        // victory by itself, so only the defeats are called below.
        for (int k = 0; k < c.kills; ++k) BossSpawn_Manager::Instance->BossKilled_Func();
        if (!c.victory) Game().Defeat_Func();
        ASSERT_EQ(Game().gameState, c.victory ? GameState::Victory : GameState::Defeat);
        ASSERT_TRUE(WaitForResultEnd());
        EXPECT_EQ(Result().StampCount(), c.kills);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Result().stampArr[static_cast<size_t>(i)]->GetColor().a, i < c.kills ? 1 : 0) << i;
        EXPECT_EQ(Result().textboxRTrf->gameObject()->ActiveSelf(), !c.victory);
        if (!c.victory) {
            EXPECT_EQ(Result().textboxRTrf->LocalPosition(),
                      Result().bossImgArr[static_cast<size_t>(c.kills)]->transform()->LocalPosition());
        }
        EXPECT_EQ(Result().resultBtnObjArr[1]->ActiveSelf(), c.victory);
        EXPECT_FALSE(Options().IsOpen()) << "a boss killed as the game ends opens no panel";
    }
}

TEST_F(ScreensTest, AVictoryClearsTheFieldThenItsWindowsCloseToTheFinalPicture) {
    StartPlaying();
    // At least two enemies are needed to see that the second is still alive when the first begins
    // to die.
    ASSERT_TRUE(StepUntil([] { return EnemySpawn_Manager::Instance->GetEnemyClassAll_Func().size() >= 2; }, 60));
    std::vector<Enemy_Script*> enemies = EnemySpawn_Manager::Instance->GetEnemyClassAll_Func();
    const int killsBefore = EnemySpawn_Manager::Instance->monsterKillCount;
    Victory_Script& victory = *Game().victoryClass;
    const int stage = EnemySpawn_Manager::Instance->stageLevel;
    Game().Victory_Func();
    Game().Defeat_Func();
    EXPECT_EQ(Game().gameState, GameState::Victory) << "a defeat after the victory changes nothing";
    EXPECT_TRUE(enemies[0]->IsDying());
    EXPECT_FALSE(enemies[1]->IsDying()) << "the enemies die one after the other";
    ASSERT_TRUE(StepUntil([&] { return victory.IsCleanUpDone(); }, 10));
    for (Enemy_Script* e : enemies) EXPECT_TRUE(e->IsDying());
    // A lower bound, so further kills counted during the clean-up do not fail the test.
    EXPECT_GE(EnemySpawn_Manager::Instance->monsterKillCount, killsBefore + static_cast<int>(enemies.size()))
        << "as kills";
    ASSERT_TRUE(WaitForResultEnd());
    // Runs one full level interval past the end, the time in which a running game would have gone
    // up a stage.
    loop->StepSeconds(EnemySpawn_Manager::Instance->GetLevelUpInterval_Func());
    EXPECT_EQ(EnemySpawn_Manager::Instance->stageLevel, stage) << "no level after the end";
    EXPECT_TRUE(Result().resultBtnObjArr[1]->ActiveSelf());
    EXPECT_FALSE(Result().resultBtnObjArr[0]->ActiveSelf());

    Click("VictoryNext");
    EXPECT_TRUE(victory.victoryGroupObj->ActiveSelf());
    EXPECT_FALSE(Result().resultBtnObjArr[1]->ActiveSelf()) << "the offer is taken";
    // The first window closed before the next comes: the cascade is not over.
    ASSERT_EQ(victory.btnClassList.size(), 1u);
    victory.btnClassList[0]->CallBtn_Func();
    loop->StepSeconds(0.15);
    EXPECT_FALSE(victory.victroyFinalObj->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return victory.WindowsMade() == Victory_Script::kWindowCount; }, 10));
    // Asks for the windows again when all have been made; the count must not grow.
    victory.CallBtn_Victory_Func("Victory");
    loop->StepSeconds(1);
    EXPECT_EQ(victory.WindowsMade(), Victory_Script::kWindowCount) << "one cascade per game";

    // A window clicked twice closes once.
    VictroyBtn_Script* twice = victory.btnClassList.back().Get();
    // The size is taken before the two clicks, and exactly one window may be gone after them.
    const size_t open = victory.btnClassList.size();
    twice->CallBtn_Func();
    twice->CallBtn_Func();
    loop->StepSeconds(0.2);
    EXPECT_EQ(victory.btnClassList.size(), open - 1);
    int clicks = 0;
    // The limit on clicks ends the loop even if a window refuses to close. Inside it the final
    // picture must stay hidden, since a window is still open at that point.
    while (!victory.btnClassList.empty() && clicks++ < 60) {
        EXPECT_FALSE(victory.victroyFinalObj->ActiveSelf());
        Click("VictoryNext");
        loop->StepSeconds(0.1);
    }
    EXPECT_TRUE(victory.btnClassList.empty());
    EXPECT_TRUE(victory.victroyFinalObj->ActiveSelf());
    EXPECT_EQ(world->Find("VictoryNext"), nullptr) << "no click target is left";

    Click("ResultRestart");
    loop->Step();
    EXPECT_EQ(Game().gameState, GameState::Ready);
}

// Follows one player's way through the screens and checks each button's cue. An answer of 1 means
// the cue started at full volume, 0 that it started silently, and a negative number that the press
// found no cue or no button.
TEST_F(ScreensTest, ScreenButtonsClickWithTheButtonCue) {
    StartPlaying();
    // The options panel, its switches and the tutorial opened from it.
    for (const char* name : {"OptionsButton", "MusicToggle", "MusicToggle", "OptionsTutorial", "TutorialRight",
                             "TutorialLeft", "TutorialEnd", "OptionsResume"}) {
        EXPECT_EQ(PressForCue(name), 1) << name;
        loop->StepFrames(2);
    }
    // The effects switch clicks as it leaves the effects: silent when off.
    EXPECT_EQ(PressForCue("OptionsButton"), 1);
    // The answer 0, not -1: the cue does start, but on a player whose volume the switch has
    // already set to 0.
    EXPECT_EQ(PressForCue("EffectsToggle"), 0) << "switched off";
    EXPECT_EQ(PressForCue("EffectsToggle"), 1) << "switched on again";

    // Giving up, then the result's restart.
    EXPECT_EQ(PressForCue("OptionsGiveUp"), 1);
    ASSERT_TRUE(WaitForResultEnd());
    EXPECT_EQ(PressForCue("ResultRestart"), 1) << "after a defeat";

    // A victory: its offer, its windows and its own restart.
    StartPlaying();
    Victory_Script& victory = *Game().victoryClass;
    Game().Victory_Func();
    ASSERT_TRUE(WaitForResultEnd());
    EXPECT_EQ(PressForCue("VictoryNext"), 1);
    ASSERT_TRUE(StepUntil([&] { return !victory.btnClassList.empty(); }, 5));
    EXPECT_EQ(PressForCue(victory.btnClassList[0]->gameObject()->GetComponent<Button>()), 1) << "a window";
    // The windows appear over time, so all of them must be made before the loop closes them; an
    // empty list earlier would not mean the end.
    ASSERT_TRUE(StepUntil([&] { return victory.WindowsMade() == Victory_Script::kWindowCount; }, 10));
    while (!victory.btnClassList.empty()) {
        victory.btnClassList.back()->CallBtn_Func();
        loop->StepSeconds(0.2);
    }
    ASSERT_TRUE(victory.victroyFinalObj->ActiveSelf());
    Button* restart = nullptr;
    // Looked up among the final picture's own children, so that a button of the same name
    // elsewhere in the scene is not taken for it.
    for (Transform* child : victory.victroyFinalObj->transform()->Children()) {
        if (child->gameObject()->name == "ResultRestart") restart = child->gameObject()->GetComponent<Button>();
    }
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(PressForCue(restart), 1) << "after a victory";
}
