/*
 * On a Began touch, one raycast picks the object to press and the object that would drag, and both
 * are stored with the event data under the finger id. Later touches of that finger take the stored
 * press out, run the drag step if the finger moved, then either finish the press or put it back.
 * Pressed and dragged objects are kept as Ref and checked for null when fetched, since they can go
 * away between frames or inside a handler. The last click is shared by all fingers, so a
 * multi-click may come from different fingers.
 */
#include "platform/input/PointerDispatcher.h"

#include "platform/loop/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRaycast.h"

namespace engine {
namespace {

// The enabled components of an active object that handle I.
template <class I>
std::vector<Ref<Component>> HandlersOn(const SceneObject& o) {
    std::vector<Ref<Component>> out;
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return out;
    for (auto& c : o.Components()) {
        // Disabled components and those waiting for destruction do not count, so HandlerObject
        // goes on to the parent when an object has nothing else to offer.
        if (!c->DestroyPending() && c->IsActiveAndEnabled() && dynamic_cast<I*>(c.get())) out.emplace_back(c.get());
    }
    return out;
}

// The first object from `start` upwards with a handler of I.
template <class I>
SceneObject* HandlerObject(SceneObject* start) {
    // A null start, as when the raycast hit nothing, skips the loop and gives null.
    for (SceneObject* o = start; o; o = o->transform()->Parent() ? o->transform()->Parent()->gameObject() : nullptr) {
        if (!HandlersOn<I>(*o).empty()) return o;
    }
    return nullptr;
}

// Sends the event to every handler of I on the object; false when it has none.
template <class I, class F>
bool Execute(SceneObject* o, PointerEventData& e, const char* what, F call) {
    if (!o) return false;
    // The handlers are collected before the first call, so a handler that adds or removes
    // components does not disturb this loop.
    auto handlers = HandlersOn<I>(*o);
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;  // an earlier handler switched it off
        // Cleared per handler: none sees the mark of the one before, and afterwards the flag tells
        // what the last one did.
        e.used = false;
        World::Guard(c, what, [&] { call(*dynamic_cast<I*>(c), e); });
    }
    return !handlers.empty();
}

}  // namespace

SceneObject* PointerDispatcher::Hit(World& world, Vector2 p) {
    Graphic* g = UiRaycast::Raycast(world, p);
    return g ? g->gameObject() : nullptr;
}

void PointerDispatcher::Process(World& world, const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            Begin(world, t);
            continue;
        }
        auto it = presses_.find(t.fingerId);
        // A finger without a stored press, for instance after Reset, is ignored until it goes down
        // again.
        if (it == presses_.end()) continue;
        // Out of the map while handlers run: they may reset the dispatcher.
        Press p = std::move(it->second);
        presses_.erase(it);
        p.data.delta = t.deltaPosition;
        p.data.position = t.position;
        // A finger that moves and lifts in the same frame still gets its last drag before the end
        // events; a cancelled one does not.
        if (t.deltaPosition != Vector2{} && t.phase != TouchPhase::Canceled) Drag(p);
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            End(world, t, p);
        } else {
            presses_.insert_or_assign(t.fingerId, std::move(p));
        }
    }
}

void PointerDispatcher::Begin(World& world, const Touch& t) {
    Press p;
    PointerEventData& e = p.data;
    e.pointerId = t.fingerId;
    e.position = e.pressPosition = t.position;
    SceneObject* hit = Hit(world, t.position);

    SceneObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
    SceneObject* clickTarget = HandlerObject<IPointerClickHandler>(hit);
    SceneObject* pressed = downTarget ? downTarget : clickTarget;
    double now = Time::UnscaledTimePrecise();
    // The interval runs from the last click, sent on release, to this press. After a first click
    // at 2.0 s, a press on the same object at 2.2 s has count 2, while one at 2.4 s starts again
    // at 1.
    bool again = pressed && lastClicked_.Get() == pressed && now - lastClickTime_ < kMultiClickSeconds;
    e.clickCount = again ? lastClickCount_ + 1 : 1;
    p.pressed = pressed;
    p.eligibleForClick = true;
    // The object is chosen by IDragHandler alone; drag begin and drag end go to this same object,
    // without a search of its ancestors for them.
    p.dragged = HandlerObject<IDragHandler>(hit);
    e.pointerPress = pressed;
    e.pointerDrag = p.dragged.Get();
    PointerEventData down = e;
    // Stored before the handlers run, so a handler that resets the dispatcher drops this press
    // too. They receive the copy `down`, because `p` has been moved from.
    presses_.insert_or_assign(t.fingerId, std::move(p));
    Execute<IPointerDownHandler>(downTarget, down, "OnPointerDown",
                                 [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
}

void PointerDispatcher::Drag(Press& p) {
    PointerEventData& e = p.data;
    SceneObject* dragged = p.dragged.Get();
    if (!dragged) return;
    if (!e.dragging) {
        // The distance is taken from the press point, so slow movement adds up over frames. At the
        // default of 10, a finger 9 pixels away sends nothing and one exactly 10 away begins the
        // drag. Once begun, the drag goes on even if the finger returns.
        if (Vector2::Distance(e.position, e.pressPosition) < dragThreshold) return;
        e.dragging = true;
        e.pointerPress = p.pressed.Get();
        e.pointerDrag = dragged;
        Execute<IBeginDragHandler>(dragged, e, "OnBeginDrag",
                                   [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // The begin handlers may have destroyed the object, so it is fetched again before the drag
        // is sent.
        dragged = p.dragged.Get();
        if (!dragged) return;
    }
    // A press on something else than what drags ends now, without a click.
    if (SceneObject* pressed = p.pressed.Get(); pressed && pressed != dragged) {
        e.pointerPress = pressed;
        Execute<IPointerUpHandler>(pressed, e, "OnPointerUp",
                                   [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        // Without this, End would send a second up. An object that is both pressed and dragged
        // skips this block, so it keeps its press and can still be clicked on release.
        p.pressed = nullptr;
        p.eligibleForClick = false;
    }
    e.pointerPress = p.pressed.Get();
    e.pointerDrag = dragged;
    Execute<IDragHandler>(dragged, e, "OnDrag", [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

void PointerDispatcher::End(World& world, const Touch& t, Press& p) {
    PointerEventData& e = p.data;
    SceneObject* pressed = p.pressed.Get();
    e.pointerPress = pressed;
    e.pointerDrag = p.dragged.Get();
    Execute<IPointerUpHandler>(pressed, e, "OnPointerUp",
                               [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
    if (t.phase == TouchPhase::Ended && p.eligibleForClick && pressed) {
        // The search is for click handlers only. If a child handles just the down and its parent
        // the click, the child is pressed but the parent is found here, so no click is sent.
        SceneObject* under = HandlerObject<IPointerClickHandler>(Hit(world, t.position));
        if (under == pressed) {
            lastClicked_ = pressed;
            lastClickTime_ = Time::UnscaledTimePrecise();
            lastClickCount_ = e.clickCount;
            Execute<IPointerClickHandler>(pressed, e, "OnPointerClick",
                                          [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
        }
    }
    // Cancelled touches get here too, so a drag that has begun also gets its end when the finger
    // is cancelled.
    if (e.dragging) {
        if (SceneObject* dragged = p.dragged.Get()) {
            e.pointerDrag = dragged;
            Execute<IEndDragHandler>(dragged, e, "OnEndDrag",
                                     [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
        }
    }
}

}  // namespace engine
