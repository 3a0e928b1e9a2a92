#include "platform/ui/PressTrigger.h"

#include "platform/input/InputScript.h"
#include "platform/ui/Button.h"
#include "tests/platform/input/InputFixture.h"
#include "tests/platform/ui/UiTestUtil.h"

namespace input_test {
namespace {

// A hero stand-in: armed by a press bound in the scene, then dragged.
class Pressable : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    BRINDLE_COMPONENT(Pressable, Component)
public:
    std::vector<std::string> log;
    void Touched_Func() { log.push_back("touched@" + std::to_string(Time::FrameCount())); }
    void Released_Func() { log.push_back("released@" + std::to_string(Time::FrameCount())); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begindrag@" + std::to_string(Time::FrameCount())); }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { log.push_back("enddrag@" + std::to_string(Time::FrameCount())); }
    int drags = 0;
    template <class V>
    void Reflect(V& v) {
        v.Method("Touched_Func", &Pressable::Touched_Func);
        v.Method("Released_Func", &Pressable::Released_Func);
    }
};
BRINDLE_REGISTER(Pressable)

// The hero's picture (a raycast target at 500,500 on a 1920 x 1080 canvas) holds
// the press binding; the hero itself handles the drag.
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "rect": true, "components": [{"type": "Canvas"}], "children": [
    {"id": 2, "name": "Hero", "rect": true, "components": [{"type": "Pressable"}], "children": [
      {"id": 3, "name": "Picture", "rect": true, "components": [
        {"type": "Image"},
        {"type": "PressTrigger",
         "onPress": [{"target": {"ref": 2, "component": "Pressable"}, "operation": "Touched_Func"}],
         "onRelease": [{"target": {"ref": 2, "component": "Pressable"}, "operation": "Released_Func"}]}
      ]}
    ]}
  ]}
]})";

struct PressFixture : InputFixture {
    uitest::TempScene scene{kScene, "press"};
    Pressable* hero = nullptr;
    PressTrigger* trigger = nullptr;
    PressFixture() {
        world.LoadSceneNow(scene.file.string());
        SceneObject* picture = world.Find("Canvas/Hero/Picture");
        picture->rectTransform()->SetSizeDelta({100, 100});
        picture->transform()->SetPosition({500, 500, 0});
        hero = world.Find("Canvas/Hero")->GetComponent<Pressable>();
        trigger = picture->GetComponent<PressTrigger>();
    }
};

TEST_F(PressFixture, APressArmsAtOnceAndTheDragThatFollowsStillMoves) {
    ASSERT_TRUE(hero && trigger);
    // Down at 1.0 s (frame 60), dragged to the right for half a second, released at frame 90.
    input.PlayScript(InputScript::Parse(
        R"({"actions": [{"t": 1.0, "type": "drag", "from": [500, 500], "to": [800, 500], "duration": 0.5}]})",
        "press.json"));
    loop.StepFrames(60);
    EXPECT_EQ(hero->log, (std::vector<std::string>{"touched@60"}));  // on the press, not on a release
    EXPECT_TRUE(trigger->IsPressed());
    loop.StepFrames(41);
    EXPECT_GT(hero->drags, 10);
    // The drag goes to the hero, another object than the pressed picture: the
    // press ends as the drag begins, and the drag runs on to the release.
    EXPECT_EQ(hero->log, (std::vector<std::string>{"touched@60", "begindrag@61", "released@61", "enddrag@90"}));
    EXPECT_FALSE(trigger->IsPressed());
}

TEST_F(PressFixture, ANonInteractableOrDisabledTriggerIgnoresPresses) {
    for (int round = 0; round < 2; ++round) {
        trigger->interactable = round != 0;
        trigger->SetEnabled(round == 0);
        input.Down(0, {500, 500});
        loop.Step();
        input.Up(0);
        loop.Step();
    }
    EXPECT_TRUE(hero->log.empty());
}

}  // namespace
}  // namespace input_test
