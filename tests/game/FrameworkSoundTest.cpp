/*
 * Drives the framework sound system in a headless game world and checks its players frame by
 * frame. SoundRun starts the game services, then adds the sound system and runs its three start-up
 * layers. Music alternates between two players whose volumes cross-fade with game time, while
 * effects go round a ring of ten. The later tests cover the on/off switches kept in the user
 * record, both across two runs on one store and with no user system present.
 */
#include <gtest/gtest.h>

#include "framework/sound/SoundSystem_Manager.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameServicesFixture.h"

namespace {

using Brindle::FrameWork::SoundSystem_Bgm_Script;
using Brindle::FrameWork::SoundSystem_Manager;
using game_test::GameRun;

struct FrameworkSoundTest : game_test::GameServicesTest {
    // A fixture member, so it exists before SetUp and lasts until after TearDown.
    game_test::FixtureAssets assets{"services"};
    void TearDown() override {
        // The time scale is global; a test that fails while it is 0 would otherwise freeze the
        // tests after it.
        engine::Time::SetTimeScale(1);
        GameServicesTest::TearDown();
    }
};

// The game's data, save and user systems with the framework sound system.
struct SoundRun : GameRun {
    SoundSystem_Manager* sound = nullptr;
    explicit SoundRun(bool withUser = true) {
        // Switches the user system's object off before the sound system exists, so that its
        // start-up runs without an active one.
        if (!withUser) user->gameObject()->SetActive(false);
        sound = world.CreateObject("Sound")->AddComponent<SoundSystem_Manager>();
        for (int layer = 0; layer < 3; ++layer) sound->Init_Func(layer);
    }
    engine::AudioSource* Bgm(int i) { return sound->bgmClassArr.at(i)->audioSource.Get(); }
    engine::AudioSource* Sfx(int i) { return sound->sfxClassArr.at(i)->audioSource.Get(); }
    // Adds up the effects playing on all players, so a test can count them without knowing which
    // player took which.
    int OneShots() {
        int n = 0;
        for (auto& p : sound->sfxClassArr) n += p->audioSource->OneShotsPlaying();
        return n;
    }
};

TEST_F(FrameworkSoundTest, LayerZeroMakesTwoMusicAndTenEffectPlayersAndTheSecondMusicPlayerIsCurrent) {
    SoundRun run;
    ASSERT_EQ(SoundSystem_Manager::Instance.Get(), run.sound);
    ASSERT_EQ(run.sound->bgmClassArr.size(), 2u);
    ASSERT_EQ(run.sound->sfxClassArr.size(), 10u);
    EXPECT_EQ(run.sound->bgmClassArr[0]->gameObject()->name, "Bgm_0");
    EXPECT_EQ(run.sound->sfxClassArr[9]->gameObject()->name, "Sfx_9");
    // Starting on the last player means that the first piece of music goes to player 0.
    EXPECT_EQ(run.sound->currentBgmClass, run.sound->bgmClassArr[1]);
    EXPECT_EQ(run.sound->bgmDataDic.size(), 2u);
    EXPECT_EQ(run.sound->sfxDataDic.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(run.Bgm(i)->IsPlaying());

    // Started again (say by a second start-up), the players found under it are kept.
    SoundSystem_Manager* again = run.world.CreateObject("Sound2")->AddComponent<SoundSystem_Manager>();
    // Moves the ten effect players under the second system before its layer 0 runs; had it made
    // new ones, the size or the first pointer would differ.
    for (auto& p : run.sound->sfxClassArr) p->transform()->SetParent(again->transform());
    again->Init_Func(0);
    EXPECT_EQ(again->sfxClassArr.size(), 10u);
    EXPECT_EQ(again->sfxClassArr[0], run.sound->sfxClassArr[0]);
}

TEST_F(FrameworkSoundTest, MusicCrossFadesBetweenTheTwoPlayersOnGameTime) {
    SoundRun run;
    run.loop.Step();
    // The volume change of a single frame, 2 / 60 or about 0.033. It holds for both fading in and
    // fading out.
    const float perFrame = 2.0f / 60.0f;  // bgmFadeSpeed 2 in the records

    run.sound->PlayBgm_Func(0, true);
    engine::AudioSource* first = run.Bgm(0);
    engine::AudioSource* second = run.Bgm(1);
    EXPECT_EQ(run.sound->currentBgmClass, run.sound->bgmClassArr[0]);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->Loop());
    EXPECT_EQ(first->Clip()->Name(), "sounds/hum");
    EXPECT_NEAR(first->Volume(), perFrame, 1e-4);  // the first step runs at once
    // Counts from 2 because PlayBgm_Func already made the first step: after the pass with f = 10
    // the volume is 10 * 0.033, about 0.33.
    for (int f = 2; f <= 10; ++f) {
        run.loop.Step();
        EXPECT_NEAR(first->Volume(), f * perFrame, 1e-4) << f;
    }
    // Ten steps are done and 0.8 needs 24, so 30 more frames run well past the target and would
    // show an overshoot.
    run.loop.StepFrames(30);
    EXPECT_FLOAT_EQ(first->Volume(), 0.8f);  // stops exactly at the record's volume
    EXPECT_FALSE(run.sound->bgmClassArr[0]->IsFading());

    run.sound->PlayBgm_Func(1, false);
    EXPECT_EQ(run.sound->currentBgmClass, run.sound->bgmClassArr[1]);
    EXPECT_FALSE(second->Loop());
    // Checks before stepping, since the first step was again made inside PlayBgm_Func. At f = 12
    // the old piece is at 0.8 - 0.4 = 0.4 and the new one at 0.4, still short of its 0.5.
    for (int f = 1; f <= 12; ++f) {
        EXPECT_NEAR(first->Volume(), 0.8f - f * perFrame, 1e-4) << f;
        EXPECT_NEAR(second->Volume(), std::min(0.5f, f * perFrame), 1e-4) << f;
        run.loop.Step();
    }
    // Held at time scale 0.
    engine::Time::SetTimeScale(0);
    // Both fades are still under way here, with the first player at about 0.37, so a fade that
    // ignored the time scale would show.
    const float held = first->Volume();
    run.loop.StepFrames(5);
    EXPECT_FLOAT_EQ(first->Volume(), held);
    engine::Time::SetTimeScale(1);
    // The first player needs 11 more steps to reach 0 and the second 2 more to reach 0.5, so 30
    // frames finish both.
    run.loop.StepFrames(30);
    EXPECT_FLOAT_EQ(first->Volume(), 0);
    EXPECT_TRUE(first->IsPlaying());  // faded out, still running silently
    EXPECT_FLOAT_EQ(second->Volume(), 0.5f);

    // The ring alternates: the first player takes the next piece.
    run.sound->PlayBgm_Func(0, true);
    EXPECT_EQ(run.sound->currentBgmClass, run.sound->bgmClassArr[0]);
    // Called while both players are still audible: the new piece has had one step and the old one
    // is not yet faded out. Both must end at 0.
    run.sound->OffCurrentBgm_Func();
    EXPECT_FALSE(run.sound->currentBgmClass);
    run.loop.StepFrames(30);
    EXPECT_FLOAT_EQ(first->Volume(), 0);
    EXPECT_FLOAT_EQ(second->Volume(), 0);
}

TEST_F(FrameworkSoundTest, EffectsPlayOnceOnTheNextPlayerOfTheRingAtTheRecordsVolume) {
    SoundRun run;
    // The ring moves on before it plays, so the first effect lands on player 1 and player 0 is
    // used last.
    run.sound->PlaySfx_Func(Brindle::FrameWork::SfxType::UI_Normal);
    EXPECT_EQ(run.Sfx(1)->OneShotsPlaying(), 1);
    EXPECT_FLOAT_EQ(run.Sfx(1)->Volume(), 0.6f);
    run.sound->PlaySfx_Func(7);
    EXPECT_EQ(run.Sfx(2)->OneShotsPlaying(), 1);
    EXPECT_FLOAT_EQ(run.Sfx(2)->Volume(), 1.0f);
    // Ten more calls go once round the ring. No frame is stepped, so nothing finishes and the
    // total is 2 + 10 = 12.
    for (int i = 0; i < 10; ++i) run.sound->PlaySfx_Func(7);
    EXPECT_EQ(run.OneShots(), 12);

    // Unknown keys play nothing and are named once; key 0 is no sound at all.
    engine::Log::SetQuiet(true);
    // The capture still receives lines while the log is quiet, as the counts below rely on.
    engine::LogCapture log;
    run.sound->PlaySfx_Func(12345);
    run.sound->PlaySfx_Func(12345);
    run.sound->PlaySfx_Func(0);
    run.sound->PlayBgm_Func(99, true);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(run.OneShots(), 12);
    EXPECT_EQ(log.Count("no effect record for the key 12345 (PlaySfx_Func)"), 1);
    EXPECT_EQ(log.Count("no music record for the key 99 (PlayBgm_Func)"), 1);
    EXPECT_EQ(run.sound->currentBgmClass, run.sound->bgmClassArr[1]);  // nothing changed
}

TEST_F(FrameworkSoundTest, StoredSwitchesSilenceTheirChannelAndOutliveTheRun) {
    {
        SoundRun run;
        run.sound->PlayBgm_Func(0, true);
        // 40 frames are enough for the 24 steps up to 0.8, which puts the heard volume above 0.7
        // before the switch is tried.
        run.loop.StepFrames(40);
        ASSERT_GT(run.Bgm(0)->HeardVolume(), 0.7f);

        run.user->common.SetBgm_Func(false, true, true, true);  // the notice mutes the music players
        EXPECT_TRUE(run.Bgm(0)->Mute());
        EXPECT_EQ(run.Bgm(0)->HeardVolume(), 0);
        // Muting does not stop the music; it runs on unheard.
        EXPECT_TRUE(run.Bgm(0)->IsPlaying());

        run.user->common.SetSfx_Func(false, true, true, true);
        run.sound->PlaySfx_Func(7);
        EXPECT_EQ(run.OneShots(), 0);

        // SetSound_Func leaves a channel the player switched off alone.
        run.sound->SetSound_Func(true);
        EXPECT_TRUE(run.Bgm(0)->Mute());
        run.loop.Step();
    }
    // A fresh world on the same store: the switches must come from the saved record, and the mute
    // must be set by start-up alone.
    SoundRun again;
    EXPECT_FALSE(again.user->common.GetBgm_Func());
    EXPECT_FALSE(again.user->common.GetSfx_Func());
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(again.Bgm(i)->Mute());
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(again.Sfx(i)->Mute());

    again.user->common.SetBgm_Func(true, true, true, true);
    EXPECT_FALSE(again.Bgm(0)->Mute());
    // The third argument is false here, unlike in the calls above. The effect plays all the same,
    // and the players' mute is checked only after the sound system's own SetSfx_Func.
    again.user->common.SetSfx_Func(true, true, false, true);
    again.sound->PlaySfx_Func(7);
    EXPECT_EQ(again.OneShots(), 1);
    again.sound->SetSfx_Func(true);
    EXPECT_FALSE(again.Sfx(0)->Mute());
}

TEST_F(FrameworkSoundTest, WithoutAUserSystemBothChannelsAreOn) {
    SoundRun run(false);
    ::UserSystem_Manager::Instance.Reset();
    // The game's class and its framework base each keep an Instance, so both are reset to leave no
    // user system to find.
    Brindle::FrameWork::UserSystem_Manager::Instance.Reset();
    // Layer 2 runs again, now with both instances empty, and must leave the channels on.
    run.sound->Init_Func(2);
    EXPECT_FALSE(run.Bgm(0)->Mute());
    run.sound->PlaySfx_Func(7);
    EXPECT_EQ(run.OneShots(), 1);
}

}  // namespace
