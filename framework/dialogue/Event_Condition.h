#pragma once
// What must hold for an event to start; its logical value is IsConditionDone_Func.
#include "framework/dialogue/EventTypes.h"
#include "framework/util/Extention_C.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Event {

class Event_Condition : public engine::Component, public ILogic_C {
    BRINDLE_COMPONENT(Event_Condition, engine::Component)
public:
    ~Event_Condition() override = 0;
    virtual ConditionType GetConditionType() const = 0;
    virtual bool IsConditionDone_Func() = 0;
    bool IsLogicallyTrue_Func() override { return IsConditionDone_Func(); }
};

inline Event_Condition::~Event_Condition() = default;

}  // namespace Brindle::FrameWork::Event
