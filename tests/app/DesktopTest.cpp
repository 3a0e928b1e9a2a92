// What a window run does for the player whatever the scene: pause on focus
// loss, keys, the remembered window, no display, and where headless runs keep
// their data.
#include <gtest/gtest.h>

#include <SDL.h>

#include "GameProcess.h"
#include "Screenshot.h"
#include "app/runner/DesktopControls.h"
#include "framework/save/Application_C.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Time.h"
#include "platform/tween/Tweens.h"
#include "BrindleSourceDir.h"

using namespace apptest;
using namespace engine;
using Brindle::FrameWork::Application_C;

namespace {

// Keeps its trailing slash because file names are appended to it as plain text.
const std::string kFixtures = BRINDLE_SOURCE_DIR "/tests/app/fixtures/";

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// Drives the controls with made-up SDL events and no window, and reads the pause from its effects:
// the time scale, the master mute, the events heard and how far a tweened object has moved.
struct PausingWorld : ::testing::Test {
    World world;
    FrameLoop loop{world, true};
    SceneObject* mover = world.CreateObject("mover");
    brindle_app::DesktopControls controls{nullptr};
    std::vector<Application_C::EventType> heard;
    // The listener writes to `heard` through `this`, so `heard` is declared before it and TearDown
    // must remove it before the fixture is gone.
    size_t token = Application_C::AddListener([this](Application_C::EventType t) { heard.push_back(t); });

    void SetUp() override {
        // The mute belongs to the one shared audio system, so it is cleared before and after each
        // test to keep one from leaking into the next.
        AudioSystem::Get().SetMasterMute(false);
        // Linear, 600 units in one second, so X is 600 times the game seconds passed and a
        // distance can be read as time.
        Tweens::LocalMoveTo(mover->transform(), {600, 0, 0}, 1.0f).SetEase(Ease::Linear);
    }
    void TearDown() override {
        Application_C::RemoveListener(token);
        AudioSystem::Get().SetMasterMute(false);
    }
    float X() const { return mover->transform()->LocalPosition().x; }
};

TEST_F(PausingWorld, FocusLossHoldsTheGameAndFocusBringsItBackAsItWas) {
    // A scale other than 1 shows that resuming restores the earlier value and doesn't simply set
    // normal speed.
    Time::SetTimeScale(0.5f);  // the game's own slow motion
    loop.StepFrames(30);
    float before = X();
    EXPECT_GT(before, 0);

    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(controls.Paused());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(AudioSystem::Get().MasterMuted());
    loop.StepFrames(60);
    // Compared exactly: at scale 0 the tween must not advance at all, even over 60 frames.
    EXPECT_EQ(X(), before) << "the tween moved while paused";

    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(controls.Paused());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_FALSE(AudioSystem::Get().MasterMuted());
    loop.StepFrames(30);
    // 30 frames are half a second, or 0.25 game seconds at scale 0.5, so 150 units. Both moving
    // stretches together reach about 300 of the 600, so the tween is still running when measured.
    EXPECT_NEAR(X() - before, 600.0f * 0.25f, 1.0f) << "half a second at half speed";
    EXPECT_EQ(heard, (std::vector{Application_C::EventType::Pause, Application_C::EventType::Resume}));
    // The time scale is global and TearDown doesn't reset it, so the slow motion is undone here.
    Time::SetTimeScale(1);
}

TEST_F(PausingWorld, AMinimizedWindowResumesOnlyOnceItHasFocusAgain) {
    // Minimizing and losing focus are two reasons to pause that arrive one after the other.
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(controls.Paused());
    // A focus event that arrives while the window is still minimized keeps it paused.
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(controls.Paused());
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));  // no window here: no focus to ask about
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(controls.Paused());
    // The second reason must not save the already paused scale of 0 as the one to bring back.
    EXPECT_EQ(Time::TimeScale(), 1);
    // Overlapping reasons make one pause, so listeners hear a single Pause event.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), Application_C::EventType::Pause), 1);
}

TEST_F(PausingWorld, MuteKeyTogglesAndSurvivesAPause) {
    controls.OnEvent(Key(SDLK_m));
    EXPECT_TRUE(AudioSystem::Get().MasterMuted());
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The key flips the player's own choice while the pause keeps the sound off. The choice goes
    // from muted to unmuted, yet the master mute still reads true until focus returns.
    controls.OnEvent(Key(SDLK_m));  // while paused: unmuted once the game resumes
    EXPECT_TRUE(AudioSystem::Get().MasterMuted());
    controls.OnEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(AudioSystem::Get().MasterMuted());
    controls.OnEvent(Key(SDLK_m, KMOD_LCTRL));  // Ctrl+M is not the mute key
    EXPECT_FALSE(AudioSystem::Get().MasterMuted());
}

TEST(DesktopRun, TheWindowOpensAtTheSizeItHadLastTime) {
    auto data = TempPath("window-data");
    auto shot = TempPath("window-shot.png");
    // This run only leaves its 900x500 size in the data folder; the next one gives no size and has
    // to find it there.
    RunResult first =
        RunGame({kFixtures + "Tiny.json", "--size", "900x500", "--until-seconds", "0.2", "--data-dir", data.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    RunResult second = RunGame({kFixtures + "Tiny.json", "--until-seconds", "0.3", "--data-dir", data.string(),
                                "--screenshot", "0.1:" + shot.string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(Screenshot(shot).Width(), 900);
    // A size given on the command line wins over the remembered one.
    RunResult third = RunGame({kFixtures + "Tiny.json", "--size", "640x360", "--until-seconds", "0.3", "--data-dir",
                               data.string(), "--screenshot", "0.1:" + shot.string()});
    ASSERT_EQ(third.exitCode, 0) << third.err;
    // Asking for 640 gives 800. A width of 900 would mean the remembered size had won, so the
    // minimum also shows that the command line was used.
    EXPECT_EQ(Screenshot(shot).Width(), 800) << "the window has a minimum size";
    std::filesystem::remove_all(data);
    std::filesystem::remove(shot);
}

TEST(DesktopRun, AWindowRunWithoutADisplayStopsAtOnceAndSaysToRunHeadless) {
    RunResult r = RunGame({kFixtures + "Tiny.json"}, 20, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    // One newline in the whole error output means the player gets a single line and no further
    // messages around it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Counts direct entries whose names start with the prefix; `rfind` with position 0 can match only
// at the start, and each match adds 1.
size_t RunFolders(const std::filesystem::path& tmp) {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(tmp))
        n += e.path().filename().string().rfind("brindle-run-", 0) == 0;
    return n;
}

TEST(DesktopRun, AHeadlessRunWithoutADataFolderLeavesThePlayersDataAlone) {
    auto home = TempPath("player-home"), tmp = TempPath("tmp");
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(tmp);
    // The player's data folder and the temporary folder both point at new, empty places, so
    // whatever the run writes or leaves in either one shows up.
    std::vector<std::string> env{"XDG_DATA_HOME=" + home.string(), "TMPDIR=" + tmp.string()};
    RunResult r = RunGame({"scenes/FrameworkSmoke", "--headless", "--until-seconds", "0.5"}, 30, env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "the run wrote into the player's data folder";
    EXPECT_EQ(RunFolders(tmp), 0u) << "the temporary data folder was left behind";
    EXPECT_NE(r.err.find("temporary folder"), std::string::npos) << r.err;

    // Shares the temporary folder with the run before, which left no run folder there, so the one
    // counted next is this run's.
    RunResult kept = RunGame({"scenes/FrameworkSmoke", "--headless", "--until-seconds", "0.5", "--keep-data"}, 30, env);
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    // Fatal on a mismatch, since with nothing in the folder the loop below would check nothing and
    // pass.
    ASSERT_EQ(RunFolders(tmp), 1u);
    for (const auto& e : std::filesystem::directory_iterator(tmp)) {
        EXPECT_TRUE(std::filesystem::exists(e.path() / "brindle.log"));
        EXPECT_TRUE(std::filesystem::exists(e.path() / "settings.db")) << "the smoke scene saves its record";
    }
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(tmp);
}

}  // namespace
