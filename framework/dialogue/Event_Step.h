/*
 * Holds the ordered action references that the event manager walks when it runs the step.
 */
#pragma once
// One step of an event: its actions, run in order.
#include <vector>

#include "framework/dialogue/EventStep_Action.h"

namespace Brindle::FrameWork::Event {

class Event_Step : public engine::Component {
    BRINDLE_COMPONENT(Event_Step, engine::Component)
public:
    const std::vector<engine::Ref<EventStep_Action>>& GetActionClassArr() const { return actionClassArr; }
    // Replaces the whole list. The manager iterates over a copy, so a change made while the step
    // runs applies from its next run.
    void SetActionClassArr(std::vector<engine::Ref<EventStep_Action>> _arr) { actionClassArr = std::move(_arr); }

    template <class V>
    void Reflect(V& v) {
        v.Field("actionClassArr", actionClassArr);
    }

protected:
    std::vector<engine::Ref<EventStep_Action>> actionClassArr;
};

}  // namespace Brindle::FrameWork::Event
