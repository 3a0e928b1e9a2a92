#pragma once
// Pointer events delivered to the topmost raycast target under the pointer.
// A component receives them by deriving from the handler interfaces.
#include "platform/core/Math.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    int pointerId = 0;      // finger id, or -1 for the mouse
    Vector2 position;       // canvas pixels, origin bottom-left
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // movement since the last event
    int clickCount = 0;
    SceneObject* pointerPress = nullptr;  // the object that received the down
    SceneObject* pointerDrag = nullptr;   // the object that receives the drag
    bool dragging = false;
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
