/*
 * Gives dialogue tests a fully wired scene and records what the dialogue code reports back. A test
 * adds rows, calls Init, opens a row by its key and steps the loop; the manager reads rows from
 * its own table, the panel shows them through its adapter, and answers and endings are kept as
 * short strings. Texts are found by key, so the names built by Row must match the entries in the
 * panel's map. Speaker names must match the keys of speakerClassDic in the same way.
 */
#pragma once
// A headless world with a dialogue panel of four answer buttons, two speaker
// figures and a table built in code; texts come from a small key map.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/dialogue/DialogueSystem_Manager.h"
#include "framework/dialogue/DialogueTable_C.h"
#include "framework/dialogue/UI_Dialogue_Script.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"

namespace dialogue_test {

namespace D = Brindle::FrameWork::Dialogue;

class TestPanel : public D::UI_Dialogue_Script {
    BRINDLE_COMPONENT(TestPanel, D::UI_Dialogue_Script)
public:
    std::map<std::string, std::string> texts;
    float interval = 0.01f;
    float GetDescSequentialInterval() const override { return interval; }
    std::string GetLcz_Func(const std::string& _key) override {
        auto it = texts.find(_key);
        // An unknown key gives an empty text and no error, so a blank label in a test can mean a
        // missing map entry.
        return it == texts.end() ? std::string{} : it->second;
    }
};

class TestButton : public D::UI_Dialogue_Button {
    BRINDLE_COMPONENT(TestButton, D::UI_Dialogue_Button)
};

class TestSpeaker : public D::Dialogue_Speaker {
    BRINDLE_COMPONENT(TestSpeaker, D::Dialogue_Speaker)
public:
    std::vector<std::string> triggers;
    void Activate_Func(const std::string& _trigger) override {
        // Recorded before the base class runs, so the list shows the request whatever the base
        // makes of it.
        triggers.push_back(_trigger);
        D::Dialogue_Speaker::Activate_Func(_trigger);
    }
};

class TestDialogueManager : public D::DialogueSystem_Manager {
    BRINDLE_COMPONENT(TestDialogueManager, D::DialogueSystem_Manager)
public:
    D::DialogueTable_C table;
    bool hasTable = true;
    // With hasTable off the manager gets null, as in a project without a dialogue table.
    D::IDB_Dialogue* GetDialogueDB_Func() override { return hasTable ? &table : nullptr; }
};

// With next and callback left out, the answer names neither a following row nor a callback.
inline D::DialogueAnswer_C Answer(std::string lcz, std::string next = {}, std::string callback = {}) {
    D::DialogueAnswer_C a;
    a.lczKey = std::move(lcz);
    a.nextDialogueDataKey = std::move(next);
    a.callbackKey = std::move(callback);
    return a;
}

inline D::DialogueRow_C Row(std::string key, std::string speaker, std::vector<D::DialogueAnswer_C> answers,
                            std::string group = "G") {
    D::DialogueRow_C r;
    // Copied and not moved, because descLczKey still needs it. Speaker is moved only after
    // nameLczKey has used it, as a moved-from string has no dependable content. Key "a" with
    // speaker "hero" gives "desc_a" and "name_hero".
    r.key = key;
    r.groupKey = std::move(group);
    r.nameLczKey = "name_" + speaker;
    r.descLczKey = "desc_" + key;
    r.speakerType = std::move(speaker);
    r.speakerAniTrigger = "talk";
    r.btnDataArr = std::move(answers);
    return r;
}

struct DialogueFixture : ::testing::Test {
    // Must stay ahead of loop, which is constructed from it.
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* canvas = nullptr;
    TestDialogueManager* manager = nullptr;
    TestPanel* panel = nullptr;
    D::PropertyAdapter_UI_Dialogue_Script* adapter = nullptr;
    std::vector<TestButton*> buttons;
    TestSpeaker* hero = nullptr;
    TestSpeaker* sage = nullptr;
    // What the owner's callbacks heard.
    std::vector<std::string> answers;
    std::vector<std::string> dones;
    // Handed back to the manager by the answer callback; a test can set it to false to see the
    // other outcome.
    bool answerResult = true;

    DialogueFixture() {
        canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        auto* root = world.CreateObject("Dialogue", canvas->transform(), true);
        panel = root->AddComponent<TestPanel>();
        adapter = root->AddComponent<D::PropertyAdapter_UI_Dialogue_Script>();
        panel->SetPropertyAdapter(adapter);
        // The panel component sits on the parent of this object, so switching the group off leaves
        // the panel's own object as it is.
        adapter->groupObj = world.CreateObject("Group", root->transform(), true);
        auto* g = adapter->groupObj->transform();
        adapter->nameTmp = world.CreateObject("Name", g, true)->AddComponent<engine::Text>();
        adapter->descTmp = world.CreateObject("Desc", g, true)->AddComponent<engine::Text>();
        adapter->mainBtnObj = world.CreateObject("Continue", g, true);
        adapter->dimObj = world.CreateObject("Dim", g, true);
        auto* list = world.CreateObject("Answers", g, true);
        adapter->btnGroupRtrf = list->rectTransform();
        list->rectTransform()->SetSizeDelta({600, 0});
        for (int i = 0; i < 4; ++i) {
            auto* b = world.CreateObject(("Answer" + std::to_string(i)).c_str(), list->transform(), true);
            auto* btn = b->AddComponent<TestButton>();
            auto* ba = b->AddComponent<D::PropertyAdapter_UI_Dialogue_Button>();
            // The id, the place in btnClassArr and the place in buttons are the same number, so a
            // test can use one index for all three.
            ba->id = i;
            ba->img = b->AddComponent<engine::Image>();
            ba->tmp = world.CreateObject("Label", b->transform(), true)->AddComponent<engine::Text>();
            btn->SetPropertyAdapter(ba);
            adapter->btnClassArr.push_back(btn);
            buttons.push_back(btn);
        }
        hero = world.CreateObject("Hero", g, true)->AddComponent<TestSpeaker>();
        sage = world.CreateObject("Sage", g, true)->AddComponent<TestSpeaker>();
        panel->speakerClassDic = {{"hero", hero}, {"sage", sage}};
        manager = world.CreateObject("DialogueSystem", nullptr, true)->AddComponent<TestDialogueManager>();
        // The panel must exist by now, which is why the manager is created after it.
        manager->SetUiDialogueClass(panel);
        panel->texts = {{"name_hero", "Hero"}, {"name_sage", "Sage"}, {"yes", "Yes"}, {"no", "No"}, {"maybe", "Maybe"}};
    }

    void AddRow(D::DialogueRow_C r) {
        // The text must be stored before the row is moved away on the next line. emplace keeps an
        // existing entry, so a test that sets its own text for desc_<key> beforehand keeps it.
        panel->texts.emplace(r.descLczKey, "Line " + r.key);
        manager->table.rowArr.push_back(std::move(r));
    }
    // Kept apart from the constructor, so a test can add rows or switch hasTable off before the
    // manager is initialized. The layers run in ascending order.
    void Init() {
        manager->Init_Func(0);
        manager->Init_Func(1);
        manager->Init_Func(2);
    }
    void Open(const std::string& key) {
        // Both callbacks capture this, so they are valid only while the fixture lives; the fixture
        // also owns the world that holds the manager.
        manager->OnDialogue_Func(
            key,
            [this](const std::string& k, int id, const std::string& cb, const std::optional<std::string>& next) {
                // Key "a", button 1, callback "give" and next row "b" are recorded as
                // "a:1:give>b"; without a next row the entry ends in ">none".
                answers.push_back(k + ":" + std::to_string(id) + ":" + cb + ">" + next.value_or("none"));
                return answerResult;
            },
            [this](const std::string& k, const std::string& group) { dones.push_back(k + "/" + group); });
    }
    // Lets the typing finish.
    void Settle() { loop.StepSeconds(0.5); }
    std::string Shown() const {
        const D::IDialogueData* d = manager->GetCurrentDialogueData();
        // "closed" stands for no current row, so no test row should use it as a key.
        return d ? d->GetKey() : "closed";
    }
    // Call Settle first when the whole line is expected, since typing takes time.
    std::string Desc() const { return adapter->descTmp->GetText(); }
    int ShownButtons() const {
        int n = 0;
        // Each active button adds 1. Only the button objects are asked, so the state of the group
        // above them needs its own check.
        for (auto* b : buttons) n += b->gameObject()->ActiveSelf();
        return n;
    }
};

}  // namespace dialogue_test
