/*
 * Combines an event's conditions and runs single actions. An action does its work first, and only
 * then does IsAutoStepDone_Func decide whether the manager advances.
 */
#include "framework/dialogue/Event_Script.h"

#include "framework/dialogue/EventSystem_Manager.h"

namespace Brindle::FrameWork::Event {

Event_Script::~Event_Script() = default;

bool Event_Script::IsConditionDone_Func() const {
    if (conditionClassArr.empty()) return true;
    std::vector<ILogic_C*> items;
    items.reserve(conditionClassArr.size());
    // An empty reference is passed on as a null item, not dropped, so items matches the condition
    // list in length and order.
    for (const auto& c : conditionClassArr) items.push_back(c.Get());
    return Extention_C::IsLogicallyTrue_Func(items, logicType);
}

EventStep_Action::~EventStep_Action() = default;

void EventStep_Action::OnAction_Func(bool _isCalledLastAction) {
    OnActionOverride_Func();
    if (IsAutoStepDone_Func(_isCalledLastAction)) {
        if (EventSystem_Manager* m = EventSystem_Manager::Instance.Get()) m->OnStep_Func();
    }
}

BRINDLE_REGISTER(Event_Step)

}  // namespace Brindle::FrameWork::Event
