#pragma once
// The input service: at the start of every frame it pumps SDL's events (when
// SDL video is up), plays the input script of a headless run, turns mouse,
// finger, scripted and queued pointer actions into this frame's touches, and
// sends pointer events to the UI. Every SDL event that is not a mouse or
// finger event goes to the listeners (window resizes, focus, quit, keys).
//
// Touch frames: a finger that goes down is Began in that frame, then Moved or
// Stationary, then Ended (or Canceled) in the frame it lifts, and gone after.
// Touches keep their order (oldest first) and so their indexes while they last.
// A press and a release within one frame show as Began, then Ended in the next.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/input/KeyCode.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/input/Touch.h"

namespace engine {

class InputSystem : public WorldSystem {
public:
    static constexpr int kMouseFinger = -1;

    explicit InputSystem(World& world);
    ~InputSystem() override;
    static InputSystem& Of(World& world) { return world.GetSystem<InputSystem>(); }

    void OnPhase(FramePhase phase) override;

    // --- this frame's touches (none of a finger that the modal root has had)
    const std::vector<Touch>& Touches() const { return modalActive_ || !hidden_.empty() ? visible_ : touches_; }
    const Touch* FindTouch(int fingerId) const;
    // The first finger that went down while no other was (the mouse on a desktop).
    const Touch* PrimaryTouch() const;

    // --- sources
    // Listeners of the SDL events that are not pointer events; returns a token.
    int AddEventListener(std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(int token);
    // Takes one SDL event as the pump does (window pixels become canvas pixels).
    void HandleSdlEvent(const SDL_Event& e);
    // Pump SDL's event queue in the input phase (on by default; only while SDL video is initialized).
    void SetSdlPumping(bool on) { pumpSdl_ = on; }
    // Plays a script from now on (times are seconds of unscaled time from now).
    void PlayScript(InputScript script);
    bool ScriptFinished() const { return !script_ || script_->Finished(); }
    // Pointer actions in canvas pixels for the next input phase (tools, tests).
    void Queue(const PointerAction& action) { queued_.push_back(action); }
    void Down(int finger, Vector2 p) { Queue({PointerAction::Kind::Down, finger, p, true}); }
    void Move(int finger, Vector2 p) { Queue({PointerAction::Kind::Move, finger, p, true}); }
    void Up(int finger) { Queue({PointerAction::Kind::Up, finger, {}, false}); }
    void Cancel(int finger) { Queue({PointerAction::Kind::Cancel, finger, {}, false}); }

    PointerDispatcher& Pointers() { return pointers_; }

    // --- modal
    // While `root` lives and is active (and until SetModal(nullptr)), keys and
    // pointers reach only it: the scene reads no key and no touch, and presses
    // made before it came up are cancelled. UI pointer events go on as usual,
    // so the root must catch every pointer itself (a full-screen canvas on top).
    // A finger that is down at any time while the modal lasts stays hidden
    // from the scene until it lifts.
    void SetModal(SceneObject* root);
    bool ModalActive() const;

    // --- keys
    // Keys that went down in this frame, in order.
    const std::vector<KeyCode>& KeysDown() const { return keysDown_; }
    bool KeyDown(KeyCode key) const;
    // A key press for the next input phase (tools, tests, the bot).
    void QueueKey(KeyCode key) { queuedKeys_.push_back(key); }

private:
    struct Record {
        Touch touch;
        Vector2 framePosition;  // where the touch was at the end of the previous frame
    };
    void ApplyFrame();
    void ApplyModal();
    void Deliver(const SDL_Event& e);
    void CancelAll();
    int FingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create);

    World& world_;
    std::vector<Record> records_;
    std::vector<Touch> touches_;
    std::vector<Touch> visible_;  // touches_ without the hidden fingers
    std::vector<int> hidden_;     // fingers the modal root has had
    Ref<SceneObject> modal_;
    bool modalActive_ = false;
    std::vector<PointerAction> queued_;
    std::vector<PointerAction> deferred_;
    std::vector<KeyCode> keysDown_, queuedKeys_;  // due, but for the next frame (a finger lifts after its press frame)
    std::optional<int> primary_;
    std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> listeners_;
    int nextToken_ = 1;
    bool pumpSdl_ = true;
    bool mouseDown_ = false;
    std::vector<std::pair<std::pair<SDL_TouchID, SDL_FingerID>, int>> sdlFingers_;
    std::unique_ptr<InputScriptPlayer> script_;
    double scriptStart_ = 0;
    PointerDispatcher pointers_;
};

}  // namespace engine
