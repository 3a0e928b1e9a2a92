/*
 * Plays JSON input scripts frame by frame and checks the touches and keys that come out, along
 * with the errors for malformed scripts. InputScript::Parse turns text into a script, PlayScript
 * starts its clock, and each loop.Step() then delivers what has fallen due. Frames last 1/60 s, so
 * expected frame numbers are script times multiplied by 60. Keys also come from code and from SDL
 * events, and those must behave like the scripted ones.
 */
#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/input/InputFixture.h"

namespace input_test {
namespace {

// Records the phase of finger 0 in every frame's Update.
class PhaseLog : public Component {
    BRINDLE_COMPONENT(PhaseLog, Component)
public:
    // Grows in step with positions, so the same index in both belongs to the same touch in the
    // same frame.
    std::vector<std::string> entries;
    std::vector<Vector2> positions;
    void Update() override {
        for (const Touch& t : Input::Touches()) {
            entries.push_back(std::string(TouchPhaseName(t.phase)) + "@" + std::to_string(Time::FrameCount()));
            positions.push_back(t.position);
        }
    }
};
BRINDLE_REGISTER(PhaseLog)

TEST_F(InputFixture, ScriptedDragBeginsMovesAndEndsOnItsFrames) {
    // The drag runs from frame 60 to frame 90, covering 300 pixels in 30 frames, or 10 pixels a
    // frame.
    input.PlayScript(InputScript::Parse(
        R"({"actions": [{"t": 1.0, "type": "drag", "from": [100, 200], "to": [400, 200], "duration": 0.5}]})",
        "drag.json"));
    auto* log = world.CreateObject("Log")->AddComponent<PhaseLog>();
    loop.StepFrames(100);
    // 1/60 s frames: 1.0 s is frame 60, 1.5 s frame 90.
    std::vector<std::string> expected{"Began@60"};
    for (int f = 61; f < 90; ++f) expected.push_back("Moved@" + std::to_string(f));
    expected.push_back("Ended@90");
    EXPECT_EQ(log->entries, expected);
    EXPECT_EQ(log->positions.front(), (Vector2{100, 200}));
    EXPECT_EQ(log->positions.back(), (Vector2{400, 200}));
    // Entry 0 is frame 60, so entry 15 is frame 75, or 1.25 s: half of the 300 pixels gives 100 +
    // 150 = 250.
    EXPECT_NEAR(log->positions[15].x, 250, 0.01) << "halfway at 1.25 s";
    // Strictly rising positions rule out a frame that stands still or repeats its neighbour, the
    // release frame included.
    for (size_t i = 1; i < log->positions.size(); ++i) EXPECT_GT(log->positions[i].x, log->positions[i - 1].x);
    EXPECT_TRUE(input.ScriptFinished());
}

// The actions are deliberately listed out of time order: the up at 0.5 s comes first, and the
// cancel of finger 2 stands before its down. Playback and the finger checks must therefore go by
// time, not by place in the list. The click at 0.2 s becomes a press in frame 12 and a release in
// frame 13.
TEST_F(InputFixture, ScriptedActionsOfSeveralFingersPlayInTimeOrder) {
    input.PlayScript(InputScript::Parse(R"({"actions": [
        {"t": 0.5, "type": "up", "finger": 1, "x": 7, "y": 8},
        {"t": 0.1, "type": "down", "finger": 1, "x": 5, "y": 5},
        {"t": 0.2, "type": "click", "x": 50, "y": 60},
        {"t": 0.3, "type": "move", "finger": 1, "x": 6, "y": 5},
        {"t": 0.4, "type": "cancel", "finger": 2},
        {"t": 0.35, "type": "down", "finger": 2, "x": 1, "y": 1}]})",
                                        "fingers.json"));
    std::vector<std::string> frames;  // the frames that differ from the one before
    std::string last;
    for (int f = 1; f <= 32; ++f) {
        loop.Step();
        std::string s = Frame();
        // Frames without touches are not recorded but still reset last, so the same state after a
        // gap would be recorded again.
        if (!s.empty() && s != last) frames.push_back(std::to_string(f) + " " + s);
        last = s;
    }
    EXPECT_EQ(frames,
              (std::vector<std::string>{"6 1:Began", "7 1:Stationary", "12 1:Stationary 0:Began",
                                        "13 1:Stationary 0:Ended", "14 1:Stationary", "18 1:Moved", "19 1:Stationary",
                                        "21 1:Stationary 2:Began", "22 1:Stationary 2:Stationary",
                                        "24 1:Stationary 2:Canceled", "25 1:Stationary", "30 1:Ended"}));
}

// Half a second passes before the script starts. Its press at 0.5 s must wait 30 more frames;
// measured from the start of the loop it would already be due in the first one.
TEST_F(InputFixture, ScriptTimesCountFromItsStart) {
    loop.StepFrames(30);
    input.PlayScript(InputScript::Parse(R"({"actions": [{"t": 0.5, "type": "down", "x": 1, "y": 1}]})", "late.json"));
    loop.StepFrames(29);
    EXPECT_EQ(Input::TouchCount(), 0);
    loop.Step();
    EXPECT_EQ(Frame(), "0:Began");
}

// A broken script with the fragments its error message must contain. Fragments leave the rest of
// the wording free to change.
struct ScriptErrorCase {
    const char* name;
    const char* text;
    std::vector<const char*> mentions;
};

class ScriptErrors : public ::testing::TestWithParam<ScriptErrorCase> {};

TEST_P(ScriptErrors, NameTheFileAndTheAction) {
    try {
        InputScript::Parse(GetParam().text, "bad.json");
        // FAIL returns from the test, so a script that parses without an error can't slip through.
        FAIL() << "parsed";
    } catch (const InputScriptError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("input script 'bad.json'"), std::string::npos) << m;
        for (const char* s : GetParam().mentions)
            EXPECT_NE(m.find(s), std::string::npos) << "'" << s << "' not in: " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    ::testing::Values(
        ScriptErrorCase{"NotJson", R"({"actions": [)", {"not valid JSON"}},
        ScriptErrorCase{"NumberOverflow", "{\"actions\": [\n{\"t\": 1e400}]}", {"not valid JSON", "line 2", "1e400"}},
        ScriptErrorCase{"NoActions", R"({"steps": []})", {"expected {\"actions\""}},
        ScriptErrorCase{"UnknownTopField", R"({"actions": [], "speed": 2})", {"unknown field 'speed'"}},
        ScriptErrorCase{"UnknownKey",
                        R"({"actions": [{"t": 0, "type": "key", "key": "F13"}]})",
                        {"action 0", "'key' must name a key"}},
        ScriptErrorCase{
            "UnknownType", R"({"actions": [{"t": 0, "type": "tap", "x": 1, "y": 1}]})", {"action 0", "'tap'"}},
        ScriptErrorCase{
            "MissingTime", R"({"actions": [{"type": "down", "x": 1, "y": 1}]})", {"action 0", "'t' is missing"}},
        ScriptErrorCase{"NegativeTime",
                        R"({"actions": [{"t": -1, "type": "down", "x": 1, "y": 1}]})",
                        {"'t' must not be negative"}},
        ScriptErrorCase{
            "MissingY", R"({"actions": [{"t": 0, "type": "down", "x": 1}]})", {"action 0", "'y' is missing"}},
        ScriptErrorCase{
            "TextCoordinate", R"({"actions": [{"t": 0, "type": "down", "x": "1", "y": 1}]})", {"'x' must be a number"}},
        ScriptErrorCase{"UnknownField",
                        R"({"actions": [{"t": 0, "type": "click", "x": 1, "y": 1, "button": 2}]})",
                        {"action 0", "unknown field 'button'"}},
        ScriptErrorCase{
            "BadFinger", R"({"actions": [{"t": 0, "type": "down", "x": 1, "y": 1, "finger": -1}]})", {"'finger'"}},
        ScriptErrorCase{"BadPoint",
                        R"({"actions": [{"t": 0, "type": "drag", "from": [1], "to": [2, 2], "duration": 1}]})",
                        {"'from' must be [x, y]"}},
        ScriptErrorCase{"DragWithoutDuration",
                        R"({"actions": [{"t": 0, "type": "drag", "from": [1, 1], "to": [2, 2]}]})",
                        {"'duration' is missing"}},
        ScriptErrorCase{"MoveBeforeDown",
                        R"({"actions": [{"t": 0, "type": "move", "x": 1, "y": 1}]})",
                        {"action 0", "finger 0 is not down"}},
        ScriptErrorCase{
            "DownTwice",
            R"({"actions": [{"t": 0, "type": "down", "x": 1, "y": 1}, {"t": 1, "type": "down", "x": 1, "y": 1}]})",
            {"action 1", "already down (since action 0)"}},
        ScriptErrorCase{
            "UpDuringDrag",
            R"({"actions": [{"t": 0, "type": "drag", "from": [1, 1], "to": [2, 2], "duration": 1}, {"t": 0.5, "type": "up"}]})",
            {"action 1", "dragged by action 0 until 1 s"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys from the keyboard, a script or code are down for exactly one frame, in order.
TEST_F(InputFixture, KeyPressesLastOneFrameFromEverySource) {
    // The key and the click are due at the same moment, which checks that a key action works
    // alongside a touch action in one frame.
    input.PlayScript(InputScript::Parse(
        R"({"actions": [{"t": 0.05, "type": "key", "key": "Escape"}, {"t": 0.05, "type": "click", "x": 5, "y": 5}]})",
        "keys.json"));
    std::vector<std::string> frames;
    for (int f = 0; f < 6; ++f) {
        // Queued before the step, so the key counts as down in the frame that step runs, here
        // index 4.
        if (f == 4) input.QueueKey(KeyCode::M);
        if (f == 5) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_F11;
            input.HandleSdlEvent(e);
            // If repeats counted, the last entry would read F11 twice.
            e.key.repeat = 1;  // a held key does not press again
            input.HandleSdlEvent(e);
        }
        loop.Step();
        std::string keys;
        for (KeyCode k : input.KeysDown()) keys += std::string(keys.empty() ? "" : " ") + KeyCodeName(k);
        frames.push_back(keys);
        if (f == 2) {
            // The static query must agree with KeysDown while the key's single frame is current;
            // the check after the loop shows it has expired.
            EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        }
    }
    // 0.05 s is due in the third frame (1/60 s each).
    EXPECT_EQ(frames, (std::vector<std::string>{"", "", "Escape", "", "M", "F11"}));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST(InputScriptFile, LoadsAFileAndNamesAMissingOne) {
    // The process id keeps test processes that run at the same time from sharing one file.
    std::filesystem::path p =
        std::filesystem::path(::testing::TempDir()) / ("input-script-" + std::to_string(::getpid()) + ".json");
    std::ofstream(p) << R"({"actions": [{"t": 0.5, "type": "click", "x": 10, "y": 20}]})";
    InputScript s = InputScript::LoadFile(p);
    std::filesystem::remove(p);
    // A click is stored as two steps, a press and a release. The duration is still the action's
    // own time, 0.5 s, so the release in the following frame adds nothing to it.
    EXPECT_EQ(s.Steps().size(), 2u);
    EXPECT_DOUBLE_EQ(s.Duration(), 0.5);
    std::filesystem::path missing = std::filesystem::path(::testing::TempDir()) / "no-such-script.json";
    try {
        InputScript::LoadFile(missing);
        FAIL() << "loaded";
    } catch (const InputScriptError& e) {
        // The message must carry the file name, or a mistyped path would be hard to trace.
        EXPECT_NE(std::string(e.what()).find("no-such-script.json"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace input_test
