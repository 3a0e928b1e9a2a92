/*
 * Checks the loading manager and the screens around it: a plain screen, a spinner, a wipe, a tiled
 * scrolling background, and the main screen that combines the last two with animation clips. A
 * request to the manager picks a screen by kind; the screen shows its group, plays its opening and
 * calls back once open, and closing ends with the group hidden and a callback of its own. The
 * tests step a frame loop and look at the state around the expected moments. The manager instance,
 * the log settings and the time scale outlive a test, so they are put back.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "framework/loading/LoadingSystem_Manager.h"
#include "framework/loading/UI_Loading_Main_Script.h"
#include "framework/loading/UI_Loading_Trobber_Script.h"
#include "platform/assets/Sprite.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"

namespace {

using Brindle::Loading::LoadingSystem_Manager;
using LoadingType = LoadingSystem_Manager::LoadingType;

// A screen that counts its calls and finishes closing at once.
class CountingScreen : public Brindle::Loading::UI_Loading_Script {
    BRINDLE_COMPONENT(CountingScreen, Brindle::Loading::UI_Loading_Script)
public:
    int activates = 0, deactivates = 0;
    // The opening stays pending until a test calls ActivateDone_Func, which lets the test act
    // between request and completion.
    void Activate_Func(Callback done) override {
        ++activates;
        UI_Loading_Script::Activate_Func(std::move(done));
    }
    void Deactivate_Func(Callback done) override {
        ++deactivates;
        UI_Loading_Script::Deactivate_Func(std::move(done));
        // Ends the closing at once; without this call it would stay pending until someone reported
        // it done.
        DeactivateDone_Func(false);
    }
};

class TestLoadingManager : public LoadingSystem_Manager {
    BRINDLE_COMPONENT(TestLoadingManager, LoadingSystem_Manager)
};

struct LoadingFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    std::vector<std::string> log;
    int logToken = 0;

    LoadingFixture() {
        canvas->AddComponent<engine::Canvas>();
        engine::Log::SetQuiet(true);
        logToken = engine::Log::AddListener([this](engine::LogLevel, std::string_view l) { log.emplace_back(l); });
    }
    // Undoes what outlives a test: the listener captures this fixture, and the quiet flag and the
    // static Instance are global. The body runs before the members are destroyed, so the world
    // still exists when Instance is cleared.
    ~LoadingFixture() override {
        engine::Log::RemoveListener(logToken);
        engine::Log::SetQuiet(false);
        LoadingSystem_Manager::Instance = nullptr;
    }
    engine::SceneObject* Ui(const char* name, engine::Transform* parent = nullptr) {
        auto* o = world.CreateObject(name, parent ? parent : canvas->transform(), true);
        o->rectTransform()->Stretch();
        return o;
    }
    void Run(double s) { loop.StepSeconds(s); }
};

struct ManagerFixture : LoadingFixture {
    engine::SceneObject* screenObj = Ui("Simple");
    engine::SceneObject* group = Ui("Group", screenObj->transform());
    CountingScreen* screen = screenObj->AddComponent<CountingScreen>();
    TestLoadingManager* manager = world.CreateObject("Loading")->AddComponent<TestLoadingManager>();

    // The screen needs its group and its entry in loadingClassDic before Init_Func, which closes
    // the registered screens.
    ManagerFixture() {
        screen->groupObj = group;
        manager->loadingClassDic.push_back({LoadingType::Simple, screen});
        manager->Init_Func(0);
    }
};

TEST_F(ManagerFixture, InitRegistersAndClosesEveryScreen) {
    EXPECT_EQ(LoadingSystem_Manager::Instance.Get(), manager);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(screen->IsActivate());
    EXPECT_EQ(screenObj->transform()->GetSiblingIndex(), canvas->transform()->ChildCount() - 1)
        << "drawn above its siblings";
}

// The second request replaces the first callback, so opened ends at 1 and not at 10 or 11. The
// early close is dropped together with its callback, which is why closed stands at 1 after the
// later close, not at 2.
TEST_F(ManagerFixture, RequestsCountOnlyInTheRightState) {
    int opened = 0, closed = 0;
    // Not open yet: both requests reach the screen; the last callback is kept.
    manager->OnLoading_Func(LoadingType::Simple, [&] { opened += 10; });
    manager->OnLoading_Func(LoadingType::Simple, [&] { ++opened; });
    EXPECT_EQ(screen->activates, 2);
    EXPECT_TRUE(group->ActiveSelf());
    manager->OffLoading_Func(LoadingType::Simple, [&] { ++closed; });
    EXPECT_EQ(screen->deactivates, 0) << "not open: a close is ignored";
    screen->ActivateDone_Func();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(screen->IsActivate());
    manager->OnLoading_Func(LoadingType::Simple, nullptr);
    EXPECT_EQ(screen->activates, 2) << "open: a further request is ignored";
    manager->OffLoading_Func(LoadingType::Simple, [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(screen->IsActivate());
}

TEST_F(ManagerFixture, AScreenOpenedWithoutCallbackClosesOnceOpen) {
    manager->OnLoading_Func(LoadingType::Simple, nullptr);
    EXPECT_TRUE(group->ActiveSelf());
    screen->ActivateDone_Func();
    EXPECT_EQ(screen->deactivates, 1);
    EXPECT_FALSE(group->ActiveSelf());
}

// Neither kind has an entry in loadingClassDic. The message carries the kind as a number, Main as
// 1 and None as 0, along with the name of the manager's object.
TEST_F(ManagerFixture, AKindWithoutScreenIsAnErrorNamingIt) {
    manager->OnLoading_Func(LoadingType::Main, nullptr);
    manager->OffLoading_Func(LoadingType::None, nullptr);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("OnLoading_Func: no loading screen of kind 1"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("'Loading'"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("kind 0"), std::string::npos) << log[1];
}

TEST_F(ManagerFixture, DeactivatingTheManagerClosesEveryScreen) {
    int closed = 0;
    manager->OnLoading_Func(LoadingType::Simple, [] {});
    screen->ActivateDone_Func();
    // The qualified call skips CountingScreen's override, which would finish at once, and so
    // leaves a close pending with its callback. Deactivating the manager with true changes
    // nothing; with false it has to finish that close and run the callback once.
    screen->UI_Loading_Script::Deactivate_Func([&] { ++closed; });
    manager->Deactivate_Func(true);
    EXPECT_TRUE(screen->IsActivate());
    manager->Deactivate_Func(false);
    EXPECT_FALSE(screen->IsActivate());
    EXPECT_EQ(closed, 1);
}

TEST_F(LoadingFixture, TheSpinnerPlaysItsClipWhenOpened) {
    auto* obj = Ui("Spinner");
    auto* anim = obj->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->clip = std::make_shared<engine::AnimationClip>("Spin", 1.0f, engine::WrapMode::Loop);
    auto* spinner = obj->AddComponent<Brindle::Loading::UI_Loading_Trobber_Script>();
    spinner->anim = anim;
    // Group and spinner share one object here, so Init_Func makes the spinner's own object
    // inactive and Activate_Func has to start the clip from that state.
    spinner->groupObj = obj;
    spinner->Init_Func();
    EXPECT_FALSE(obj->ActiveSelf());
    spinner->Activate_Func(nullptr);
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_TRUE(anim->IsPlaying("Spin"));
}

struct TransitionFixture : LoadingFixture {
    engine::SceneObject* root = Ui("Transition");
    engine::SceneObject* imgObj = Ui("Wipe", root->transform());
    engine::Image* img = imgObj->AddComponent<engine::Image>();
    engine::TransitionEffect* effect = imgObj->AddComponent<engine::TransitionEffect>();
    Brindle::Loading::UI_Transition_Script* wipe = root->AddComponent<Brindle::Loading::UI_Transition_Script>();

    // Sets just the group and the image; Init_Func has to find the rect transform and the effect
    // on the image's object.
    TransitionFixture() {
        wipe->groupObj = root;
        wipe->targetImg = img;
        wipe->Init_Func();
    }
};

TEST_F(TransitionFixture, InitFindsItsPartsAndHides) {
    EXPECT_EQ(wipe->targetRtft.Get(), imgObj->rectTransform());
    EXPECT_EQ(wipe->targetTransitionClass.Get(), effect);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(TransitionFixture, OpeningRunsTheFactorUpOverTheEnterTime) {
    wipe->enterTime = 0.5f;
    double doneAt = -1;
    double start = engine::Time::UnscaledTimePrecise();
    wipe->Activate_Func([&] {
        doneAt = engine::Time::UnscaledTimePrecise() - start;
        EXPECT_FALSE(wipe->IsActivate()) << "the opening counts as over when it calls back";
    });
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(wipe->IsActivate());
    EXPECT_LT(effect->EffectFactor(), 0.05f);
    Run(0.25);
    EXPECT_NEAR(effect->EffectFactor(), 0.5f, 0.05f);
    Run(0.35);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), 1);
    EXPECT_NEAR(doneAt, 0.5, 1.5 / 60);
    EXPECT_EQ(imgObj->transform()->LocalEulerAngles().z, 0);
}

TEST_F(TransitionFixture, ClosingTurnsTheWipeAndEndsOnItsFirstFrameWithoutExitTime) {
    wipe->enterTime = 0.1f;
    wipe->Activate_Func(nullptr);
    Run(0.2);
    wipe->exitTime = 0;
    int closed = 0;
    // No frame is stepped after this call: with exitTime 0 the factor, the hidden group and the
    // callback are all settled by the time it returns. The 180 degree turn belongs to closing, as
    // opening leaves the angle at 0.
    wipe->OnDeactivate_Func([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), 0);
    EXPECT_FLOAT_EQ(imgObj->transform()->LocalEulerAngles().z, 180);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(TransitionFixture, AtTimeScaleZeroTheWipeHolds) {
    wipe->enterTime = 0.5f;
    wipe->Activate_Func(nullptr);
    Run(0.1);
    engine::Time::SetTimeScale(0);
    float held = effect->EffectFactor();
    Run(0.5);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), held);
    // The wipe runs on scaled time, so the half second at scale 0 added nothing to the 0.1 s
    // before it. Now 0.1 + 0.5 exceeds the 0.5 s enter time and the factor reaches 1. The scale is
    // global, so this reset also serves later tests.
    engine::Time::SetTimeScale(1);
    Run(0.5);
    EXPECT_FLOAT_EQ(effect->EffectFactor(), 1);
}

struct TilingFixture : LoadingFixture {
    engine::SceneObject* parent = Ui("Bg");
    engine::SceneObject* imgObj = Ui("Tiles", parent->transform());
    engine::Image* img = imgObj->AddComponent<engine::Image>();
    Brindle::Loading::UI_Tiling_Script* tiling = parent->AddComponent<Brindle::Loading::UI_Tiling_Script>();

    TilingFixture() {
        img->SetSprite(std::make_shared<engine::Sprite>(
            "tile", SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32)));
        img->type = engine::Image::Type::Tiled;
        img->SetAlpha(0.6f);
        tiling->targetImg = img;
    }
};

// The sprite size is divided by the multiplier: 64 / 2 = 32 and 32 / 2 = 16. Anchors from -2 to 3
// span five parent sizes, the parent itself and two more on each side.
TEST_F(TilingFixture, InitSpreadsTheImageTwoParentsBeyondEachEdge) {
    img->pixelsPerUnitMultiplier = 2;
    tiling->Init_Func();
    EXPECT_EQ(tiling->imgSize, (engine::Vector2{32, 16}));
    EXPECT_FLOAT_EQ(tiling->alphaValue, 0.6f);
    auto* r = imgObj->rectTransform();
    EXPECT_EQ(r->AnchorMin(), (engine::Vector2{-2, -2}));
    EXPECT_EQ(r->AnchorMax(), (engine::Vector2{3, 3}));
    EXPECT_EQ(r->Size(), (engine::Vector2{1920 * 5, 1080 * 5}));
}

TEST_F(TilingFixture, ScrollingSnapsBackAfterOneSpriteWidth) {
    tiling->tilingSpeed = {120, 0};  // two canvas pixels a frame
    tiling->enterTime = 0;
    tiling->Init_Func();
    tiling->Activate_Func();
    float maxX = 0;
    int snaps = 0;
    float last = 0;
    for (int i = 0; i < 100; ++i) {
        loop.Step();
        engine::Vector2 p = imgObj->rectTransform()->AnchoredPosition();
        EXPECT_EQ(p.y, 0);
        // A drop in x marks a snap. At 2 pixels a frame, 100 frames scroll 200 pixels, which holds
        // three whole widths of 64. A tiled image looks the same after a shift of one sprite
        // width, so the jump does not show.
        if (p.x < last) ++snaps;
        last = p.x;
        maxX = std::max(maxX, p.x);
    }
    EXPECT_LE(maxX, 64);
    EXPECT_GE(maxX, 60);
    EXPECT_EQ(snaps, 3) << "200 pixels of scrolling, snapped at every 64";
}

TEST_F(TilingFixture, DeactivationFadesOutThenStops) {
    tiling->tilingSpeed = {60, 60};
    tiling->exitTime = 0.5f;
    tiling->Init_Func();
    // Init_Func has already recorded 0.6, so blanking the image here shows that the fade-in aims
    // at the recorded alpha and not at the current one.
    img->SetAlpha(0);
    tiling->Activate_Func();
    Run(1.1);
    EXPECT_FLOAT_EQ(img->Alpha(), 0.6f) << "faded in to its own alpha";
    tiling->OnDeactivate_Func();
    // Halfway through the 0.5 s exit the image is still visible and scrolling. At 0.65 s the fade
    // is over and the tiling has stopped.
    Run(0.25);
    EXPECT_TRUE(tiling->IsTiling());
    EXPECT_GT(img->Alpha(), 0.1f);
    Run(0.4);
    EXPECT_FLOAT_EQ(img->Alpha(), 0);
    EXPECT_FALSE(tiling->IsTiling());
}

// Init_Func leaves targetRtrf unset and logs one message with the object's path. Activate_Func
// then has to do nothing, and it adds no second message.
TEST_F(TilingFixture, WithoutASpriteNothingIsPrepared) {
    img->SetSprite(nullptr);
    tiling->Init_Func();
    EXPECT_EQ(tiling->targetRtrf.Get(), nullptr);
    tiling->Activate_Func();
    EXPECT_FALSE(tiling->IsTiling());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("'Canvas/Bg'"), std::string::npos) << log[0];
}

// The main screen: a wipe, a scrolling background and an entry clip with its end event.
struct MainFixture : LoadingFixture {
    engine::SceneObject* screenObj = Ui("Main");
    engine::SceneObject* group = Ui("Group", screenObj->transform());
    engine::SceneObject* bg = Ui("Bg", group->transform());
    engine::SceneObject* tiles = Ui("Tiles", bg->transform());
    engine::SceneObject* wipeObj = Ui("Wipe", group->transform());
    engine::SceneObject* wipeImg = Ui("WipeImg", wipeObj->transform());
    engine::Animation* anim = screenObj->AddComponent<engine::Animation>();
    Brindle::Loading::UI_Loading_Main_Script* screen =
        screenObj->AddComponent<Brindle::Loading::UI_Loading_Main_Script>();
    Brindle::Loading::UI_Transition_Script* wipe = wipeObj->AddComponent<Brindle::Loading::UI_Transition_Script>();
    Brindle::Loading::UI_Tiling_Script* tiling = bg->AddComponent<Brindle::Loading::UI_Tiling_Script>();
    int opened = 0, closed = 0;

    // The wipe and the tiling get no Init_Func call of their own here, so they are wired up before
    // the screen's Init_Func runs.
    MainFixture() {
        auto* img = tiles->AddComponent<engine::Image>();
        img->SetSprite(std::make_shared<engine::Sprite>(
            "tile", SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32)));
        tiling->targetImg = img;
        wipeImg->AddComponent<engine::Image>();
        wipeImg->AddComponent<engine::TransitionEffect>();
        wipe->groupObj = wipeObj;
        wipe->targetImg = wipeImg->GetComponent<engine::Image>();
        wipe->exitTime = 0.3f;
        anim->playAutomatically = false;
        screen->anim = anim;
        screen->groupObj = group;
        screen->tilingToUi = tiling;
        screen->transitionClass = wipe;
        screen->enterClip = Clip("Enter", "CallAni_EnterDone_Func");
        screen->exitClip = Clip("Exit", "CallAni_ExitDone_Func");
        screen->Init_Func();
    }
    // Puts an event on the last instant of a 0.5 s clip. The event gives its method as text, so
    // nothing checks the spelling at build time.
    engine::AnimationClipPtr Clip(const char* name, const char* endEvent) {
        auto c = std::make_shared<engine::AnimationClip>(name, 0.5f);
        c->AddEvent({0.5f, endEvent, {}});
        return c;
    }
    void Open(float enterTime, float clipSpeed) {
        wipe->enterTime = enterTime;
        screen->animEnterSpeed = clipSpeed;
        screen->Activate_Func([this] { ++opened; });
    }
};

// The clip lasts 0.5 s divided by its speed, and the screen opens at the larger of that and the
// enter time: max(0.5, 0.25) = 0.5, max(0.2, 0.5) = 0.5 and max(0.2, 1) = 1. Each row looks 0.05 s
// before and 0.05 s after that moment.
TEST_F(MainFixture, OpenWhenTheLaterOfWipeAndEntryClipEnds) {
    struct Row {
        const char* what;
        float enterTime, clipSpeed;
        double openAfter;
    };
    const Row rows[] = {
        {"clip first (0.25 s), wipe at 0.5 s", 0.5f, 2, 0.5},
        {"wipe first (0.2 s), clip at 0.5 s", 0.2f, 1, 0.5},
        {"wipe first (0.2 s), clip at 1 s", 0.2f, 0.5f, 1.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        opened = 0;
        // Puts the screen back to closed, since the row before left it open.
        screen->DeactivateDone_Func(true);
        Open(r.enterTime, r.clipSpeed);
        EXPECT_TRUE(group->ActiveSelf());
        Run(r.openAfter - 0.05);
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(screen->IsActivate());
        Run(0.1);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(screen->IsActivate());
        EXPECT_TRUE(tiling->IsTiling());
    }
}

TEST_F(MainFixture, ClosingWaitsTheDelayThenCallsBackOnce) {
    Open(0.2f, 2);
    Run(0.4);
    ASSERT_TRUE(screen->IsActivate());
    screen->Deactivate_Func([this] { ++closed; });
    // Times count from the close request. At 0.95 s the default delay still holds; at 1.05 s the
    // exit clip plays and the wipe has turned. The 0.3 s wipe is due to end at about 1.3 s, so by
    // 1.45 s the screen has closed and called back.
    Run(0.95);
    EXPECT_FALSE(anim->IsPlaying("Exit")) << "the exit clip waits a second";
    EXPECT_EQ(engine::Vector3(wipeImg->transform()->LocalEulerAngles()).z, 0);
    Run(0.1);
    EXPECT_TRUE(anim->IsPlaying("Exit"));
    EXPECT_FLOAT_EQ(wipeImg->transform()->LocalEulerAngles().z, 180);
    Run(0.4);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->IsActivate());
    EXPECT_FALSE(group->ActiveSelf());
    // Another second gives anything still pending, such as the exit clip's end event, time to call
    // back again, which it must not do.
    Run(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MainFixture, OpenedWithoutCallbackItClosesByItself) {
    // With no delay, closing starts as soon as the screen is open, at 0.25 s when the clip ends at
    // double speed. At 0.3 s the wipe out is under way and the group still shows; it takes 0.3 s,
    // so by 0.7 s the screen is closed.
    screen->deactivateDelay = 0;
    wipe->enterTime = 0.2f;
    screen->animEnterSpeed = 2;
    screen->Activate_Func(nullptr);
    Run(0.3);
    EXPECT_TRUE(group->ActiveSelf()) << "wiping out";
    Run(0.4);
    EXPECT_FALSE(group->ActiveSelf());
    EXPECT_FALSE(screen->IsActivate());
}

}  // namespace
