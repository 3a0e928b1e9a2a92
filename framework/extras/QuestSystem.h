#pragma once
// Routes game events to quests. A game reports progress as a condition type (a
// text such as a kill or a purchase kind) with a value; every user quest
// registered for that type adds the value to its base, checks its goal, stores
// the new value in the user's record and notifies the listeners. The concrete
// system says how values add up, when a goal is reached and what the base of a
// Constant quest is.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/extras/QuestStackType.h"
#include "framework/time/Observer_Manager.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace Brindle::Extras {

template <class ValueType>
class QuestSystem : public engine::Component {
    BRINDLE_COMPONENT(QuestSystem, engine::Component)
public:
    // A quest's definition.
    class IQuestData {
    public:
        virtual ~IQuestData() = default;
        virtual std::string GetConditionType() const = 0;
        virtual ValueType GetGoalValue() const = 0;
        virtual QuestStackType GetQuestStackType() const = 0;
    };
    class IQuestDataManager {
    public:
        virtual ~IQuestDataManager() = default;
        // The definition of a quest key; null when the source has none.
        virtual IQuestData* GetQuestData_Func(const std::string& _questDataKey) = 0;
    };
    // The user's record of one quest.
    class IUesrQuestData {
    public:
        virtual ~IUesrQuestData() = default;
        virtual std::string GetQuestDataKey() const = 0;
        virtual ValueType GetCurrentValue() const = 0;
        virtual void SetCurrentValue_Func(ValueType _currentValue, bool _isGoal) = 0;
    };

    using ProgressObs = Observer_Action<bool, ValueType, ValueType>;

    std::map<std::string, std::vector<std::shared_ptr<IUesrQuestData>>> questDic;
    // A scene object (a component) implementing the source; null once it is destroyed.
    engine::Ref<IQuestDataManager> iQuestDataManager;
    Action<ValueType> additionResultDel;
    // (goal reached, new value, goal value); made with the system.
    std::unique_ptr<ProgressObs> progressObs = std::make_unique<ProgressObs>();

    void Init_Func() {
        questDic.clear();
        Deactivate_Func(true);
    }
    // The source must be an engine object, so that its end is seen; another one is refused.
    void Activate_Func(IQuestDataManager* _iQuestDataManager) {
        iQuestDataManager = _iQuestDataManager;
        if (_iQuestDataManager && !iQuestDataManager)
            engine::Log::Error("QuestSystem on '" + gameObject()->name +
                               "': the definition source is not a scene object (a component); it is not used");
    }

    // A quest registered twice is in the list twice.
    void SetQuest_Func(const std::string& _conditionType, std::shared_ptr<IUesrQuestData> _iQuest) {
        questDic[_conditionType].push_back(std::move(_iQuest));
    }

    // Nothing for a condition type without registered quests.
    void OnProgress_Func(const std::string& _conditionType, ValueType _value) {
        auto it = questDic.find(_conditionType);
        if (it == questDic.end()) return;
        // A listener may register or drop quests: walk a copy.
        const std::vector<std::shared_ptr<IUesrQuestData>> quests = it->second;
        for (const auto& quest : quests) {
            if (!quest) continue;
            IQuestDataManager* source = iQuestDataManager.Get();
            IQuestData* data = source ? source->GetQuestData_Func(quest->GetQuestDataKey()) : nullptr;
            if (!data) {
                engine::Log::Error("QuestSystem: quest '" + quest->GetQuestDataKey() + "' under condition '" +
                                   _conditionType + "' has no definition" +
                                   (source ? "" : " (no definition source is active, or it is gone)") +
                                   "; its progress is skipped");
                continue;
            }
            Result(*quest, *data, _value);
        }
    }

    void Subscribe_Progress_Func(const Action<bool, ValueType, ValueType>& _action) {
        progressObs->Subscribe_Func(_action);
    }
    void Unsubscribe_Progress_Func(const Action<bool, ValueType, ValueType>& _action) {
        progressObs->Unsubscribe_Func(_action);
    }

    // Without _isInit: every listener goes and every list empties (the condition types stay).
    void Deactivate_Func(bool _isInit) {
        if (_isInit) return;
        progressObs->UnsubscribeAll_Func();
        for (auto& [type, quests] : questDic) quests.clear();
    }

protected:
    virtual ValueType GetConstantCurrentValue_Func(const std::string& _conditionType, IQuestData& _iQuestData) = 0;
    virtual ValueType GetAddition_Func(ValueType _leftValue, ValueType _rightValue) = 0;
    virtual bool IsGoal_Func(ValueType _currentValue, ValueType _goalValue) = 0;

private:
    void Result(IUesrQuestData& quest, IQuestData& data, ValueType value) {
        const ValueType goal = data.GetGoalValue();
        ValueType base{};
        switch (data.GetQuestStackType()) {
            case QuestStackType::Moment: base = quest.GetCurrentValue(); break;
            case QuestStackType::Constant: base = GetConstantCurrentValue_Func(data.GetConditionType(), data); break;
            case QuestStackType::None: break;
        }
        const ValueType next = GetAddition_Func(value, base);
        const bool reached = IsGoal_Func(next, goal);
        quest.SetCurrentValue_Func(next, reached);
        progressObs->Notify_Func(reached, next, goal);
    }
};

}  // namespace Brindle::Extras
