#pragma once
// Calls the handlers bound in the scene when a pointer goes down on the
// object's raycast graphic (a press, before any release or drag), and others
// when it comes up again. Unlike a button it reacts at once, not on a click:
//   {"type": "PressTrigger", "onPress": [{"target": {"ref": 3, "component": "Hero"}, "operation": "Touched_Func"}]}
// Drags of the same press still go to whoever handles drags; when that is
// another object, the press ends (onRelease) as the drag begins.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/ButtonCall.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class PressTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
    BRINDLE_COMPONENT(PressTrigger, Component)
public:
    bool interactable = true;
    std::vector<ButtonCall> onPress;
    std::vector<ButtonCall> onRelease;

    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

    template <class V>
    void Reflect(V& v) {
        v.Field("interactable", interactable);
        v.Field("onPress", onPress);
        v.Field("onRelease", onRelease);
    }

private:
    bool pressed_ = false;
};

}  // namespace engine
