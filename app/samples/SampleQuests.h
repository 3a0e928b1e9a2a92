#pragma once
// Quest sample: buttons report progress (a slime defeated, a gem picked up, a
// level gained); the quests registered for that condition advance, their bars
// and counts follow, a reached goal turns its row green, and each progress
// notice is printed. The level quest is measured from the level itself.
#include <memory>
#include <string>
#include <vector>

#include "framework/extras/QuestSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace samples {

class SampleQuestBoard;

// Whole numbers that add up; a goal is reached at or above it.
class SampleQuests : public Brindle::Extras::QuestSystem<int> {
    BRINDLE_COMPONENT(SampleQuests, Brindle::Extras::QuestSystem<int>)
public:
    engine::Ref<SampleQuestBoard> board;  // gives the value of constant conditions

    template <class V>
    void Reflect(V& v) {
        v.Field("board", board);
    }

protected:
    int GetConstantCurrentValue_Func(const std::string& _conditionType, IQuestData& _iQuestData) override;
    int GetAddition_Func(int _leftValue, int _rightValue) override { return _leftValue + _rightValue; }
    bool IsGoal_Func(int _currentValue, int _goalValue) override { return _currentValue >= _goalValue; }
};

// One quest: its definition, the user's stored value, and its row on screen.
struct SampleQuestRow {
    std::string key;
    std::string conditionType;
    int goal = 1;
    Brindle::Extras::QuestStackType stackType = Brindle::Extras::QuestStackType::Moment;
    int currentValue = 0;  // the user's stored progress
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> countLabel;
    engine::Ref<engine::Image> rowImage;  // tinted doneColor once the goal is reached
    engine::Color doneColor{0.29f, 0.87f, 0.5f, 1};

    template <class V>
    void Reflect(V& v) {
        v.Field("key", key);
        v.Field("conditionType", conditionType);
        v.Field("goal", goal);
        v.Field("stackType", stackType);
        v.Field("currentValue", currentValue);
        v.Field("fill", fill);
        v.Field("countLabel", countLabel);
        v.Field("rowImage", rowImage);
        v.Field("doneColor", doneColor);
    }
};

class SampleQuestBoard : public engine::Component, public SampleQuests::IQuestDataManager {
    BRINDLE_COMPONENT(SampleQuestBoard, engine::Component)
public:
    engine::Ref<SampleQuests> quests;
    std::vector<SampleQuestRow> rowArr;
    engine::Ref<engine::Text> noticeLabel;
    engine::Ref<engine::Text> levelLabel;
    int level = 1;

    void Start() override;
    SampleQuests::IQuestData* GetQuestData_Func(const std::string& _questDataKey) override;
    int GetLevel() const { return level; }

    // Buttons.
    void DefeatSlime_Func();
    void PickGem_Func();
    void LevelUp_Func();

    void Redraw_Func(const SampleQuestRow& _row, bool _isGoal);

    template <class V>
    void Reflect(V& v) {
        v.Field("quests", quests);
        v.Field("rowArr", rowArr);
        v.Field("noticeLabel", noticeLabel);
        v.Field("levelLabel", levelLabel);
        v.Field("level", level);
        v.Method("DefeatSlime_Func", &SampleQuestBoard::DefeatSlime_Func);
        v.Method("PickGem_Func", &SampleQuestBoard::PickGem_Func);
        v.Method("LevelUp_Func", &SampleQuestBoard::LevelUp_Func);
    }

private:
    class Definition;
    class UserQuest;
    std::vector<std::unique_ptr<Definition>> definitions;
    void Report(const std::string& _conditionType, int _value);
};

}  // namespace samples
