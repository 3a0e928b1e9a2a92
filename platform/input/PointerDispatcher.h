#pragma once
// Turns touches into pointer events for the topmost raycast target under each
// finger: down, up, click, drag begin, drag and drag end, through the handler
// interfaces of platform/ui/PointerEvents.h. A handler is looked for on the hit
// object and, when it has none for that event, on its ancestors.
//
// Per finger: the down goes to the first object from the hit upwards that
// handles it (else the one that would take the click); once the finger has
// moved dragThreshold canvas pixels from the press, the object that handles
// drags gets the drag begin and a drag for every move (a press elsewhere then
// hears its up at once and gives no click). On release: up to the pressed
// object, a click when the finger lifts over that same object, then the drag end.
#include <map>

#include "platform/core/World.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class PointerDispatcher {
public:
    float dragThreshold = 10;  // canvas pixels
    static constexpr double kMultiClickSeconds = 0.3;

    void Process(World& world, const std::vector<Touch>& touches);
    // Forgets every press (the fingers' events end without ups).
    void Reset() { presses_.clear(); }
    // The object that a press at a canvas point hits (the topmost raycast target), or null.
    static SceneObject* Hit(World& world, Vector2 canvasPoint);

private:
    struct Press {
        PointerEventData data;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool eligibleForClick = false;
    };
    void Begin(World& world, const Touch& t);
    void Drag(Press& p);
    void End(World& world, const Touch& t, Press& p);

    std::map<int, Press> presses_;
    Ref<SceneObject> lastClicked_;
    double lastClickTime_ = -1;
    int lastClickCount_ = 0;
};

}  // namespace engine
