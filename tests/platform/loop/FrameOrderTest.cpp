/*
 * Pins down the order of component hooks in a frame, the fixed steps and time they see, and the
 * effect of destruction, activation, scene loads and exceptions. Recorder components append each
 * noted hook call to one static journal, tagged with the frame it ran in. Tests build objects with
 * the fixture's Make, step the loop, then compare the lines of one frame or count lines by prefix.
 * Calls made before the first step are tagged with frame 0, and calls between two steps with the
 * frame that ran last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "BrindleSourceDir.h"

using namespace engine;

namespace {

// Writes every lifecycle call to a shared journal: "<id>.<hook>@<frame>".
class Recorder : public Component {
    BRINDLE_COMPONENT(Recorder, Component)
public:
    // The journal is static and outlives the World of a test, which is why SetUp clears it. Tests
    // also clear it midway to compare only what follows.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    // Hands an id to the next Recorder built. Awake can run inside AddComponent, so an id assigned
    // to the returned component would come too late for the first lines.
    static std::string& NextId() {
        static std::string next = "r";
        return next;
    }
    std::string id = NextId();
    std::function<void()> onUpdate;
    bool noteFixed = true;

    void Note(const char* hook) { Journal().push_back(id + "." + hook + "@" + std::to_string(Time::FrameCount())); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // noteFixed silences the line only; the hook is still overridden and still called.
    void FixedUpdate() override {
        if (noteFixed) Note("FixedUpdate");
    }
    // The line is written before the callback runs, so whatever the callback causes comes after
    // this component's Update in the journal.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    template <class V>
    void Reflect(V& v) {
        // Gives recorders loaded from a scene file their own id, such as a and b in the scene
        // test, in place of the last NextId.
        v.Field("id", id);
    }
};
BRINDLE_REGISTER(Recorder)

// Writes the frame time it sees: fixed steps positive, updates negative.
struct Probe : Component {
    BRINDLE_COMPONENT(Probe, Component)
    std::vector<float>* out = nullptr;
    // Neither hook checks out, so it has to be set between AddComponent and the next step.
    void FixedUpdate() override { out->push_back(Time::DeltaTime()); }
    void Update() override { out->push_back(-Time::DeltaTime()); }
};

struct Bad : Component {
    BRINDLE_COMPONENT(Bad, Component)
    void Update() override { throw std::runtime_error("update failed"); }
};

// The frame calls only the hooks a type overrides; these cover the ways a
// type can come by a hook.
struct HookLog : Component {
    BRINDLE_COMPONENT(HookLog, Component)
    std::map<std::string, int>* calls = nullptr;
    std::string name;
    // A hook that never runs leaves no key, since operator[] creates an entry on the first call.
    // Comparing the whole map therefore catches unexpected hooks as well as absent ones.
    void Note(const char* hook) { ++(*calls)[name + "." + hook]; }
};
struct OnlyFixed : HookLog {
    BRINDLE_COMPONENT(OnlyFixed, HookLog)
    void FixedUpdate() override { Note("FixedUpdate"); }
};
struct WithUpdate : HookLog {
    BRINDLE_COMPONENT(WithUpdate, HookLog)
    void Update() override { Note("Update"); }
};
struct KeepsBaseUpdate : WithUpdate {  // its Update comes from its base
    BRINDLE_COMPONENT(KeepsBaseUpdate, WithUpdate)
};
struct Undeclared : OnlyFixed {  // no declaration of its own: its hooks are not known
    void LateUpdate() override { Note("LateUpdate"); }
};

using Lines = std::vector<std::string>;

struct FrameOrder : ::testing::Test {
    World world;
    // Declared after world because it is built from it; members are destroyed in reverse, so the
    // loop goes first.
    FrameLoop loop{world};
    void SetUp() override { Recorder::Journal().clear(); }
    // The order matters: the object is deactivated before the component is added, so that Awake
    // does not run, and the id is set before the Recorder is built.
    Recorder* Make(const std::string& id, Transform* parent = nullptr, bool active = true) {
        SceneObject* o = world.CreateObject(id, parent);
        if (!active) o->SetActive(false);
        Recorder::NextId() = id;
        return o->AddComponent<Recorder>();
    }
    // The journal lines of one frame (or all with frame < 0), optionally without fixed steps.
    Lines Frame(int frame) const {
        Lines out;
        // The @ belongs to the suffix, so frame 2 matches x.Update@2 but not x.Update@12.
        std::string suffix = "@" + std::to_string(frame);
        for (auto& l : Recorder::Journal()) {
            // The size test comes first because l.size() - suffix.size() would wrap around for a
            // shorter line.
            if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(l);
        }
        return out;
    }
    // Counts lines that start with the given text: "v." takes every hook of v, "x.Update" that
    // hook in all frames. rfind with position 0 looks at the start of the line only.
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : Recorder::Journal()) n += l.rfind(line, 0) == 0;
        return n;
    }
};

// One frame adds 1/60 s. After frame 1 the 0.0167 s gathered is short of a 0.02 s step; after
// frame 2 the 0.0333 s pays for one, which runs ahead of Update.
TEST_F(FrameOrder, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
    Make("x");
    EXPECT_EQ(Recorder::Journal(), (Lines{"x.Awake@0", "x.OnEnable@0"}));
    loop.Step();
    EXPECT_EQ(Frame(1), (Lines{"x.Start@1", "x.Update@1", "x.LateUpdate@1"}));
    loop.Step();  // the first fixed step comes in frame 2 at 1/60 s frames
    EXPECT_EQ(Frame(2), (Lines{"x.FixedUpdate@2", "x.Update@2", "x.LateUpdate@2"}));
}

TEST_F(FrameOrder, FixedStepsFollowTheAccumulatorAtTimeScaleOneAndStopAtZero) {
    Make("x");
    loop.StepFrames(60);
    EXPECT_EQ(Count("x.FixedUpdate"), 50);  // 1 s of 0.02 s steps
    EXPECT_EQ(Count("x.Update"), 60);
    // At scale 0 game time stands still at 1 s and no fixed step falls due, yet Update keeps
    // running: 60 + 60 = 120.
    Time::SetTimeScale(0);
    loop.StepFrames(60);
    EXPECT_EQ(Count("x.FixedUpdate"), 50);
    EXPECT_EQ(Count("x.Update"), 120);
    EXPECT_FLOAT_EQ(Time::GameTime(), 1.0f);
    // 30 frames of 1/60 s at double speed are 1 s of game time, so 50 more fixed steps bring the
    // total to 100.
    Time::SetTimeScale(2);
    loop.StepFrames(30);
    EXPECT_EQ(Count("x.FixedUpdate"), 100);
}

TEST_F(FrameOrder, TimeInsideAFixedStepIsTheFixedTime) {
    auto* r = Make("x");
    r->noteFixed = false;
    std::vector<float> deltas;
    auto* p = world.CreateObject("p")->AddComponent<Probe>();
    p->out = &deltas;
    loop.StepFrames(2);
    // Frame 1 writes one update; frame 2 writes a fixed step and then an update. DeltaTime has to
    // switch to 0.02 for the step and back to 1/60 afterwards.
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_FLOAT_EQ(deltas[0], -1.0f / 60);
    EXPECT_FLOAT_EQ(deltas[1], 0.02f);
    EXPECT_FLOAT_EQ(deltas[2], -1.0f / 60);
}

TEST_F(FrameOrder, LongFramesAreCappedAtTheLargestFrameTime) {
    Make("x");
    // The cap applies to the scaled time alone: DeltaTime is 1/3 s while the unscaled time keeps
    // the full 2 s. 0.3333 / 0.02 = 16.7, hence 16 whole steps.
    loop.Step(2.0);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
    EXPECT_EQ(Count("x.FixedUpdate"), 16);  // 0.333 s of 0.02 s steps
}

TEST_F(FrameOrder, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* victim = Make("v");
    // A raw pointer cannot tell that its target is gone; the Ref turns false once the component is
    // destroyed.
    Ref<Recorder> ref = victim;
    auto* killer = Make("k");
    loop.Step();
    killer->onUpdate = [&] {
        // The callback stays set after this frame. Without the frame check it would use victim
        // again in frame 3, when that pointer dangles.
        if (Time::FrameCount() == 2) {
            world.Destroy(victim->gameObject());
            EXPECT_TRUE(ref);  // still there
        }
    };
    Recorder::Journal().clear();
    loop.Step();
    // The victim still runs this frame (it comes first), then goes at the end.
    EXPECT_EQ(Frame(2), (Lines{"v.FixedUpdate@2", "k.FixedUpdate@2", "v.Update@2", "k.Update@2", "v.LateUpdate@2",
                               "k.LateUpdate@2", "v.OnDisable@2", "v.OnDestroy@2"}));
    EXPECT_FALSE(ref);
    loop.Step();
    // The five are FixedUpdate, Update, LateUpdate, OnDisable and OnDestroy of frame 2; the
    // journal was cleared after frame 1.
    EXPECT_EQ(Count("v."), 5);  // nothing new from the victim
}

TEST_F(FrameOrder, ActivationInTheMiddleOfAFrame) {
    auto* sleeper = Make("s", nullptr, false);
    EXPECT_TRUE(Recorder::Journal().empty());
    auto* waker = Make("w");
    loop.Step();
    waker->onUpdate = [&] {
        if (Time::FrameCount() == 2) {
            sleeper->gameObject()->SetActive(true);
            // This marker is written after SetActive returns, so s.Awake and s.OnEnable ahead of
            // it prove that both ran inside the call.
            Recorder::Journal().push_back("w.activated@2");
        }
    };
    loop.Step();
    // Awake and OnEnable run inside the call; Start and Update wait for the next frame.
    EXPECT_EQ(Frame(2),
              (Lines{"w.FixedUpdate@2", "w.Update@2", "s.Awake@2", "s.OnEnable@2", "w.activated@2", "w.LateUpdate@2"}));
    loop.Step();
    // s comes before w although it woke later: the order follows creation, not activation. Start
    // runs ahead of the fixed steps of the whole frame.
    EXPECT_EQ(Frame(3), (Lines{"s.Start@3", "s.FixedUpdate@3", "w.FixedUpdate@3", "s.Update@3", "w.Update@3",
                               "s.LateUpdate@3", "w.LateUpdate@3"}));
}

TEST_F(FrameOrder, DeactivatingAParentDisablesTheSubtreeAndAwakeRunsOnce) {
    auto* parent = Make("p");
    Make("c", parent->transform());
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
    // All lines carry frame 0 because SetActive works at once, without a step. The parent comes
    // before its child when disabling as well as when enabling, and the second activation brings
    // no Awake.
    EXPECT_EQ(Recorder::Journal(), (Lines{"p.Awake@0", "p.OnEnable@0", "c.Awake@0", "c.OnEnable@0", "p.OnDisable@0",
                                          "c.OnDisable@0", "p.OnEnable@0", "c.OnEnable@0"}));
}

TEST_F(FrameOrder, EachTypeGetsTheFrameHooksItOverridesOrInherits) {
    std::map<std::string, int> calls;
    SceneObject* o = world.CreateObject("Hooks");
    auto add = [&](HookLog* c, const char* name) {
        c->calls = &calls;
        c->name = name;
    };
    add(o->AddComponent<OnlyFixed>(), "fixed");
    add(o->AddComponent<KeepsBaseUpdate>(), "keeps");
    add(o->AddComponent<Undeclared>(), "undeclared");
    // At scale 1 a frame of 0.02 s holds exactly one fixed step, so three frames give three calls
    // of each hook. Another scale would change the FixedUpdate counts.
    Time::SetTimeScale(1);
    for (int i = 0; i < 3; ++i) loop.Step(0.02);
    std::map<std::string, int> expected = {
        {"fixed.FixedUpdate", 3}, {"keeps.Update", 3}, {"undeclared.FixedUpdate", 3}, {"undeclared.LateUpdate", 3}};
    EXPECT_EQ(calls, expected);
}

TEST_F(FrameOrder, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    auto* r = Make("x");
    r->SetEnabled(false);
    loop.StepFrames(3);
    EXPECT_EQ(Count("x.Update"), 0);
    EXPECT_EQ(Count("x.Start"), 0);
    r->SetEnabled(true);
    loop.Step();
    // The component is enabled between frames 3 and 4, so OnEnable is tagged with frame 3, while
    // Start waits for the next step.
    EXPECT_EQ(Frame(3), (Lines{"x.OnEnable@3"}));
    EXPECT_EQ(Frame(4), (Lines{"x.Start@4", "x.FixedUpdate@4", "x.Update@4", "x.LateUpdate@4"}));
    EXPECT_EQ(Count("x.Start"), 1);
    EXPECT_EQ(Count("x.Update"), 1);
}

TEST_F(FrameOrder, SceneReloadByBuildIndexKeepsWhatSurvivesLoads) {
    auto fixtures = std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/platform/loop/fixtures";
    world.SetBuildScenes({(fixtures / "SceneA.json").string(), (fixtures / "SceneB.json").string()});
    // LoadSceneNow takes effect before the next step, whereas LoadScene inside a frame waits for
    // that frame's end.
    world.LoadSceneNow(world.BuildScenes()[0]);
    auto* keeper = Make("keep");
    world.DontDestroyOnLoad(keeper->gameObject());
    loop.Step();
    EXPECT_EQ(world.ActiveSceneBuildIndex(), 0);
    keeper->onUpdate = [&] {
        if (Time::FrameCount() == 2) world.LoadScene(1);
    };
    Recorder::Journal().clear();
    loop.Step();
    // The hooks of a and keep fill the start of frame 2; the scene change is the last four lines.
    // The old scene is torn down completely before anything in the new one wakes.
    Lines f2 = Frame(2);
    // The old scene goes at the end of the frame, the new one arrives then; Start waits for the next frame.
    Lines tail(f2.end() - 4, f2.end());
    EXPECT_EQ(tail, (Lines{"a.OnDisable@2", "a.OnDestroy@2", "b.Awake@2", "b.OnEnable@2"}));
    EXPECT_EQ(world.ActiveSceneBuildIndex(), 1);
    EXPECT_NE(world.Find("B"), nullptr);
    EXPECT_EQ(world.Find("A"), nullptr);
    EXPECT_NE(world.Find("keep"), nullptr);
    loop.Step();
    EXPECT_EQ(Count("b.Start@3"), 1);
    // The journal was cleared after keep had started in frame 1, so zero means no further Start.
    EXPECT_EQ(Count("keep.Start"), 0);  // survived: no second start
    // Reload the same scene: a fresh copy.
    keeper->onUpdate = [&] {
        if (Time::FrameCount() == 4) world.LoadScene(1);
    };
    // Scene 1 is already active, but loading it again still destroys the old b and wakes a new one
    // in the same frame.
    loop.Step();
    EXPECT_EQ(Count("b.OnDestroy@4"), 1);
    EXPECT_EQ(Count("b.Awake@4"), 1);
}

TEST_F(FrameOrder, ExceptionsInHooksAreLoggedAndTheFrameGoesOn) {
    world.CreateObject("bad")->AddComponent<Bad>();
    Make("x");
    LogCapture capture;
    Log::SetQuiet(true);
    loop.StepFrames(2);
    Log::SetQuiet(false);
    EXPECT_EQ(Count("x.Update"), 2);
    // One message per frame: a component that throws is not switched off and is called again in
    // frame 2. The capture receives messages even while the log is quiet.
    EXPECT_EQ(capture.Count("Update of Bad on 'bad': update failed"), 2);
}

// A service whose frame work throws, in each of the ways code can throw.
struct ThrowingService : WorldSystem {
    explicit ThrowingService(World&) {}
    std::function<void()> fail;
    void OnPhase(FramePhase phase) override {
        // fail is empty until a test sets it, and calling an empty std::function would itself
        // throw.
        if (phase == FramePhase::AfterUpdate && fail) fail();
    }
};
struct CountingService : WorldSystem {
    explicit CountingService(World&) {}
    int afterUpdates = 0;
    void OnPhase(FramePhase phase) override { afterUpdates += phase == FramePhase::AfterUpdate; }
};
// Like the int case, this is not derived from std::exception, so a handler for std::exception
// alone would let it through.
struct NotAnException {};

TEST_F(FrameOrder, AServiceThatThrowsAnythingIsLoggedAndTheOthersAndTheFrameGoOn) {
    auto& bad = world.GetSystem<ThrowingService>();
    auto& counter = world.GetSystem<CountingService>();
    Make("x");
    struct {
        const char* kind;
        std::function<void()> fail;
        const char* logged;
    } cases[] = {
        {"std::exception", [] { throw std::runtime_error("service broke"); }, "engine service failed: service broke"},
        {"int", [] { throw 7; }, "engine service failed: unknown exception"},
        {"own type", [] { throw NotAnException{}; }, "engine service failed: unknown exception"},
    };
    // Services and journal live on across the cases, so the counts are compared with values read
    // just before the step. The capture is new each time because the last two cases log the same
    // text.
    for (auto& c : cases) {
        bad.fail = c.fail;
        int before = counter.afterUpdates, updates = Count("x.Update");
        LogCapture capture;
        Log::SetQuiet(true);
        loop.Step();
        Log::SetQuiet(false);
        EXPECT_EQ(capture.Count(c.logged), 1) << c.kind << ": " << capture.Text();
        EXPECT_EQ(counter.afterUpdates, before + 1) << c.kind;
        EXPECT_EQ(Count("x.Update"), updates + 1) << c.kind;
    }
}

}  // namespace
