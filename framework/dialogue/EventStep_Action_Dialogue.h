#pragma once
// The ready-made event action: shows a dialogue from its first line and lets
// the event go on once the dialogue box has closed. When an answer ends the
// line and the next step is a dialogue too, the box goes straight on to it.
#include <string>

#include "framework/dialogue/EventStep_Action.h"

namespace Brindle::FrameWork::Event {

class EventStep_Action_Dialogue : public EventStep_Action {
    BRINDLE_COMPONENT(EventStep_Action_Dialogue, EventStep_Action)
public:
    ActionType GetActionType() const override { return ActionType_Dialogue; }
    bool IsAutoStepDone_Func(bool) override { return false; }
    const std::string& GetDialKey() const { return dialKey; }
    void SetDialKey(std::string _dialKey) { dialKey = std::move(_dialKey); }

    virtual bool OnAwnser_Func(const std::string& _dialKey, int _btnID, const std::string& _callbackKey,
                               const std::string& _nextDialKey);
    virtual void OnDone_Func(const std::string& _groupKey, const std::string& _dialKey);

    template <class V>
    void Reflect(V& v) {
        v.Field("dialKey", dialKey);
    }

protected:
    void OnActionOverride_Func() override;

private:
    std::string dialKey;
};

}  // namespace Brindle::FrameWork::Event
