#pragma once
// An event: when it may start (begin components), what must hold (conditions,
// combined by AND or OR) and what it does (steps of actions). A project
// supplies the concrete event with its key.
#include <string>
#include <vector>

#include "framework/dialogue/Event_Begin.h"
#include "framework/dialogue/Event_Condition.h"
#include "framework/dialogue/Event_Step.h"
#include "framework/util/CompareType.h"

namespace Brindle::FrameWork::Event {

class Event_Script : public engine::Component {
    BRINDLE_COMPONENT(Event_Script, engine::Component)
public:
    ~Event_Script() override = 0;

    virtual std::string GetEventKey() const = 0;
    const std::vector<engine::Ref<Event_Begin>>& GetBeginClassArr() const { return beginClassArr; }
    const std::vector<engine::Ref<Event_Condition>>& GetConditionClassArr() const { return conditionClassArr; }
    const std::vector<engine::Ref<Event_Step>>& GetStepClassArr() const { return stepClassArr; }
    bool IsRepeat() const { return isRepeat; }
    int GetLayer() const { return layer; }
    LogicType GetLogicType() const { return logicType; }
    // No conditions hold; otherwise they combine by the logic type.
    bool IsConditionDone_Func() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("isRepeat", isRepeat);
        v.Field("layer", layer);
        v.Field("beginClassArr", beginClassArr);
        v.Field("conditionClassArr", conditionClassArr);
        v.Field("logicType", logicType);
        v.Field("stepClassArr", stepClassArr);
    }

protected:
    bool isRepeat = false;
    int layer = 0;
    std::vector<engine::Ref<Event_Begin>> beginClassArr;
    std::vector<engine::Ref<Event_Condition>> conditionClassArr;
    LogicType logicType = LogicType::AND;
    std::vector<engine::Ref<Event_Step>> stepClassArr;
};

}  // namespace Brindle::FrameWork::Event
