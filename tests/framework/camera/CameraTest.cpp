/*
 * Exercises the camera manager on a small nested scene by stepping a frame loop by hand and
 * reading back positions, zoom and coordinate conversions. The fixture builds the hierarchy and
 * wires the manager's fields but leaves starting it to the tests, since several must set the zoom,
 * canvas or window size first. Stepping whole frames lets easing, pushes, shakes and zooms be
 * compared with values worked out by arithmetic. Window size, resource root and log quietness
 * outlive a test, so the fixture's destructor puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "framework/camera/CameraSystem_Manager.h"
#include "framework/util/Extention_C.h"
#include "platform/core/ResourcePath.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Viewport.h"
#include "BrindleSourceDir.h"

namespace {

using Brindle::CameraSystem_Manager;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Manager -> Rig -> Shake -> Camera, with the defines' defaults (no data manager here).
struct CameraTest : ::testing::Test {
    // Read by the member initializer, before the constructor body replaces the root, so the
    // destructor has the earlier value to restore.
    std::filesystem::path oldRoot = engine::ResourcePath::Root();
    engine::World world;
    // Must stay declared after world: members are initialized in declaration order, and the loop
    // takes a reference to it.
    engine::FrameLoop loop{world};
    CameraSystem_Manager* cam = nullptr;
    SceneObject* rig = nullptr;
    SceneObject* shake = nullptr;
    SceneObject* lens = nullptr;
    SceneObject* target = world.CreateObject("Target");

    CameraTest() {
        engine::Log::SetQuiet(true);
        engine::ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/camera/fixtures");
        SceneObject* m = world.CreateObject("CameraSystem");
        rig = world.CreateObject("Rig", m->transform());
        shake = world.CreateObject("Shake", rig->transform());
        lens = world.CreateObject("Camera", shake->transform());
        // A world position away from the rig. The follow test expects Start() to turn it into a
        // local (0, 0, -10), so that the lens sits on the rig and keeps its depth.
        lens->transform()->SetPosition({960, 540, -10});
        cam = m->AddComponent<CameraSystem_Manager>();
        cam->cameraTrf = rig->transform();
        cam->shakeTrf = shake->transform();
        cam->thisCamera = lens->AddComponent<engine::Camera>();
        cam->followTargetTrf = target->transform();
        // The average gets an object of its own, so averaging subscribed nodes does not disturb
        // the plain target.
        cam->exFollowTargetTrf = world.CreateObject("Average")->transform();
    }
    ~CameraTest() override {
        engine::Viewport::SetWindowSize(1920, 1080);
        engine::ResourcePath::SetRoot(oldRoot);
        engine::Log::SetQuiet(false);
    }
    // Kept out of the constructor because Init_Func reads state that tests prepare first, such as
    // the orthographic size that becomes defaultZoom.
    void Start() {
        cam->Init_Func(0);
        cam->Activate_Func();
    }
    Vector3 Rig() const { return rig->transform()->Position(); }
};

TEST_F(CameraTest, TheRigFollowsItsTargetAtTheFollowSpeedAndRestsWithinTheDeadZone) {
    Start();
    EXPECT_EQ(lens->transform()->LocalPosition(), (Vector3{0, 0, -10}));
    EXPECT_EQ(CameraSystem_Manager::Instance.Get(), cam);
    target->transform()->SetPosition({300, -120, 0});
    double expect = 0;
    for (int f = 1; f <= 30; ++f) {
        loop.Step();
        // Each frame closes 1/30 of the remaining gap: 0 to 10, then 10 + 290/30 = 19.67, and so
        // on.
        expect += (300 - expect) / 30.0;  // t = 1/60 s x 2 per second
        ASSERT_NEAR(Rig().x, expect, 1e-2) << f;
        // Both axes close the same fraction, so y stays at -120/300 = -0.4 times x.
        ASSERT_NEAR(Rig().y, expect * -0.4, 1e-2) << f;
    }
    // Within 0.01 of the target the rig stays put.
    rig->transform()->SetPosition({300.005f, -120, 0});
    // The gap is 0.005. Easing over five frames would shift x by about 0.0008, more than
    // EXPECT_FLOAT_EQ tolerates near 300, so a missing dead zone would show.
    loop.StepFrames(5);
    EXPECT_FLOAT_EQ(Rig().x, 300.005f);

    cam->Deactivate_Func(false);
    target->transform()->SetPosition({0, 0, 0});
    loop.StepFrames(5);
    EXPECT_FLOAT_EQ(Rig().x, 300.005f);
}

TEST_F(CameraTest, SubscribedTargetsAreAveragedAndEachSubscriptionNeedsItsOwnRemoval) {
    Start();
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    a->transform()->SetPosition({100, 0, 0});
    b->transform()->SetPosition({300, 600, 0});
    cam->Subscribe_TargetTrf_Func(a->transform(), 0, {5, 5, 0});
    cam->Subscribe_TargetTrf_Func(b->transform());
    // A second entry for the same node: b now counts twice in the average until its 0.5 s run out.
    cam->Subscribe_TargetTrf_Func(b->transform(), 0.5f);
    EXPECT_EQ(cam->followDataList.size(), 3u);
    EXPECT_EQ(cam->followDataList[0].offset, (Vector2{5, 5}));
    loop.Step();
    // x is (100 + 300 + 300) / 3 and y is (0 + 600 + 600) / 3 = 400. The offset of a is stored in
    // its entry but does not shift this average.
    EXPECT_EQ(cam->exFollowTargetTrf->Position(), (Vector3{700.0f / 3, 400, 0}));
    loop.StepSeconds(0.5);
    EXPECT_EQ(cam->followDataList.size(), 2u);  // the timed entry left by itself
    // With one b entry left, x is (100 + 300) / 2 and y is (0 + 600) / 2.
    EXPECT_EQ(cam->exFollowTargetTrf->Position(), (Vector3{200, 300, 0}));
    // At 1/30 per frame, 200 frames leave (29/30)^200, about 0.11% of a gap. Even a full 300
    // shrinks to 0.34, inside the tolerance of 0.5.
    loop.StepFrames(200);
    EXPECT_NEAR(Rig().x, 200, 0.5);  // follows the average, not the plain target
    EXPECT_NEAR(Rig().y, 300, 0.5);

    cam->Unsubscribe_TargetTrf_Func(b->transform());
    loop.Step();
    EXPECT_EQ(cam->exFollowTargetTrf->Position(), (Vector3{100, 0, 0}));
    // A destroyed node leaves the average instead of breaking it.
    world.Destroy(a);
    loop.StepFrames(2);
    EXPECT_TRUE(cam->followDataList.empty());
    // With the list empty the rig must go back to the plain target, so that target is moved
    // somewhere the average has not been.
    target->transform()->SetPosition({-50, 0, 0});
    loop.StepFrames(200);
    EXPECT_NEAR(Rig().x, -50, 0.5);
}

TEST_F(CameraTest, PushesMoveTheRigAtOnceOrOverTheirTimeWhileFollowingWaits) {
    Start();
    // Without a target nothing pulls the rig back, so the instant push can be compared exactly.
    cam->followTargetTrf = nullptr;
    cam->OnPush_Func({40, -20}, 0);
    EXPECT_EQ(rig->transform()->LocalPosition(), (Vector3{40, -20, 0}));
    EXPECT_FALSE(cam->smoothPushCorData.IsActivate());

    cam->followTargetTrf = target->transform();
    target->transform()->SetPosition({40, -20, 0});  // following has nothing to do
    cam->OnPush_Func({120, 60}, 0.5f);
    // 15 frames are 0.25 s of the 0.5 s push, so half of 120 has been added to the starting 40.
    loop.StepFrames(15);
    EXPECT_NEAR(rig->transform()->LocalPosition().x, 40 + 60, 1e-3);  // half way after half the time
    // Moved far away in mid-push: if following were not held back, the rig would be drawn towards
    // 1000 and miss 160.
    target->transform()->SetPosition({1000, 1000, 0});
    loop.StepFrames(15);
    EXPECT_NEAR(rig->transform()->LocalPosition().x, 160, 1e-3);  // the whole push, no more, no follow
    EXPECT_NEAR(rig->transform()->LocalPosition().y, 40, 1e-3);
    // The push has covered its distance by now; one more frame lets its coroutine finish.
    loop.Step();
    EXPECT_FALSE(cam->smoothPushCorData.IsActivate());
    // The x gap is 840, so a single followed frame moves the rig by about 28, well past 161.
    loop.StepFrames(2);
    EXPECT_GT(Rig().x, 161);  // following resumed
}

TEST_F(CameraTest, AShakeDecaysStepByStepBackToTheStartPosition) {
    Start();
    engine::Random::SeedDefault(7);
    cam->OnShake_Func(0);  // power 0.2, every 0.04 s, for 1 s
    // The shake has 1 / 0.04 = 25 steps, and the limit falls by 0.2 / 25 = 0.008 at each. The 1e-5
    // slack in the checks absorbs float rounding.
    float bound = 0.2f;
    bool moved = false;
    for (int step = 0; step < 25; ++step) {
        Vector3 p = shake->transform()->LocalPosition();
        ASSERT_LE(std::abs(p.x), bound + 1e-5f) << step;
        ASSERT_LE(std::abs(p.y), bound + 1e-5f) << step;
        // A shake that stayed at zero would pass every bound, so some movement is required as
        // well.
        moved = moved || p.x != 0 || p.y != 0;
        bound -= 0.008f;
        loop.StepSeconds(0.04);
    }
    EXPECT_TRUE(moved);
    loop.StepSeconds(0.1);
    EXPECT_EQ(shake->transform()->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(cam->shakeCorData.IsActivate());

    // The default defines hold one shake entry, so 1 is past the end and -1 before the start. Both
    // must start nothing.
    cam->OnShake_Func(1);
    cam->OnShake_Func(-1);
    EXPECT_FALSE(cam->shakeCorData.IsActivate());
}

TEST_F(CameraTest, ZoomIsRelativeToTheStartingSize) {
    lens->GetComponent<engine::Camera>()->SetOrthographicSize(500);
    Start();
    EXPECT_FLOAT_EQ(cam->defaultZoom, 500);
    cam->OnZoom_Func(-100, 0);
    EXPECT_FLOAT_EQ(cam->GetCamera()->OrthographicSize(), 400);
    // Relative to the starting 500, not to the current 400, hence the final 550.
    cam->OnZoom_Func(50, 0.5f);
    // Half way through, the size is checked only to lie between the ends, which leaves the easing
    // curve free.
    loop.StepSeconds(0.25);
    const float mid = cam->GetCamera()->OrthographicSize();
    EXPECT_GT(mid, 400);
    EXPECT_LT(mid, 550);
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(cam->GetCamera()->OrthographicSize(), 550);
    cam->OnZoomDefault_Func(0);
    EXPECT_FLOAT_EQ(cam->GetCamera()->OrthographicSize(), 500);
}

TEST_F(CameraTest, ScreenAndWorldPositionsRoundTripAtEveryWindowSize) {
    SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    canvas->rectTransform()->SetSizeDelta({1920, 1080});
    cam->mainCanvasRtrf = canvas->rectTransform();
    lens->transform()->SetPosition({1000, 500, -10});
    // The view is 540 units high. At 16:9 it is 960 wide, so (1480, 770) below is exactly its top
    // right corner.
    lens->GetComponent<engine::Camera>()->SetOrthographicSize(270);  // zoomed in 2x
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1920, 1080}, Size{960, 540}, Size{1280, 1024}}) {
        engine::Viewport::SetWindowSize(s.w, s.h);
        engine::LogCapture log;
        cam->Init_Func(0);
        EXPECT_EQ(cam->GetScreenPos_Func({1000, 500}, true), (Vector2{0, 0}));  // before the set-up
        // The set-up finishes some time after Init_Func returns, and until then conversions answer
        // (0, 0).
        loop.StepSeconds(0.12);
        EXPECT_TRUE(log.Contains("브린리 - 카메라 이니셜라이즈) _initResolution : (1920.00, 1080.00) / Screen : ("));
        // The rate is canvas width over window width: 1, 2 and 1.5 for the three sizes.
        EXPECT_FLOAT_EQ(cam->adjustResolutionRate.x, 1920.0f / s.w);

        for (Vector2 w : {Vector2{1000, 500}, Vector2{700, 300}, Vector2{1480, 770}}) {
            // Passing false gives raw window pixels, the space GetWorldPos_Func expects back.
            Vector2 screen = cam->GetScreenPos_Func(w, false);
            Vector2 back = cam->GetWorldPos_Func(screen);
            EXPECT_NEAR(back.x, w.x, 1e-2) << s.w;
            EXPECT_NEAR(back.y, w.y, 1e-2) << s.w;
        }
        // The camera's centre is the window's centre.
        Vector2 centre = cam->GetScreenPos_Func({1000, 500}, false);
        EXPECT_NEAR(centre.x, s.w / 2.0f, 1e-2);
        EXPECT_NEAR(centre.y, s.h / 2.0f, 1e-2);
        EXPECT_EQ(cam->GetRay_Func(centre).origin.x, 1000);
    }
    // At half size a world point a quarter of the view right of centre is 240 window
    // pixels right of it; adjusted, 480 canvas pixels.
    engine::Viewport::SetWindowSize(960, 540);
    // The rate belongs to the window size seen at set-up, so a resize needs another
    // initialization.
    cam->Init_Func(0);
    loop.StepSeconds(0.12);
    EXPECT_NEAR(cam->GetScreenPos_Func({1240, 500}, false).x, 480 + 240, 1e-2);
    // The 720 window pixels from the line above times the rate 1920 / 960 = 2.
    EXPECT_NEAR(cam->GetScreenPos_Func({1240, 500}, true).x, 1440, 1e-2);
    EXPECT_EQ(cam->GetCameraPos_Func(), (Vector2{1000, 500}));
}

TEST_F(CameraTest, WithoutACanvasScreenPositionsAreNotScaled) {
    engine::Viewport::SetWindowSize(960, 540);
    Start();
    // The fixture leaves mainCanvasRtrf unset, so the rate stays at 1 and the adjusting flag makes
    // no difference.
    EXPECT_EQ(cam->adjustResolutionRate, (Vector2{1, 1}));
    EXPECT_EQ(cam->GetScreenPos_Func({960, 540}, true), cam->GetScreenPos_Func({960, 540}, false));
}

// The helpers' screen placement goes through the camera that stands, and
// stops with it (a marker keeps its place once the camera is gone).
TEST_F(CameraTest, TheHelpersPlaceUiAtThisCamerasScreenPositionsWhileItStands) {
    engine::Viewport::SetWindowSize(960, 540);
    SceneObject* canvas = world.CreateObject("Canvas", nullptr, true);
    engine::RectTransform* marker = world.CreateObject("Marker", canvas->transform(), true)->rectTransform();
    marker->SetAnchoredPosition({7, 7});
    Start();
    const Vector3 at{1240, 700, 0};
    Brindle::Extention_C::SetScreenPos_Func(marker, at, false);
    EXPECT_EQ(marker->AnchoredPosition(), cam->GetScreenPos_Func({at.x, at.y}, false));
    // Shows that the call really moved the marker; otherwise the unchanged position expected at
    // the end would prove nothing.
    EXPECT_NE(marker->AnchoredPosition(), (Vector2{7, 7}));

    world.Destroy(cam->gameObject());
    loop.Step();
    // Back to the marker value, so a placement made after the camera is gone would be visible.
    marker->SetAnchoredPosition({7, 7});
    Brindle::Extention_C::SetScreenPos_Func(marker, at, false);
    EXPECT_EQ(marker->AnchoredPosition(), (Vector2{7, 7}));
}

}  // namespace
