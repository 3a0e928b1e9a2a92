/*
 * Tests AudioSource, the component that plays one main clip plus any number of overlapping
 * one-shots up to a shared limit. The Player fixture replaces the audio clock with a plain number,
 * so a test moves time by adding to now, and position, looping and end of play must all follow
 * from that number and the clip's length. What the source reports is checked first, and the SDL
 * mixer's own channels are checked only where a mixer exists. AudioSystem is one object for the
 * whole process, so the clock, the dummy driver setting and the device are put back after use.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "tests/platform/audio/AudioTestUtil.h"

namespace engine {
namespace {

// A mono sine at half level. A step of 0.06 radians a sample at 44100 Hz is about 421 Hz.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
    std::vector<float> s(std::size_t(seconds * 44100));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = float(0.5 * std::sin(double(i) * 0.06));
    return AudioClip::FromSamples(name, 44100, 1, s);
}

// A world and a hand-driven audio clock; clips reach the mixer even on the
// dummy driver the tests run on.
class Player : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock reads a member of this fixture, so TearDown has to detach it before the
        // fixture is gone.
        AudioSystem::Get().SetClock([this] { return now; });
        AudioSystem::Get().SetPlaysOnDummyDriver(true);
        music = Tone("music", 2.0);
        blip = Tone("blip", 0.25);
    }
    void TearDown() override {
        AudioSystem::Get().SetClock(nullptr);
        AudioSystem::Get().SetPlaysOnDummyDriver(false);
    }

    AudioSource* NewSource(const std::string& name = "Player") {
        auto* source = world.CreateObject(name)->AddComponent<AudioSource>();
        // Sources play on awake by default; switched off, a test decides itself when sound starts.
        source->SetPlayOnAwake(false);
        return source;
    }
    // Mix_Volume with -1 reads a channel's volume without changing it.
    int MixerVolume(int channel) const { return AudioSystem::Get().HasMixer() ? Mix_Volume(channel, -1) : -1; }

    // In seconds. It does not start at 0, so a position measured from the clock's zero and not
    // from Play would show.
    double now = 100;
    World world;
    std::shared_ptr<AudioClip> music, blip;
};

TEST_F(Player, PlaysItsClipToTheEndOrRound) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        auto* p = NewSource();
        p->SetClip(music);
        p->SetLoop(loop);
        EXPECT_FALSE(p->IsPlaying());
        p->Play();
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_DOUBLE_EQ(p->Time(), 0);
        now += 1.5;
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_NEAR(p->Time(), 1.5, 1e-9);
        now += 1.0;  // 2.5 s into a 2 s clip
        EXPECT_EQ(p->IsPlaying(), loop);
        // A loop wraps, 2.5 - 2 = 0.5 s into its second pass; a clip that has ended reads 0.
        EXPECT_NEAR(p->Time(), loop ? 0.5 : 0.0, 1e-9);
        EXPECT_EQ(p->Playing().size(), loop ? 1u : 0u);
    }
}

TEST_F(Player, PlayRestartsAndStopEnds) {
    auto* p = NewSource();
    p->SetClip(music);
    p->Play();
    now += 1.2;
    p->Play();
    EXPECT_DOUBLE_EQ(p->Time(), 0);
    ASSERT_EQ(p->Playing().size(), 1u);
    // Now 3.1 s after the first Play but 1.9 s after the second: still playing a 2 s clip shows
    // that the restart moved the end as well.
    now += 1.9;
    EXPECT_TRUE(p->IsPlaying());
    p->Stop();
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_DOUBLE_EQ(p->Time(), 0);
    EXPECT_TRUE(p->Playing().empty());
}

TEST_F(Player, AnotherClipCutsTheOldOne) {
    auto* p = NewSource();
    p->SetClip(music);
    p->Play();
    // Changing the clip stops the old one at once and does not start the new one.
    p->SetClip(blip);
    EXPECT_FALSE(p->IsPlaying());
    p->Play();
    ASSERT_EQ(p->Playing().size(), 1u);
    EXPECT_EQ(p->Playing()[0].clip, blip);
}

struct VolumeCase {
    float set;
    bool mute;
    float volume;  // what Volume() reads
    float heard;   // what the mixer gets
};

TEST_F(Player, VolumeIsCappedToZeroToOneAndMuteSilences) {
    // NaN reads as 0 like a negative volume. Muting leaves Volume() at 0.8 and silences only what
    // is heard.
    const VolumeCase cases[] = {
        {0.5f, false, 0.5f, 0.5f},  {2.0f, false, 1.0f, 1.0f}, {1.0f, false, 1.0f, 1.0f},
        {-0.5f, false, 0.0f, 0.0f}, {NAN, false, 0.0f, 0.0f},  {0.8f, true, 0.8f, 0.0f},
    };
    auto* p = NewSource();
    p->SetClip(music);
    p->SetLoop(true);
    p->Play();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.set << (c.mute ? " muted" : ""));
        p->SetVolume(c.set);
        p->SetMute(c.mute);
        EXPECT_FLOAT_EQ(p->Volume(), c.volume);
        EXPECT_FLOAT_EQ(p->HeardVolume(), c.heard);
        // Volume 0 and mute do not stop the clip; it runs on unheard.
        EXPECT_TRUE(p->IsPlaying());
        ASSERT_EQ(p->Playing().size(), 1u);
        EXPECT_FLOAT_EQ(p->Playing()[0].volume, c.heard);
        if (AudioSystem::Get().HasMixer()) {
            // The mixer takes whole steps from 0 to 128, so 0.5 becomes 64.
            EXPECT_EQ(MixerVolume(p->Channel()), int(std::lround(c.heard * MIX_MAX_VOLUME)));
        }
    }
}

TEST_F(Player, OneShotsPlayOnTopWithoutCutting) {
    auto* p = NewSource();
    p->SetClip(music);
    p->SetVolume(0.8f);
    p->Play();
    now += 0.5;
    p->PlayOneShot(blip, 0.5f);
    p->PlayOneShot(blip, 2.0f);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->Time(), 0.5, 1e-9);
    // The main clip comes first, then the one-shots in the order they were started.
    auto sounds = p->Playing();
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_FALSE(sounds[0].oneShot);
    EXPECT_EQ(sounds[1].clip, blip);
    // A one-shot's own volume is multiplied by the source's: 0.8 × 0.5.
    EXPECT_FLOAT_EQ(sounds[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(sounds[2].volume, 1.0f);  // 0.8 × 2, capped
    EXPECT_NE(p->Channel(), -1);
    if (AudioSystem::Get().HasMixer()) {
        // Each sound has a channel of its own.
        EXPECT_EQ(MixerVolume(p->Channel()), int(std::lround(0.8 * MIX_MAX_VOLUME)));
    }

    p->SetMute(true);
    // Muting reaches sounds that are already playing, one-shots included.
    for (const auto& s : p->Playing()) EXPECT_FLOAT_EQ(s.volume, 0.0f);
    p->SetMute(false);

    now += 0.3;  // the one-shots (0.25 s) are over, the clip goes on
    EXPECT_EQ(p->OneShotsPlaying(), 0);
    EXPECT_TRUE(p->IsPlaying());

    p->PlayOneShot(blip);
    // Stop ends the one-shots along with the clip.
    p->Stop();
    EXPECT_EQ(p->OneShotsPlaying(), 0);
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(Player, OneShotsAloneDoNotCountAsPlaying) {
    auto* p = NewSource();
    p->PlayOneShot(blip);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->OneShotsPlaying(), 1);
    LogCapture log;
    // A null clip is logged and ignored, and the one-shot already playing goes on.
    p->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot without a clip"));
    EXPECT_EQ(p->OneShotsPlaying(), 1);
}

TEST_F(Player, TooManyOneShotsCutTheOldest) {
    auto* a = NewSource("A");
    auto* b = NewSource("B");
    // The starts are 1 ms apart, which gives the one-shots a clear order of age.
    for (int i = 0; i < AudioSystem::kMaxOneShots; ++i) {
        now += 0.001;
        a->PlayOneShot(blip);
    }
    EXPECT_EQ(a->OneShotsPlaying(), AudioSystem::kMaxOneShots);
    now += 0.001;
    b->PlayOneShot(blip);
    // The limit is shared by all sources: the new one-shot on B costs A its oldest.
    EXPECT_EQ(a->OneShotsPlaying(), AudioSystem::kMaxOneShots - 1);
    EXPECT_EQ(b->OneShotsPlaying(), 1);
    // The stolen one was the first: the survivors end in order.
    now += 0.2195;  // past the second one's end, before the third's
    EXPECT_EQ(a->OneShotsPlaying(), AudioSystem::kMaxOneShots - 2);
}

TEST_F(Player, TurningLoopOffWhilePlayingEndsAtTheEndOfThePass) {
    auto* p = NewSource();
    p->SetClip(music);
    p->SetLoop(true);
    p->Play();
    now += 3.5;  // second pass, 1.5 s in
    // The end must be counted from the current pass, which began at 2 s: the clip plays at 3.9 s
    // and is over at 4.1 s.
    p->SetLoop(false);
    EXPECT_NEAR(p->Time(), 1.5, 1e-9);
    now += 0.4;
    EXPECT_TRUE(p->IsPlaying());
    now += 0.2;
    EXPECT_FALSE(p->IsPlaying());

    p->Play();
    now += 1.0;
    // Switched on 1 s into the clip, looping keeps the position: 3 s after Play is 1 s into the
    // second pass.
    p->SetLoop(true);
    now += 2.0;
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->Time(), 1.0, 1e-9);

    // Looping switched on right after Play, as a fading music player does.
    p->SetLoop(false);
    p->Play();
    p->SetLoop(true);
    // Two whole passes of 2 s and 0.5 s of the third.
    now += 4.5;
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->Time(), 0.5, 1e-9);
    if (AudioSystem::Get().HasMixer()) {
        // Asks the mixer itself, which does not follow the test's clock, whether the channel still
        // has a sound.
        EXPECT_NE(Mix_Playing(p->Channel()), 0);
    }
}

TEST_F(Player, EachPlayerHasItsOwnChannelUntilDestroyed) {
    auto& audio = AudioSystem::Get();
    // The system outlives the tests, so channels are counted from whatever is in use now.
    int before = audio.ChannelsInUse();
    auto* a = NewSource("A");
    auto* b = NewSource("B");
    EXPECT_NE(a->Channel(), -1);
    EXPECT_NE(a->Channel(), b->Channel());
    EXPECT_EQ(audio.ChannelsInUse(), before + 2);
    int freed = a->Channel();
    world.Destroy(a->gameObject());
    // Destroy takes effect at the end of the frame; only then is the channel given back for the
    // next source to take.
    world.RunEndOfFrame();
    EXPECT_EQ(audio.ChannelsInUse(), before + 1);
    auto* c = NewSource("C");
    EXPECT_EQ(c->Channel(), freed);
}

TEST_F(Player, InactivePlayersDoNotPlayAndDeactivationStops) {
    auto* p = NewSource();
    p->SetClip(music);
    p->SetLoop(true);
    p->Play();
    p->PlayOneShot(blip);
    // Deactivating ends even a looping clip and the one-shots, not just the next Play.
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->OneShotsPlaying(), 0);
    LogCapture log;
    p->Play();
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(log.Contains("Play ignored"));
    p->gameObject()->SetActive(true);
    // The object is active again here, so it is the disabled component alone that keeps Play from
    // starting.
    p->SetEnabled(false);
    p->Play();
    EXPECT_FALSE(p->IsPlaying());
}

TEST_F(Player, PlayOnAwakeStartsWhenEnabled) {
    auto* o = world.CreateObject("Hum");
    // Inactive from the start, so the clip and loop are set before the source wakes and starts
    // playing.
    o->SetActive(false);
    auto* p = o->AddComponent<AudioSource>();
    p->SetClip(music);
    p->SetLoop(true);
    EXPECT_FALSE(p->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
}

TEST_F(Player, ScenesNameClipsByPathAndKeepVolumeInRange) {
    test::ScratchAssets assets;
    assets.Write("sounds/beep.json",
                 R"({"kind": "effect", "wave": "square", "frequency": 660, "sustain": 0.2, "decay": 0.1})");
    assets.Write("scenes/Audio.json", R"({"objects": [{"id": 1, "name": "Bgm", "components": [
        {"type": "AudioSource", "clip": "sounds/beep", "volume": 2, "loop": true}]}]})");
    // The scene's volume of 2 goes through the same cap as SetVolume and reads 1 below.
    world.LoadSceneNow("scenes/Audio");
    auto* p = world.Find("Bgm")->GetComponent<AudioSource>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Clip(), nullptr);
    EXPECT_EQ(p->Clip()->Name(), "sounds/beep");
    EXPECT_NEAR(p->Clip()->Length(), 0.3, 1e-4);
    EXPECT_FLOAT_EQ(p->Volume(), 1.0f);
    EXPECT_TRUE(p->IsPlaying());  // plays on awake by default

    // Dumping the object writes the clip back as its path, the form a scene names it in.
    auto dumped = world.Dump(*p->gameObject());
    EXPECT_NE(dumped.dump().find("\"sounds/beep\""), std::string::npos) << dumped.dump();

    assets.Write("scenes/Bad.json", R"({"objects": [{"id": 1, "name": "Sfx", "components": [
        {"type": "AudioSource", "clip": "sounds/missing"}]}]})");
    try {
        world.LoadSceneNow("scenes/Bad");
        FAIL() << "loaded a scene with a missing clip";
    } catch (const AssetError& e) {
        // The message has to lead from the scene file through the object and the field down to the
        // missing sound.
        std::string msg = e.what();
        EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
        EXPECT_NE(msg.find("Sfx"), std::string::npos) << msg;
        EXPECT_NE(msg.find("clip"), std::string::npos) << msg;
        EXPECT_NE(msg.find("sounds/missing"), std::string::npos) << msg;
    }
    // The clip loaded from the scratch root would otherwise stay cached after its files are
    // deleted.
    AudioClip::ClearCache();
}

TEST_F(Player, InstantiateCopiesTheSettings) {
    auto* p = NewSource("Template");
    p->SetClip(blip);
    p->SetVolume(0.3f);
    p->SetLoop(true);
    auto* copy = world.Instantiate(*p);
    EXPECT_EQ(copy->Clip(), blip);
    EXPECT_FLOAT_EQ(copy->Volume(), 0.3f);
    EXPECT_TRUE(copy->Loop());
    // The copy shares the clip but must not share the channel, or the two would cut each other
    // off.
    EXPECT_NE(copy->Channel(), p->Channel());
}

// Here the frame loop drives the audio clock at 60 frames a second, with no fixture clock in
// between.
TEST(HeadlessPlayer, FollowsTheFrameLoopsRealTimeWhateverTheTimeScale) {
    World world;
    FrameLoop loop(world, true);
    auto* p = world.CreateObject("Sfx")->AddComponent<AudioSource>();
    p->SetClip(Tone("music", 2.0));
    p->Play();
    p->PlayOneShot(Tone("blip", 0.25));
    // 12 frames are 0.2 s, so the 0.25 s one-shot is still sounding.
    loop.StepFrames(12);
    EXPECT_NEAR(p->Time(), 12 / 60.0, 1e-6);
    EXPECT_EQ(p->OneShotsPlaying(), 1);
    loop.StepFrames(6);  // 0.3 s
    EXPECT_EQ(p->OneShotsPlaying(), 0);
    // A time scale of 0 halts game time but not sound: the clip goes on from 0.3 s to 1.3 s over
    // the next 60 frames.
    Time::SetTimeScale(0);
    loop.StepFrames(60);
    EXPECT_NEAR(p->Time(), 78 / 60.0, 1e-6);
    loop.StepFrames(45);  // 2.05 s
    EXPECT_FALSE(p->IsPlaying());
    // The scale is global and would carry over into later tests.
    Time::SetTimeScale(1);
}

// Closes the device and reopens it without one, then restores it.
TEST_F(Player, WithoutAnAudioDevicePlayersKeepTheirState) {
    auto& audio = AudioSystem::Get();
    // SDL reads the driver variable when audio is opened, so the device is closed before the
    // variable changes and opened again after.
    audio.Close();
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // A copy, since setenv may invalidate the string that getenv returned.
    std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        LogCapture log;
        audio.Open();
        EXPECT_TRUE(log.Contains("cannot open an audio device"));
        EXPECT_TRUE(audio.IsSilent());
        audio.Close();
        audio.Open();
        EXPECT_EQ(log.Count("cannot open an audio device"), 1);  // said once
    }
    // Made while there is no device: state and time must come from the clock alone.
    auto* p = NewSource();
    p->SetClip(music);
    p->SetVolume(0.7f);
    p->Play();
    p->PlayOneShot(blip);
    now += 1;
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->Time(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(p->HeardVolume(), 0.7f);
    audio.Close();
    // A variable that was not set is removed again and not left behind as an empty string.
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
    audio.Open();
}

}  // namespace
}  // namespace engine
