/*
 * These tests load a button from scene JSON, press it and compare what a probe component recorded.
 * The scene's onClick list names a target, an operation and an optional argument, and the
 * operation is found through the names the probe registers in Reflect. Handlers that cannot be
 * called are covered at two moments: added to a loaded button they are logged and passed over,
 * while in a scene file they make the load fail with a SceneError. Copying and dumping are checked
 * for keeping the handlers and their references intact.
 */
#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace engine;
using namespace uitest;

namespace {

// Each callable method appends a line with its name and argument to got, so a single comparison
// covers which handlers ran, in what order and with what values.
class ClickProbe : public Component {
    BRINDLE_COMPONENT(ClickProbe, Component)
public:
    std::vector<std::string> got;
    void Ping_Func() { got.push_back("ping"); }
    void Count_Func(int n) { got.push_back("count " + std::to_string(n)); }
    void Say_Func(std::string s) { got.push_back("say " + s); }
    // Kept as a pointer because a copied object may have the same name as its original; only the
    // address tells them apart.
    SceneObject* taken = nullptr;
    void Take_Func(SceneObject* o) {
        taken = o;
        // A null object is recorded as "null" so that the probe itself never fails on a missing
        // argument.
        got.push_back("take " + (o ? o->name : std::string("null")));
    }
    // The strings given here are what an operation in a scene or a ButtonCall has to match. A new
    // probe method must be added here before a handler can name it.
    template <class V>
    void Reflect(V& v) {
        v.Method("Ping_Func", &ClickProbe::Ping_Func);
        v.Method("Count_Func", &ClickProbe::Count_Func);
        v.Method("Say_Func", &ClickProbe::Say_Func);
        v.Method("Take_Func", &ClickProbe::Take_Func);
    }
};
// Registration lets the scene loader create the probe from "type": "ClickProbe".
BRINDLE_REGISTER(ClickProbe)

const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "rect": true, "components": [{"type": "Canvas"}], "children": [
    {"id": 2, "name": "Buy", "rect": true, "components": [
      {"type": "Image"},
      {"type": "Button", "onClick": [
        {"target": {"ref": 3, "component": "ClickProbe"}, "operation": "Count_Func", "arg": 5},
        {"target": {"ref": 3}, "operation": "Say_Func", "arg": "hi"},
        {"target": {"ref": 3, "component": "ClickProbe"}, "operation": "Take_Func", "arg": {"ref": 2}},
        {"target": {"ref": 3, "component": "ClickProbe"}, "operation": "Ping_Func"}
      ]}]},
    {"id": 3, "name": "Shop", "rect": true, "components": [{"type": "ClickProbe"}]}
  ]}
]})";

// The scene text is put in a temporary file that is loaded anew for each test, so the probe always
// starts with an empty record.
struct ButtonFixture : ::testing::Test {
    TempScene scene{kScene, "button"};
    World world;
    Button* button = nullptr;
    ClickProbe* probe = nullptr;
    void SetUp() override {
        world.LoadSceneNow(scene.file.string());
        button = world.Find("Canvas/Buy")->GetComponent<Button>();
        probe = world.Find("Canvas/Shop")->GetComponent<ClickProbe>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(button && probe);
    }
};

TEST_F(ButtonFixture, AClickCallsTheSceneHandlersInOrderThenTheCodeOnes) {
    int codeCalls = 0;
    button->AddListener([&] { ++codeCalls; });
    // One event object goes through down, up and click, as for a real touch, and its used flag is
    // read at the end.
    PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_TRUE(button->IsPressed());
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    // The second entry has a target without a component, only object 3. That "say hi" is recorded
    // shows the operation was found on one of that object's components.
    EXPECT_EQ(probe->got, (std::vector<std::string>{"count 5", "say hi", "take Buy", "ping"}));
    EXPECT_EQ(codeCalls, 1);
    EXPECT_TRUE(e.used);
}

TEST_F(ButtonFixture, NotInteractableOrInactiveButtonsDoNothing) {
    button->interactable = false;
    button->Press();
    // Switched back on so that the second press is held back by the inactive object alone.
    button->interactable = true;
    button->gameObject()->SetActive(false);
    button->Press();
    EXPECT_TRUE(probe->got.empty());
}

TEST_F(ButtonFixture, AHandlerThatCannotBeCalledIsLoggedByNameAndTheOthersStillRun) {
    Log::SetQuiet(true);
    LogCapture log;
    // The method exists but takes an int, so the text "x" does not fit. Both bad calls are put at
    // the front, so the four good ones run only if the button carries on after a failure.
    button->onClick.insert(button->onClick.begin(), ButtonCall{Ref<Object>(probe), "Count_Func", std::string("x"), {}});
    button->onClick.insert(button->onClick.begin(), ButtonCall{Ref<Object>(probe), "Missing_Func", {}, {}});
    button->Press();
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("Missing_Func")) << log.Text();
    EXPECT_TRUE(log.Contains("Count_Func does not take")) << log.Text();
    // The four scene handlers each left a line and the two bad calls left none.
    EXPECT_EQ(probe->got.size(), 4u);
}

TEST_F(ButtonFixture, ACopiedButtonCallsIntoItsCopyAndOutsideTargetsStay) {
    // The whole canvas is copied, so button and probe are both inside the copy and the references
    // between them must point to the new objects.
    SceneObject* canvasCopy = world.Instantiate(*world.Find("Canvas"));
    auto* copyButton = canvasCopy->transform()->Find("Buy")->gameObject()->GetComponent<Button>();
    auto* copyProbe = canvasCopy->transform()->Find("Shop")->gameObject()->GetComponent<ClickProbe>();
    copyButton->Press();
    EXPECT_TRUE(probe->got.empty());
    ASSERT_EQ(copyProbe->got.size(), 4u);
    // Object arguments are redirected like targets: the copy passes its own Buy object, not the
    // original one.
    EXPECT_EQ(copyProbe->taken, copyButton->gameObject());

    // Only the button is copied this time. The probe lies outside the copied tree, so the handlers
    // keep calling the original, whose record grows from 0 to 4.
    SceneObject* lone = world.Instantiate(*world.Find("Canvas/Buy"));
    lone->GetComponent<Button>()->Press();
    EXPECT_EQ(probe->got.size(), 4u);
}

TEST_F(ButtonFixture, TheDumpReadsBackAsTheSameHandlers) {
    Json dump = world.Dump(*world.Find("Canvas"));
    std::string text = dump.dump();
    // The dump is compact text without spaces, so the patterns have none after the colon. The next
    // two checks tell the number 5, without quotes, from the text "hi".
    EXPECT_NE(text.find("\"operation\":\"Count_Func\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"arg\":5"), std::string::npos) << text;
    EXPECT_NE(text.find("\"arg\":\"hi\""), std::string::npos) << text;
}

struct BadCall {
    // Used only in failure messages, so unlike a test name it may contain spaces.
    const char* name;
    // JSON text that is inserted as the sole entry of the onClick list.
    const char* handler;
    // A piece of the error text that tells this failure from the others.
    const char* message;
};

class BadHandlers : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadHandlers, FailTheLoadNamingTheFileTheObjectAndTheField) {
    const BadCall& c = GetParam();
    // The button sits on object 1, so handlers with "ref": 1 point at the button's own object and
    // the reference itself is valid.
    std::string json =
        std::string(
            R"({"objects": [{"id": 1, "name": "Btn", "rect": true, "components": [{"type": "Button", "onClick": [)") +
        c.handler + "]}]}]}";
    TempScene scene(json, "badbutton");
    World world;
    try {
        world.LoadSceneNow(scene.file.string());
        // Reached only if the load accepted the bad handler, which has to count as a failure.
        FAIL() << c.name << ": loaded";
    } catch (const SceneError& e) {
        std::string m = e.what();
        // The message must lead to the mistake: it has to contain the file name, the object, the
        // field and the particular reason.
        EXPECT_NE(m.find(scene.file.filename().string()), std::string::npos) << m;
        EXPECT_NE(m.find("Btn"), std::string::npos) << m;
        EXPECT_NE(m.find("onClick"), std::string::npos) << m;
        EXPECT_NE(m.find(c.message), std::string::npos) << c.name << ": " << m;
    }
}

// The cases run from wrong structure to well-formed entries that fail on lookup. An unknown
// operation is tried both on a bare object and on a named component, and the last case names a
// real operation, Press, with an argument it does not take.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHandlers,
    ::testing::Values(BadCall{"no operation", R"({"target": {"ref": 1}})", "operation"},
                      BadCall{"no target", R"({"operation": "X"})", "target"},
                      BadCall{"unknown member", R"({"target": {"ref": 1}, "operation": "X", "args": 1})", "args"},
                      BadCall{"array argument", R"({"target": {"ref": 1}, "operation": "X", "arg": [1]})", "argument"},
                      BadCall{"not an object", R"("Press")", "expected"},
                      BadCall{"unknown operation", R"({"target": {"ref": 1}, "operation": "Nope_Func"})", "Nope_Func"},
                      BadCall{"unknown operation of a component",
                              R"({"target": {"ref": 1, "component": "Button"}, "operation": "Nope_Func"})",
                              "has no operation 'Nope_Func'"},
                      BadCall{"argument that does not fit",
                              R"({"target": {"ref": 1, "component": "Button"}, "operation": "Press", "arg": 3})",
                              "Press does not take the argument"}));

}  // namespace
