/*
 * Turns SDL events and scripted actions into one list of touches per frame. Both sources fill a
 * queue, which the Input phase works through in ApplyFrame; the records there persist between
 * frames and carry each finger's phase. An action that would hide a phase from the game is
 * deferred to the next frame. ApplyModal then derives the visible touches, holding back fingers
 * while a modal is up, and the pointer processing runs last on the full list. Key presses take a
 * shorter path and last for one frame.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Viewport.h"

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) {}
InputSystem::~InputSystem() = default;

// The order matters: both sources must fill the queues before ApplyFrame empties them, and
// ApplyModal has to see this frame's touches before they are processed.
void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    // Without SDL video, as in a headless run, no events are polled and input can still come from
    // a script.
    if (pumpSdl_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleSdlEvent(e);
    }
    if (script_) script_->Poll(Time::UnscaledTimePrecise() - scriptStart_, queued_, &queuedKeys_);
    keysDown_.clear();
    // The swap makes the queued keys current and leaves the queue empty, so a press is reported
    // for this frame only.
    keysDown_.swap(queuedKeys_);
    ApplyFrame();
    ApplyModal();
    // This gets the full list, including the fingers that ApplyModal keeps out of visible_.
    pointers_.Process(world_, touches_);
}

// Only stores the root; touches and keys change when ApplyModal next runs.
void InputSystem::SetModal(SceneObject* root) { modal_ = Ref<SceneObject>(root); }

// A root that is destroyed, about to be destroyed or inactive in the hierarchy does not count, so
// hiding the modal is enough to release input.
bool InputSystem::ModalActive() const {
    SceneObject* root = modal_.Get();
    return root && !root->DestroyPending() && root->ActiveInHierarchy();
}

void InputSystem::ApplyModal() {
    const bool active = ModalActive();
    // True only in the frame in which the modal comes up.
    if (active && !modalActive_) {
        // What was pressed before the modal came up is cancelled, for the scene and the UI alike.
        for (Touch& t : touches_) {
            // A finger that lifted in this very frame keeps its normal end.
            if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
        }
        for (Record& r : records_) {
            // The records change too, so the next ApplyFrame drops them; later moves of those
            // fingers then find no record and are ignored until a new press.
            if (r.touch.phase != TouchPhase::Ended) r.touch.phase = TouchPhase::Canceled;
        }
        // The cancelled touches stay visible for this one frame, so that code following a press
        // learns that it is over.
        visible_ = touches_;
        modalActive_ = true;
        keysDown_.clear();
        return;
    }
    modalActive_ = active;
    if (active) {
        keysDown_.clear();
        for (const Touch& t : touches_) {
            if (std::find(hidden_.begin(), hidden_.end(), t.fingerId) == hidden_.end()) hidden_.push_back(t.fingerId);
        }
    }
    // A hidden finger is shown again only as a new press, once it has lifted.
    std::erase_if(hidden_, [&](int finger) {
        // The frame in which a finger lifts still lists it as a touch, so it stays hidden there
        // and its end is not shown without a beginning.
        return std::none_of(touches_.begin(), touches_.end(),
                            [finger](const Touch& t) { return t.fingerId == finger; });
    });
    visible_.clear();
    for (const Touch& t : touches_) {
        if (std::find(hidden_.begin(), hidden_.end(), t.fingerId) != hidden_.end()) continue;
        Touch v = t;
        // Renumbered to match the position in visible_: with touches 0 and 1 and the first one
        // hidden, the second gets index 0.
        v.index = static_cast<int>(visible_.size());
        visible_.push_back(v);
    }
}

// The result points into a list that is rebuilt in each Input phase, so it must not be kept across
// frames.
const Touch* InputSystem::FindTouch(int fingerId) const {
    for (const Touch& t : Touches()) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

bool InputSystem::KeyDown(KeyCode key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

const Touch* InputSystem::PrimaryTouch() const { return primary_ ? FindTouch(*primary_) : nullptr; }

// Replaces any script still playing. Its time 0 is the moment of this call.
void InputSystem::PlayScript(InputScript script) {
    script_ = std::make_unique<InputScriptPlayer>(std::move(script));
    scriptStart_ = Time::UnscaledTimePrecise();
}

// --- touches

void InputSystem::ApplyFrame() {
    // Ended and cancelled touches were shown for one frame and go now, which also frees their
    // finger ids for a new press.
    std::erase_if(records_, [](const Record& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Canceled;
    });
    // Another finger that is already down does not take over; the role goes to the next press.
    if (primary_ && std::none_of(records_.begin(), records_.end(),
                                 [&](const Record& r) { return r.touch.fingerId == *primary_; })) {
        primary_.reset();
    }
    for (Record& r : records_) r.touch.phase = TouchPhase::Stationary;

    std::vector<PointerAction> work;
    // Deferred actions are older than the queued ones and must run first. The swap also empties
    // deferred_, so the loop can refill it for the next frame.
    work.swap(deferred_);
    work.insert(work.end(), queued_.begin(), queued_.end());
    queued_.clear();
    std::vector<int> held;  // fingers whose next actions wait for the next frame
    auto find = [&](int finger) -> Record* {
        for (Record& r : records_) {
            if (r.touch.fingerId == finger) return &r;
        }
        return nullptr;
    };
    for (const PointerAction& a : work) {
        // Once one action of a finger waits, its later ones have to wait as well, or they would
        // overtake it.
        if (std::find(held.begin(), held.end(), a.finger) != held.end()) {
            deferred_.push_back(a);
            continue;
        }
        Record* r = find(a.finger);
        bool ended = r && (r->touch.phase == TouchPhase::Ended || r->touch.phase == TouchPhase::Canceled);
        auto hold = [&] {
            held.push_back(a.finger);
            deferred_.push_back(a);
        };
        switch (a.kind) {
            case PointerAction::Kind::Down:
                // Pressing again now would wipe out the end of the previous touch before anyone
                // saw it; by the next frame that record is gone.
                if (ended) {
                    hold();
                } else if (r) {
                    r->touch.position = a.position;  // already down: a move
                } else {
                    Record n;
                    n.touch.fingerId = a.finger;
                    // With framePosition equal to the press position, a press without further
                    // moves has a delta of zero.
                    n.touch.position = n.touch.pressPosition = n.framePosition = a.position;
                    n.touch.phase = TouchPhase::Began;
                    records_.push_back(n);
                    if (!primary_) primary_ = a.finger;
                }
                break;
            case PointerAction::Kind::Move:
                if (ended) {
                    hold();
                } else if (r) {
                    // Several moves in one frame collapse into the last position, and the delta
                    // worked out below covers them all.
                    r->touch.position = a.position;
                }
                break;
            case PointerAction::Kind::Up:
            case PointerAction::Kind::Cancel:
                // The finger has no touch, for instance because a modal cancelled it, so there is
                // nothing to end.
                if (!r) break;
                // A touch that began in this frame must show Began before it ends. A scripted
                // click therefore goes down in one frame and up in the next.
                if (ended || r->touch.phase == TouchPhase::Began) {
                    hold();
                    break;
                }
                if (a.hasPosition) r->touch.position = a.position;
                r->touch.phase = a.kind == PointerAction::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
        }
    }

    touches_.clear();
    for (Record& r : records_) {
        r.touch.deltaPosition = r.touch.position - r.framePosition;
        // Only a stationary touch turns into Moved; one that began or ended in this frame keeps
        // that phase even when its position changed.
        if (r.touch.phase == TouchPhase::Stationary && r.touch.deltaPosition != Vector2{})
            r.touch.phase = TouchPhase::Moved;
        r.framePosition = r.touch.position;
        r.touch.index = static_cast<int>(touches_.size());
        touches_.push_back(r.touch);
    }
}

// --- SDL

int InputSystem::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void InputSystem::RemoveEventListener(int token) {
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

// An exception from one listener is logged and the rest still get the event. As the loop runs over
// a copy, a listener removed during delivery may still receive this event.
void InputSystem::Deliver(const SDL_Event& e) {
    auto listeners = listeners_;  // a listener may add or remove listeners
    for (auto& [token, f] : listeners) {
        try {
            f(e);
        } catch (const std::exception& ex) {
            Log::Error(std::string("SDL event listener failed on event ") + std::to_string(e.type) + ": " + ex.what());
        } catch (...) {
            Log::Error("SDL event listener failed on event " + std::to_string(e.type));
        }
    }
}

// Gives an SDL finger a small id that stays the same while it is down. With 0 and 2 in use, a new
// finger gets 1. Returns -2 for an unknown finger when `create` is false.
int InputSystem::FingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    auto key = std::make_pair(touch, finger);
    for (auto& [k, id] : sdlFingers_) {
        if (k == key) return id;
    }
    if (!create) return -2;
    int id = 0;  // the lowest id not in use
    while (std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    sdlFingers_.emplace_back(key, id);
    return id;
}

void InputSystem::CancelAll() {
    for (const Record& r : records_) {
        if (r.touch.phase != TouchPhase::Ended && r.touch.phase != TouchPhase::Canceled) Cancel(r.touch.fingerId);
    }
    // Pointer actions still waiting belong to the presses being cancelled.
    std::erase_if(queued_, [](const PointerAction& a) { return a.kind != PointerAction::Kind::Cancel; });
    // With the mapping gone, later motion of these fingers is ignored until they go down again;
    // clearing mouseDown_ does the same for the mouse.
    sdlFingers_.clear();
    mouseDown_ = false;
}

// Cases that return keep the event to themselves, while those that break pass it on to the
// listeners. Finger, mouse motion and left button events are therefore not delivered, but other
// buttons, keys and window events are.
void InputSystem::HandleSdlEvent(const SDL_Event& e) {
    auto window = [](float x, float y) { return Viewport::WindowToCanvas({x, y}); };
    // SDL gives finger positions as fractions of the window: x 0.5 in a window 1280 wide is 640
    // before the conversion to canvas pixels.
    auto normalized = [](float x, float y) {
        return Viewport::WindowToCanvas(
            {x * static_cast<float>(Viewport::WindowWidth()), y * static_cast<float>(Viewport::WindowHeight())});
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            if (e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                mouseDown_ = true;
                Down(kMouseFinger, window(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            } else if (mouseDown_) {
                mouseDown_ = false;
                Queue({PointerAction::Kind::Up, kMouseFinger,
                       window(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), true});
            }
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // Motion without the button held is not a touch.
            if (mouseDown_) Move(kMouseFinger, window(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse, already a touch
            Vector2 p = normalized(e.tfinger.x, e.tfinger.y);
            if (e.type == SDL_FINGERDOWN) {
                int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, false);
                if (id == -2) id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, true);
                Down(id, p);
                return;
            }
            int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, false);
            if (id == -2) return;  // a finger that went down before we listened
            if (e.type == SDL_FINGERMOTION) {
                Move(id, p);
            } else {
                Queue({PointerAction::Kind::Up, id, p, true});
                // The id is free at once. If a new finger takes it within the same frame,
                // ApplyFrame defers that press until the old touch has shown its end.
                std::erase_if(sdlFingers_, [id](const auto& f) { return f.second == id; });
            }
            return;
        }
        case SDL_WINDOWEVENT:
            // Releases may not arrive while another window has the focus, which would leave
            // fingers stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                KeyCode key = KeyCodeFromSdl(e.key.keysym.sym);
                if (key != KeyCode::None) queuedKeys_.push_back(key);
            }
            break;
        default: break;
    }
    Deliver(e);
}

}  // namespace engine
