#pragma once
// One action of an event step. By default the step's last action advances the
// event once it has done its work.
#include "framework/dialogue/EventTypes.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Event {

class EventStep_Action : public engine::Component {
    BRINDLE_COMPONENT(EventStep_Action, engine::Component)
public:
    ~EventStep_Action() override = 0;
    virtual ActionType GetActionType() const = 0;
    virtual void OnAction_Func(bool _isCalledLastAction);
    virtual bool IsAutoStepDone_Func(bool _isCalledLastAction) { return _isCalledLastAction; }

protected:
    virtual void OnActionOverride_Func() = 0;
};

}  // namespace Brindle::FrameWork::Event
