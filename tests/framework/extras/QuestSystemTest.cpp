/*
 * Checks how a quest system turns progress reports into stored values and goal notices. A report
 * names a condition; for the quests registered under it the system looks up the definition, picks
 * a base value by stack type, adds the report, tests the goal, writes the result to the user's
 * quest and tells the listeners. The classes here supply int arithmetic plus definitions and user
 * quests held in memory. The fixture initializes the system, activates it with the definition
 * source and subscribes one listener before a test registers quests.
 */
#include "framework/extras/QuestSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace {

using Brindle::Action;
using Brindle::Extras::QuestStackType;

class IntQuests : public Brindle::Extras::QuestSystem<int> {
    BRINDLE_COMPONENT(IntQuests, Brindle::Extras::QuestSystem<int>)
public:
    int constantBase = 7;

protected:
    int GetConstantCurrentValue_Func(const std::string&, IQuestData&) override { return constantBase; }
    int GetAddition_Func(int left, int right) override { return left + right; }
    // Equality counts as reached, so 8 plus 2 meets a goal of 10, and values past the goal still
    // count.
    bool IsGoal_Func(int current, int goal) override { return current >= goal; }
};

struct Definition : IntQuests::IQuestData {
    std::string condition;
    int goal;
    QuestStackType stack;
    Definition(std::string c, int g, QuestStackType s) : condition(std::move(c)), goal(g), stack(s) {}
    std::string GetConditionType() const override { return condition; }
    int GetGoalValue() const override { return goal; }
    QuestStackType GetQuestStackType() const override { return stack; }
};

// The source is a scene component because Activate_Func refuses one that is not. The map owns the
// definitions and lookups hand out borrowed pointers. An unknown key yields null, which the system
// has to report and skip.
class Definitions : public engine::Component, public IntQuests::IQuestDataManager {
    BRINDLE_COMPONENT(Definitions, engine::Component)
public:
    std::map<std::string, std::unique_ptr<Definition>> byKey;
    IntQuests::IQuestData* GetQuestData_Func(const std::string& key) override {
        auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : it->second.get();
    }
};

struct UserQuest : IntQuests::IUesrQuestData {
    std::string key;
    int current;
    bool goal = false;
    UserQuest(std::string k, int c) : key(std::move(k)), current(c) {}
    std::string GetQuestDataKey() const override { return key; }
    int GetCurrentValue() const override { return current; }
    void SetCurrentValue_Func(int value, bool isGoal) override {
        // The value written here is the base of a Moment quest's next report, so consecutive
        // reports accumulate.
        current = value;
        goal = isGoal;
    }
};

struct QuestTest : ::testing::Test {
    // Declared first because the members below are created in it during their own initialization.
    engine::World world;
    IntQuests* quests = world.CreateObject("Quests")->AddComponent<IntQuests>();
    // The reference is good for as long as its scene object lives; a test that destroys the object
    // must not use it afterwards.
    Definitions& definitions = *world.CreateObject("Definitions")->AddComponent<Definitions>();
    // One entry per notice: goal reached, new value, goal value.
    std::vector<std::tuple<bool, int, int>> heard;

    QuestTest() {
        definitions.byKey["kill10"] = std::make_unique<Definition>("kill", 10, QuestStackType::Moment);
        definitions.byKey["kill10constant"] = std::make_unique<Definition>("kill", 10, QuestStackType::Constant);
        definitions.byKey["fresh"] = std::make_unique<Definition>("buy", 3, QuestStackType::None);
        quests->Init_Func();
        quests->Activate_Func(&definitions);
        quests->Subscribe_Progress_Func(
            Action<bool, int, int>([this](bool r, int v, int g) { heard.emplace_back(r, v, g); }));
    }
    // Registers a quest and returns a shared handle, so a test can still read the quest after the
    // system has dropped it.
    std::shared_ptr<UserQuest> Take(const std::string& condition, const std::string& key, int current) {
        auto q = std::make_shared<UserQuest>(key, current);
        quests->SetQuest_Func(condition, q);
        return q;
    }
};

TEST_F(QuestTest, EachStackTypeAddsTheReportToItsBase) {
    const struct {
        const char* key;
        int stored;
        int report;
        int stores;
        bool reached;
    } cases[] = {
        {"kill10", 3, 2, 5, false},  // Moment: from the stored value
        {"kill10", 8, 2, 10, true},
        {"kill10constant", 100, 1, 8, false},  // Constant: from the game's value (7), whatever is stored
        {"fresh", 50, 3, 3, true},             // None: from nothing
    };
    for (const auto& c : cases) {
        // Drops the quests and listeners of the case before, so that one report yields exactly one
        // notice. The fixture's listener goes too, hence the new subscription. The definition
        // source stays in use, as no Activate_Func follows.
        quests->Deactivate_Func(false);
        heard.clear();
        quests->Subscribe_Progress_Func(
            Action<bool, int, int>([this](bool r, int v, int g) { heard.emplace_back(r, v, g); }));
        const std::string condition = definitions.byKey[c.key]->condition;
        auto q = Take(condition, c.key, c.stored);
        quests->OnProgress_Func(condition, c.report);
        EXPECT_EQ(q->current, c.stores) << c.key << " from " << c.stored;
        EXPECT_EQ(q->goal, c.reached) << c.key << " from " << c.stored;
        ASSERT_EQ(heard.size(), 1u) << c.key;
        EXPECT_EQ(heard[0], std::make_tuple(c.reached, c.stores, definitions.byKey[c.key]->goal)) << c.key;
    }
}

// The report of 2 takes a from 3 to 5 and b from 8 to 10, while the buy quest hears nothing. Once
// a is registered again, a report of 1 reaches it twice, from 5 to 7, and b once, from 10 to 11,
// which makes three notices.
TEST_F(QuestTest, QuestsOfOneConditionHearInRegistrationOrder) {
    auto a = Take("kill", "kill10", 3);
    auto b = Take("kill", "kill10", 8);
    Take("buy", "fresh", 0);
    quests->OnProgress_Func("kill", 2);
    EXPECT_EQ(a->current, 5);
    EXPECT_EQ(b->current, 10);
    EXPECT_EQ(heard, (std::vector<std::tuple<bool, int, int>>{{false, 5, 10}, {true, 10, 10}}));
    // A reached goal keeps hearing; a quest registered twice hears twice.
    quests->SetQuest_Func("kill", a);
    heard.clear();
    quests->OnProgress_Func("kill", 1);
    EXPECT_EQ(a->current, 7);
    EXPECT_EQ(b->current, 11);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(QuestTest, UnknownConditionsDoNothingAndUnknownDefinitionsAreNamed) {
    auto q = Take("kill", "kill10", 3);
    quests->OnProgress_Func("nobody registered this", 5);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(q->current, 3);

    // The orphan shares its condition with q, so a single report meets both a missing definition
    // and a present one. The message has to name the quest key as well as the condition.
    auto orphan = Take("kill", "no such quest", 1);
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    quests->OnProgress_Func("kill", 2);
    // The quiet setting is global, so it is switched back right after the call. The capture
    // receives messages even while it is on.
    engine::Log::SetQuiet(false);
    EXPECT_EQ(orphan->current, 1);
    EXPECT_EQ(q->current, 5);  // the others still progress
    EXPECT_TRUE(log.Contains("'no such quest'")) << log.Text();
    EXPECT_TRUE(log.Contains("'kill'")) << log.Text();
}

TEST_F(QuestTest, DeactivatingForgetsQuestsAndListenersButNotConditions) {
    auto q = Take("kill", "kill10", 3);
    quests->Deactivate_Func(true);  // the initial call changes nothing
    quests->OnProgress_Func("kill", 1);
    EXPECT_EQ(q->current, 4);
    EXPECT_EQ(heard.size(), 1u);

    quests->Deactivate_Func(false);
    quests->OnProgress_Func("kill", 1);
    EXPECT_EQ(q->current, 4);
    EXPECT_EQ(heard.size(), 1u);
    // Asserted before the lookup below, because indexing a standard map inserts a missing key and
    // would hide its absence.
    ASSERT_EQ(quests->questDic.count("kill"), 1u);
    EXPECT_TRUE(quests->questDic["kill"].empty());

    auto again = Take("kill", "kill10", 0);
    quests->OnProgress_Func("kill", 1);
    EXPECT_EQ(again->current, 1);
    EXPECT_EQ(heard.size(), 1u);  // the listeners went with the deactivation
}

// The definition source goes before the system: progress is skipped and named,
// never read from the freed source; a source that is no scene object is refused.
TEST_F(QuestTest, ADefinitionSourceGoneFirstIsNoLongerRead) {
    auto q = Take("kill", "kill10", 3);
    world.Destroy(definitions.gameObject());
    // Completes the destruction before the next report, so the system meets a source that is
    // really gone.
    world.RunEndOfFrame();
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    quests->OnProgress_Func("kill", 2);
    struct Plain : IntQuests::IQuestDataManager {
        IntQuests::IQuestData* GetQuestData_Func(const std::string&) override { return nullptr; }
    } plain;
    quests->Activate_Func(&plain);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(q->current, 3);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(log.Contains("no definition source is active, or it is gone")) << log.Text();
    EXPECT_TRUE(log.Contains("'Quests': the definition source is not a scene object")) << log.Text();
    EXPECT_EQ(quests->iQuestDataManager.Get(), nullptr);
}

}  // namespace
