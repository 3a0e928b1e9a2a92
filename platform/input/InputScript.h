#pragma once
// Scripted pointer input for headless runs: a JSON list of timed actions.
//
//   {"actions": [
//     {"t": 1.0, "type": "down", "x": 500, "y": 300, "finger": 0},
//     {"t": 1.2, "type": "move", "x": 520, "y": 300},
//     {"t": 1.5, "type": "up"},                                  // "x", "y" optional
//     {"t": 2.0, "type": "click", "x": 960, "y": 540},           // down, up the next frame
//     {"t": 3.0, "type": "drag", "from": [100, 100], "to": [400, 100], "duration": 0.5},
//     {"t": 4.0, "type": "cancel", "finger": 1},
//     {"t": 5.0, "type": "key", "key": "Escape"}]}                // a key press (KeyCode name)
//
// Times are unscaled seconds since the script started; positions are canvas
// pixels (origin bottom-left); "finger" defaults to 0. A drag goes down at
// "from", moves every frame along the line and lifts at "to" after "duration".
// Actions at the same time run in file order. A mistake (bad JSON, a missing or
// unknown field, a move of a finger that is not down) fails the load with the
// file and the action's index.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace engine {

class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InputScript {
public:
    // One step of the timeline: an action, or a finger gliding from `position`
    // to `to` between `t` and `end` (a drag's moves).
    struct Step {
        double t = 0;
        PointerAction action;
        bool glide = false;
        double end = 0;
        Vector2 to;
        int source = 0;               // index of the action in the file
        KeyCode key = KeyCode::None;  // a key press instead of a pointer action
    };

    static InputScript LoadFile(const std::filesystem::path& file);
    // `name` stands for the file in error messages.
    static InputScript Parse(std::string_view text, const std::string& name);

    const std::vector<Step>& Steps() const { return steps_; }
    const std::string& Name() const { return name_; }
    // The time of the last step's end.
    double Duration() const;

private:
    std::string name_;
    std::vector<Step> steps_;
};

// Plays a script: each frame, the actions due by then.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}
    // Appends what is due at `time` (seconds since the script started); key
    // presses go to `keys` (dropped when it is null).
    void Poll(double time, std::vector<PointerAction>& out, std::vector<KeyCode>* keys = nullptr);
    bool Finished() const { return next_ >= script_.Steps().size() && gliding_.empty(); }
    const InputScript& Script() const { return script_; }

private:
    InputScript script_;
    size_t next_ = 0;
    std::vector<InputScript::Step> gliding_;
};

}  // namespace engine
