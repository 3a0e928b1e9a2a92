/*
 * Drives the event manager with small test doubles and checks which event a begin type picks, in
 * what order its steps run and when it ends. EventFixture puts a manager into the world, Event and
 * Condition build event objects beside it, InitEvents runs the start-up, and OnBegin_Func then
 * requests an event. Actions write their object names to the fixture's shared log, while the
 * manager notes finished keys in done and cleared, so the order can be read back afterwards.
 * Events are listed before InitEvents, or handed to ActivateEvent_Func when they are made later.
 * The last two tests put real dialogue actions into the steps.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/dialogue/EventStep_Action_Dialogue.h"
#include "framework/dialogue/EventSystem_Manager.h"
#include "tests/framework/dialogue/DialogueFixture.h"

namespace dialogue_test {
namespace {

namespace E = Brindle::FrameWork::Event;
using Result = E::EventSystem_Manager::ResultType;
using LayerType = E::EventSystem_Manager::LayerType;

// The two values only have to differ from each other and from 99, which a later test uses as a
// begin type without a layer entry.
constexpr E::BeginType Enter{1};
constexpr E::BeginType Leave{2};

class TestBegin : public E::Event_Begin {
    BRINDLE_COMPONENT(TestBegin, E::Event_Begin)
public:
    E::BeginType type;
    int screen = 0;
    E::BeginType GetBeginType() const override { return type; }
};

// The value is read when the manager asks, not when the condition is built, so a test may change
// it up to the request.
class TestCondition : public E::Event_Condition {
    BRINDLE_COMPONENT(TestCondition, E::Event_Condition)
public:
    bool value = true;
    E::ConditionType GetConditionType() const override { return 7; }
    bool IsConditionDone_Func() override { return value; }
};

// Unless waits is set, the action reports itself done as soon as it is told that it is the last.
// With waits set it holds its step until OnStep_Func is called.
class TestAction : public E::EventStep_Action {
    BRINDLE_COMPONENT(TestAction, E::EventStep_Action)
public:
    // Must be set before the action runs, because OnActionOverride_Func writes through it without
    // a check. EventFixture::Event points it at the fixture's log.
    std::vector<std::string>* log = nullptr;
    bool waits = false;  // advances only when told
    E::ActionType GetActionType() const override { return 5; }
    // True only for waits == false with _isLast == true; the other three combinations keep the
    // step from advancing by itself.
    bool IsAutoStepDone_Func(bool _isLast) override { return !waits && _isLast; }

protected:
    void OnActionOverride_Func() override { log->push_back(gameObject()->name); }
};

class TestEvent : public E::Event_Script {
    BRINDLE_COMPONENT(TestEvent, E::Event_Script)
public:
    std::string key;
    std::string GetEventKey() const override { return key; }
    // Each call replaces all three settings. Changing just the logic later means passing the
    // repeat flag and the layer again, and leaving logic out puts it back to AND.
    void Set(bool repeat, int layer_, Brindle::LogicType logic = Brindle::LogicType::AND) {
        isRepeat = repeat;
        layer = layer_;
        logicType = logic;
    }
    void AddBegin(TestBegin* b) { beginClassArr.push_back(b); }
    void AddCondition(TestCondition* c) { conditionClassArr.push_back(c); }
    // Steps run in the order in which they are appended.
    void AddStep(E::Event_Step* s) { stepClassArr.push_back(s); }
};

class TestEventManager : public E::EventSystem_Manager {
    BRINDLE_COMPONENT(TestEventManager, E::EventSystem_Manager)
public:
    std::vector<E::Event_Script*> events;
    // Stands in for saved progress. It outlives a second InitEvents on the same manager, which is
    // how a test plays the next start-up.
    std::set<std::string> cleared;
    std::vector<std::string> done;
    std::vector<E::Event_Script*> GetGroupClassArr() override { return events; }
    bool IsClearedEvent_Func(const std::string& k) override { return cleared.count(k) > 0; }
    // done keeps order and repeats, cleared keeps each key once: a repeatable event run twice
    // appears twice in done. Repeatable events enter cleared too, so being cleared does not by
    // itself mean being retired.
    void OnEventDone_Func(const std::string& k) override {
        done.push_back(k);
        cleared.insert(k);
    }
};

struct EventFixture : DialogueFixture {
    TestEventManager* events = nullptr;
    std::vector<std::string> log;

    EventFixture() {
        events = world.CreateObject("EventSystem", nullptr, true)->AddComponent<TestEventManager>();
        // Without an entry here a begin type has no layer type and its request finds nothing.
        // Tests that need another layer type replace the array before InitEvents.
        events->beginLayerDataArr = {{Enter, LayerType::Action}, {Leave, LayerType::Action}};
    }
    // Builds one object tree per event: Begin and Step objects under the event, action objects
    // under their step. For key "e" and steps {{"a", "b"}, {"c"}} this gives two steps whose
    // actions log "e.a", "e.b" and "e.c". A test that compares a begin's parent with its event
    // relies on this nesting.
    TestEvent* Event(const std::string& key, int layer, std::vector<E::BeginType> begins,
                     std::vector<std::vector<std::string>> steps, bool repeat = false) {
        auto* o = world.CreateObject(key.c_str(), nullptr, true);
        auto* e = o->AddComponent<TestEvent>();
        e->key = key;
        e->Set(repeat, layer);
        for (E::BeginType t : begins) {
            auto* b = world.CreateObject("Begin", o->transform(), true)->AddComponent<TestBegin>();
            b->type = t;
            e->AddBegin(b);
        }
        for (const auto& actions : steps) {
            auto* so = world.CreateObject("Step", o->transform(), true);
            auto* step = so->AddComponent<E::Event_Step>();
            std::vector<engine::Ref<E::EventStep_Action>> list;
            for (const std::string& name : actions) {
                auto* a =
                    world.CreateObject((key + "." + name).c_str(), so->transform(), true)->AddComponent<TestAction>();
                a->log = &log;
                list.push_back(a);
            }
            step->SetActionClassArr(std::move(list));
            e->AddStep(step);
        }
        events->events.push_back(e);
        return e;
    }
    TestCondition* Condition(TestEvent* e, bool value) {
        auto* c = world.CreateObject("Condition", e->transform(), true)->AddComponent<TestCondition>();
        c->value = value;
        e->AddCondition(c);
        return c;
    }
    // Valid only for events built by Event with steps, since the cast takes the action to be a
    // TestAction. Neither index is checked.
    TestAction* ActionOf(TestEvent* e, size_t step, size_t i) {
        return static_cast<TestAction*>(e->GetStepClassArr()[step]->GetActionClassArr()[i].Get());
    }
    void InitEvents() {
        // Start-up is done in three passes, in rising order.
        for (int layer = 0; layer < 3; ++layer) events->Init_Func(layer);
    }
};

// Action goes down to the next matching event when the highest layer's conditions fail, Condition
// judges the highest one alone, and None ignores layers.
TEST_F(EventFixture, TheLayerTypeDecidesWhichMatchingEventRuns) {
    struct Case {
        LayerType layerType;
        bool highPasses;
        Result result;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {LayerType::Action, true, Result::Actionable, {"high"}},
        {LayerType::Action, false, Result::Actionable, {"low"}},
        {LayerType::Condition, true, Result::Actionable, {"high"}},
        {LayerType::Condition, false, Result::ConditionFail, {}},
        {LayerType::None, true, Result::Actionable, {"low"}},  // list order
    };
    for (const Case& c : cases) {
        // Gives each row its own number in a failure message: a layer type of value 2 with
        // highPasses true shows as 21.
        SCOPED_TRACE(static_cast<int>(c.layerType) * 10 + c.highPasses);
        // A new manager per row starts with empty done, cleared and events. The previous row's
        // event objects stay in the world, but the new manager does not list them.
        world.Destroy(events->gameObject());
        loop.Step();
        events = world.CreateObject("EventSystem", nullptr, true)->AddComponent<TestEventManager>();
        events->beginLayerDataArr = {{Enter, c.layerType}};
        // The low layer is added first so that list order and layer order disagree; otherwise the
        // None row could not be told from the others.
        Event("low", 1, {Enter}, {{"a"}});
        TestEvent* high = Event("high", 5, {Enter}, {{"a"}});
        Condition(high, c.highPasses);
        InitEvents();
        EXPECT_EQ(events->OnBegin_Func(Enter), c.result);
        EXPECT_EQ(events->done, c.ran);
    }
}

TEST_F(EventFixture, ConditionsCombineByTheEventsLogic) {
    struct Case {
        Brindle::LogicType logic;
        std::vector<bool> values;
        Result result;
    };
    const Case cases[] = {
        {Brindle::LogicType::AND, {true, true}, Result::Actionable},
        {Brindle::LogicType::AND, {true, false}, Result::ConditionFail},
        {Brindle::LogicType::OR, {false, true}, Result::Actionable},
        {Brindle::LogicType::OR, {false, false}, Result::ConditionFail},
        {Brindle::LogicType::AND, {}, Result::Actionable},
    };
    // Start-up runs with no events at all. Each row's event joins later through
    // ActivateEvent_Func.
    InitEvents();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        TestEvent* e = Event("e" + std::to_string(n++), 0, {Enter}, {{"a"}}, true);
        // Repeats the values given to Event because Set overwrites them together with the logic.
        e->Set(true, 0, c.logic);
        for (bool v : c.values) Condition(e, v);
        events->ActivateEvent_Func(e);
        E::Event_Script* picked = nullptr;
        // Events of earlier rows are repeatable and still listen to Enter on the same layer, so
        // the filter admits only the begin lying under this row's event. Without it e0, which
        // passes, could answer for a later row.
        Result r = events->OnBegin_Func<TestBegin>(
            Enter, [e](TestBegin* b) { return b->gameObject()->transform()->Parent() == e->transform(); }, false,
            picked);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(picked, r == Result::Actionable ? e : nullptr);
    }
}

TEST_F(EventFixture, ARequestDuringARunningEventWaitsForItsEnd) {
    TestEvent* first = Event("first", 0, {Enter}, {{"a"}, {"b"}});
    Event("second", 0, {Leave}, {{"a"}});
    InitEvents();
    // Keeps the first step open, so the event is still running when OnBegin_Func returns and the
    // next request has something to wait for.
    ActionOf(first, 0, 0)->waits = true;
    EXPECT_EQ(events->OnBegin_Func(Enter), Result::Actionable);
    EXPECT_EQ(events->GetCurrentEvent(), first);
    // A check is answered at once and runs nothing; a request is held back.
    E::Event_Script* would = nullptr;
    EXPECT_EQ(events->OnBegin_Func<TestBegin>(Leave, nullptr, true, would), Result::Actionable);
    EXPECT_EQ(would->GetEventKey(), "second");
    // None here means neither started nor refused: the request went into the reserve, as the count
    // of 1 shows.
    EXPECT_EQ(events->OnBegin_Func(Leave), Result::None);
    EXPECT_EQ(events->GetReserveCount(), 1u);
    EXPECT_EQ(log, std::vector<std::string>{"first.a"});
    events->OnStep_Func();  // the waiting action is done
    // One OnStep_Func carries everything through: first.a ends, first.b runs and ends by itself,
    // the event finishes, and the reserved request starts and finishes second.
    EXPECT_EQ(log, (std::vector<std::string>{"first.a", "first.b", "second.a"}));
    EXPECT_EQ(events->done, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(events->IsActivate());
    EXPECT_EQ(events->GetReserveCount(), 0u);
}

TEST_F(EventFixture, ANonRepeatableEventRunsOnceAndStaysRetiredAcrossStartUps) {
    Event("once", 0, {Enter, Leave}, {{"a"}});
    Event("again", 0, {Leave}, {{"a"}}, true);
    InitEvents();
    EXPECT_EQ(events->OnBegin_Func(Enter), Result::Actionable);
    EXPECT_EQ(events->OnBegin_Func(Enter), Result::Empty);
    // "once" also listens to Leave and stands earlier in the list. That "again" runs here shows
    // that finishing under one begin type retires an event from all its begin types.
    EXPECT_EQ(events->OnBegin_Func(Leave), Result::Actionable);
    EXPECT_EQ(events->OnBegin_Func(Leave), Result::Actionable);
    EXPECT_EQ(events->done, (std::vector<std::string>{"once", "again", "again"}));
    // The next start-up: the completed event is not listed, the repeatable one is.
    auto kept = events->cleared;
    // cleared now holds both keys, so it is the repeat flag that keeps "again" in the list.
    InitEvents();
    EXPECT_TRUE(events->GetEventList_Func(Enter).empty());
    ASSERT_EQ(events->GetEventList_Func(Leave).size(), 1u);
    EXPECT_EQ(events->GetEventList_Func(Leave)[0]->GetEventKey(), "again");
}

TEST_F(EventFixture, StepsRunTheirActionsInOrderAndAdvanceAfterTheLast) {
    TestEvent* e = Event("e", 0, {Enter}, {{"a", "b"}, {"c"}});
    InitEvents();
    // Step 1, action 0 is "c". Holding it leaves the event active after all three actions have
    // run, which separates running an action from finishing its step.
    ActionOf(e, 1, 0)->waits = true;
    events->OnBegin_Func(Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"e.a", "e.b", "e.c"}));
    EXPECT_TRUE(events->IsActivate()) << "the last step waits for its action";
    events->OnStep_Func();
    EXPECT_EQ(events->done, std::vector<std::string>{"e"});
}

TEST_F(EventFixture, BadEventsEndCleanlyAndSayWhy) {
    // Capturing has to begin before InitEvents, because the missing steps are reported at start-up
    // and not at the request.
    engine::LogCapture capture;
    Event("empty", 0, {Enter}, {});
    InitEvents();
    EXPECT_TRUE(capture.Contains("'empty' has no steps"));
    // An event without steps can still be picked; it counts as done within the same call and does
    // not block the manager.
    EXPECT_EQ(events->OnBegin_Func(Enter), Result::Actionable);
    EXPECT_EQ(events->done, std::vector<std::string>{"empty"});
    EXPECT_FALSE(events->IsActivate());
    EXPECT_EQ(events->OnBegin_Func(E::BeginType{99}), Result::Empty);
    EXPECT_TRUE(capture.Contains("begin type 99 has no layer type"));
    EXPECT_TRUE(capture.Contains("no event listens to the begin type 99"));
}

TEST_F(EventFixture, DialogueStepsFlowIntoEachOtherAndTheEventGoesOnAfterTheBox) {
    // Three conversations: each ends at its group's last row.
    AddRow(Row("bye", "sage", {Answer("")}, "C"));
    AddRow(Row("ask", "hero", {Answer("yes", "", "y"), Answer("no", "bye", "n")}, "A"));
    AddRow(Row("tell", "sage", {Answer("")}, "B"));
    Init();
    // Event can only build steps of TestActions, so it gets none here and the dialogue steps are
    // added by hand before InitEvents.
    TestEvent* e = Event("talk", 0, {Enter}, {});
    for (const char* key : {"ask", "tell"}) {
        auto* step = world.CreateObject("Step", e->transform(), true)->AddComponent<E::Event_Step>();
        auto* a = step->gameObject()->AddComponent<E::EventStep_Action_Dialogue>();
        a->SetDialKey(key);
        step->SetActionClassArr({a});
        e->AddStep(step);
    }
    struct Case {
        int answer;
        std::vector<std::string> rows;  // shown after the answer
    };
    // Answer 0 has no next line, so the first conversation ends and the second step shows "tell".
    // Answer 1 leads to "bye" first, and "tell" follows when that is over.
    for (Case c : {Case{0, {"tell"}}, Case{1, {"bye", "tell"}}}) {
        SCOPED_TRACE(c.answer);
        // The event is not repeatable: with "talk" still in cleared, the second round's InitEvents
        // would leave it out and nothing would open.
        events->cleared.clear();
        events->done.clear();
        InitEvents();
        events->OnBegin_Func(Enter);
        Settle();
        ASSERT_EQ(Shown(), "ask");
        buttons[c.answer]->CallBtn_Func();
        for (const std::string& row : c.rows) {
            Settle();
            EXPECT_EQ(Shown(), row);
            EXPECT_TRUE(adapter->groupObj->ActiveSelf()) << "the box stays open between the steps";
            EXPECT_TRUE(events->done.empty());
            panel->CallBtn_Main_Func();
        }
        // No Settle comes after the last press, so closing the box and finishing the event both
        // happen inside that call.
        EXPECT_EQ(Shown(), "closed");
        EXPECT_EQ(events->done, std::vector<std::string>{"talk"});
    }
}

TEST_F(EventFixture, ADialogueStepWithAnUnknownLineLetsTheEventGoOn) {
    Init();
    TestEvent* e = Event("talk", 0, {Enter}, {});
    auto* step = e->gameObject()->AddComponent<E::Event_Step>();
    auto* a = e->gameObject()->AddComponent<E::EventStep_Action_Dialogue>();
    a->SetDialKey("missing");
    step->SetActionClassArr({a});
    e->AddStep(step);
    InitEvents();
    engine::LogCapture capture;
    events->OnBegin_Func(Enter);
    // The failed lookup is reported and the step then counts as finished. If it waited for a box
    // that never opens, the event would block later requests.
    EXPECT_TRUE(capture.Contains("no line 'missing'"));
    EXPECT_EQ(events->done, std::vector<std::string>{"talk"});
}

}  // namespace
}  // namespace dialogue_test
