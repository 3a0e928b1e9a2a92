#pragma once
// When an event may start; a project derives begin components, possibly with
// data that a begin request tests.
#include "framework/dialogue/EventTypes.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork::Event {

class Event_Begin : public engine::Component {
    BRINDLE_COMPONENT(Event_Begin, engine::Component)
public:
    ~Event_Begin() override = 0;
    virtual BeginType GetBeginType() const = 0;
};

inline Event_Begin::~Event_Begin() = default;

}  // namespace Brindle::FrameWork::Event
