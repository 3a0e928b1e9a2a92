#pragma once
// Event sample: an event system whose events live in the scene, a begin moment
// raised when the scene opens, a dialogue action that remembers the answer
// chosen, and a last action that prints how the event ended.
#include <set>
#include <string>
#include <vector>

#include "framework/dialogue/EventStep_Action_Dialogue.h"
#include "framework/dialogue/EventSystem_Manager.h"
#include "platform/ui/Text.h"

namespace samples {

namespace E = Brindle::FrameWork::Event;

class SampleEventSystem : public E::EventSystem_Manager {
    BRINDLE_COMPONENT(SampleEventSystem, E::EventSystem_Manager)
public:
    std::vector<engine::Ref<E::Event_Script>> eventArr;
    engine::Ref<engine::Text> logLabel;  // shows the events that ended
    std::string lastAnswer;              // callback key of the last answer chosen

    std::vector<E::Event_Script*> GetGroupClassArr() override;
    bool IsClearedEvent_Func(const std::string& _eventKey) override { return cleared.count(_eventKey) > 0; }
    void OnEventDone_Func(const std::string& _eventKey) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("eventArr", eventArr);
        v.Field("logLabel", logLabel);
    }

private:
    std::set<std::string> cleared;  // kept for the run only
};

class SampleEvent : public E::Event_Script {
    BRINDLE_COMPONENT(SampleEvent, E::Event_Script)
public:
    std::string eventKey;
    std::string GetEventKey() const override { return eventKey; }

    template <class V>
    void Reflect(V& v) {
        v.Field("eventKey", eventKey);
    }
};

class SampleBegin : public E::Event_Begin {
    BRINDLE_COMPONENT(SampleBegin, E::Event_Begin)
public:
    E::BeginType beginType;
    E::BeginType GetBeginType() const override { return beginType; }

    template <class V>
    void Reflect(V& v) {
        v.Field("beginType", beginType);
    }
};

// Raises its begin type once, in the scene's first frame.
class SampleSceneOpener : public engine::Component {
    BRINDLE_COMPONENT(SampleSceneOpener, engine::Component)
public:
    E::BeginType beginType;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("beginType", beginType);
    }

private:
    bool raised = false;
};

class SampleDialogueAction : public E::EventStep_Action_Dialogue {
    BRINDLE_COMPONENT(SampleDialogueAction, E::EventStep_Action_Dialogue)
public:
    bool OnAwnser_Func(const std::string& _dialKey, int _btnID, const std::string& _callbackKey,
                       const std::string& _nextDialKey) override;
};

// Prints the answer chosen in the event's dialogue; advances at once.
class SampleResultAction : public E::EventStep_Action {
    BRINDLE_COMPONENT(SampleResultAction, E::EventStep_Action)
public:
    engine::Ref<engine::Text> label;
    engine::Color color{1, 0.85f, 0.3f, 1};
    E::ActionType GetActionType() const override { return 1; }

    template <class V>
    void Reflect(V& v) {
        v.Field("label", label);
        v.Field("color", color);
    }

protected:
    void OnActionOverride_Func() override;
};

}  // namespace samples
