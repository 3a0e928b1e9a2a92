/*
 * Drives an on-screen joystick with simulated pointer input and compares its vector, angle and
 * base position with worked values. The fixture builds the object tree under a canvas, links view,
 * adapter and one of two controllers to the model, and initializes the model last. The first two
 * tests feed presses, moves and releases to the input system and step the frame loop after them,
 * because the model is read once a frame has handled the input. The last test asks the model
 * directly about points, without a pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/extras/UI_Joystick_Controller_PointerHandler_Script.h"
#include "framework/extras/UI_Joystick_Model_Script.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace extras_test {
namespace {

namespace X = Brindle::FrameWork::Extras;
using engine::Vector2;

class TestJoystick : public X::UI_Joystick_Model_Script {
    BRINDLE_COMPONENT(TestJoystick, X::UI_Joystick_Model_Script)
public:
    std::vector<Vector2> dragged;

protected:
    // Keeps every value the hook receives, so a test can also look at frames without a pointer
    // move.
    void OnDragging_Func(Vector2 v) override { dragged.push_back(v); }
};

struct JoystickFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* canvas = nullptr;
    TestJoystick* model = nullptr;
    X::UI_Joystick_View_Script* view = nullptr;
    X::PropertyAdapter_Joystick_View* adapter = nullptr;

    JoystickFixture() {
        canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        // Pointer state should come from the Down, Move and Up calls of the tests and not from
        // real SDL events.
        engine::InputSystem::Of(world).SetSdlPumping(false);
    }
    engine::SceneObject* Ui(const char* name, engine::Transform* parent, Vector2 size) {
        auto* o = world.CreateObject(name, parent, true);
        o->rectTransform()->SetSizeDelta(size);
        return o;
    }
    // A joystick whose base (200 high) sits at (300, 300) in the scene.
    void Make(X::ControllerType kind, bool alwaysShow, bool staticPos) {
        auto* root = Ui("Joystick", canvas->transform(), {1920, 1080});
        model = root->AddComponent<TestJoystick>();
        model->isAlwaysShow = alwaysShow;
        model->isStaticPos = staticPos;
        auto* group = Ui("StickGroup", root->transform(), {200, 200});
        // Base and stick are children of this group, so moving the group moves both, and GroupPos
        // reads the place of the base from it.
        group->rectTransform()->SetPosition({300, 300, 0});
        auto* bg = Ui("Bg", group->transform(), {200, 200});
        auto* stick = Ui("Stick", group->transform(), {80, 80});
        view = root->AddComponent<X::UI_Joystick_View_Script>();
        adapter = root->AddComponent<X::PropertyAdapter_Joystick_View>();
        adapter->stickGroupObj = group;
        adapter->bgRtrf = bg->rectTransform();
        adapter->stickRtrf = stick->rectTransform();
        view->propertyAdapterClass = adapter;
        if (kind == X::ControllerType::InputSystem) {
            view->controlClass = root->AddComponent<X::UI_Joystick_Controller_InputSystem_Script>();
        } else {
            // It sits on the 1920 by 1080 root and not on the base, because the press at (500,
            // 500) lands outside a base that covers 200 to 400 on both axes.
            root->AddComponent<engine::Image>()->SetAlpha(0);  // the controller's raycast target
            view->controlClass = root->AddComponent<X::UI_Joystick_Controller_PointerHandler_Script>();
        }
        // All references between model, view, adapter and controller, and the two flags, are set
        // before Init_Func runs.
        model->viewClass = view;
        model->Init_Func(0);
        // Without this the stick stays hidden until a press, which the drag test checks.
        if (alwaysShow) {
            model->Activate_Func();
        }
        loop.Step();
    }
    engine::InputSystem& Input() { return engine::InputSystem::Of(world); }
    Vector2 GroupPos() const {
        auto p = adapter->stickGroupObj->transform()->Position();
        return {p.x, p.y};
    }
};

// The tolerance absorbs float rounding from scaling an offset to the radius.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

TEST_F(JoystickFixture, DragsInsideAndBeyondTheRadiusForBothControllers) {
    struct Drag {
        Vector2 to;
        Vector2 vector;
        float angle;
    };
    // Pressed at (500, 500); the radius comes from the base: 100.
    const Drag drags[] = {
        {{800, 900}, {60, 80}, 36.8699f},  // beyond: cut to the radius
        {{550, 500}, {50, 0}, 90},         // inside, straight right
        {{500, 300}, {0, -100}, 180},      // beyond, straight down
        {{400, 500}, {-100, 0}, 270},      // on the rim, straight left
        {{500, 560}, {0, 60}, 360},        // straight up is 360, not 0
        {{500, 500}, {0, 0}, 90},          // on the base
    };
    for (X::ControllerType kind : {X::ControllerType::InputSystem, X::ControllerType::PointerHandler}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Make(kind, false, false);
        EXPECT_EQ(view->controlClass->GetControllerType(), kind);
        EXPECT_FLOAT_EQ(model->GetRadius(), 100);
        EXPECT_FALSE(adapter->stickGroupObj->ActiveSelf());
        Input().Down(0, {500, 500});
        loop.Step();
        EXPECT_TRUE(adapter->stickGroupObj->ActiveSelf()) << "the press shows the stick";
        ExpectNear(GroupPos(), {500, 500}, "the base jumps to the press");
        ExpectNear(model->GetStickInitPos(), {500, 500}, "base");
        for (const Drag& d : drags) {
            SCOPED_TRACE(d.angle);
            Input().Move(0, d.to);
            loop.Step();
            ExpectNear(model->GetJoystickVector_Func(), d.vector, "vector");
            // The stick follows the cut vector and not the pointer: for (800, 900) it stands at
            // (560, 580).
            ExpectNear(model->GetStickPos(), Vector2{500, 500} + d.vector, "stick");
            EXPECT_NEAR(model->GetJoystickAngle_Func(), d.angle, 1e-3);
            // The raw point gives the same angle as the stick, since cutting to the radius changes
            // the length and not the direction.
            EXPECT_NEAR(model->GetInputPosAngle_Func(d.to), d.angle, 1e-3);
        }
        ASSERT_FALSE(model->dragged.empty());
        // No move precedes this frame. The pointer still rests on the base after the last drag, so
        // the hook's value is zero.
        loop.Step();
        ExpectNear(model->dragged.back(), {0, 0}, "the hook hears the stick every frame");
        Input().Up(0);
        loop.Step();
        EXPECT_FALSE(model->IsDragging());
        ExpectNear(model->GetStickPos(), {500, 500}, "released: back on the base");
        EXPECT_FALSE(adapter->stickGroupObj->ActiveSelf());
        // Takes this joystick away before Make builds the next one under the same canvas, so that
        // two do not share the pointer. Until Make assigns them again, model, view and adapter
        // point at destroyed objects.
        world.Destroy(model->gameObject());
        loop.Step();
    }
}

TEST_F(JoystickFixture, AStaticBaseStaysWhereTheSceneHasIt) {
    Make(X::ControllerType::InputSystem, true, true);
    EXPECT_TRUE(adapter->stickGroupObj->ActiveSelf()) << "always shown";
    ExpectNear(model->GetStickInitPos(), {300, 300}, "base");
    Input().Down(0, {1000, 700});
    loop.Step();
    ExpectNear(GroupPos(), {300, 300}, "the base did not jump");
    // The offset is measured from the base at (300, 300) and not from the press: (0, 700), cut to
    // (0, 100).
    Input().Move(0, {300, 1000});
    loop.Step();
    ExpectNear(model->GetJoystickVector_Func(), {0, 100}, "vector");
    Input().Up(0);
    loop.Step();
    EXPECT_TRUE(adapter->stickGroupObj->ActiveSelf()) << "still shown after the release";
    // Not controllable: an always-shown stick ignores the pointer.
    model->SetControlable_Func(false);
    // The press at (1000, 700) started a drag from much further away, so it is the flag and not
    // the distance that refuses this one.
    Input().Down(0, {400, 300});
    loop.Step();
    EXPECT_FALSE(model->IsDragging());
}

TEST_F(JoystickFixture, OffsetsForAnyPointFollowTheRadius) {
    Make(X::ControllerType::InputSystem, false, false);
    model->SetInitStickPos_Func({0, 0});
    ExpectNear(model->GetInputPosVector_Func({300, 400}), {60, 80}, "beyond");
    // The direction has length 1 whatever the radius: (300, 400) / 500.
    ExpectNear(model->GetInputPosNormalizedVector_Func({300, 400}), {0.6f, 0.8f}, "direction");
    // A zero offset has no length to divide by; a NaN from normalizing it would fail these two
    // checks.
    ExpectNear(model->GetInputPosVector_Func({0, 0}), {0, 0}, "zero offset");
    EXPECT_NEAR(model->GetInputPosAngle_Func({0, 0}), 90, 1e-4);
}

}  // namespace
}  // namespace extras_test
