/*
 * Loads a JSON list of timed input actions, checks it and plays it back frame by frame. Parse
 * turns each action into one or more steps, sorts them by time and then walks the timeline once
 * per finger state to reject impossible sequences. InputScriptPlayer::Poll relies on that sorted
 * order: it moves a cursor forward through the steps and keeps the drags in progress in a separate
 * list. Errors in the script surface as InputScriptError while loading, so playback does no
 * checking of its own.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/ResourcePath.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Slack for comparing times that went through floating-point sums. A drag at 0.1 lasting 0.2 ends
// at 0.30000000000000004, and an action at 0.3 must not count as falling inside it.
constexpr double kTimeTolerance = 1e-9;
constexpr int kMaxFinger = 31;

const char* TypeNames = "down, move, up, click, drag, cancel, key";

// Reads the fields of one action; each reader returns a checked value or throws through Fail with
// the script's name and the action's index. It holds references only, so it must not outlive the
// script name and the JSON it was built from.
struct ActionReader {
    const std::string& name;
    size_t index;
    const Json& j;

    [[noreturn]] void Fail(const std::string& what) const {
        throw InputScriptError("input script '" + name + "': action " + std::to_string(index) + ": " + what);
    }
    // Works on objects only, because it.key() needs one; Parse checks that before it reads any
    // field.
    void AllowOnly(std::initializer_list<const char*> keys) const {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }) == keys.end()) {
                Fail("unknown field '" + it.key() + "'");
            }
        }
    }
    double Number(const char* key) const {
        auto it = j.find(key);
        if (it == j.end()) Fail(std::string("'") + key + "' is missing");
        if (!it->is_number()) Fail(std::string("'") + key + "' must be a number, got " + JsonText::Excerpt(*it));
        double v = it->get<double>();
        if (!std::isfinite(v)) Fail(std::string("'") + key + "' must be finite");
        return v;
    }
    Vector2 Point(const char* key) const {
        auto it = j.find(key);
        if (it == j.end()) Fail(std::string("'") + key + "' is missing");
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            Fail(std::string("'") + key + "' must be [x, y], got " + JsonText::Excerpt(*it));
        }
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    Vector2 XY() const { return {static_cast<float>(Number("x")), static_cast<float>(Number("y"))}; }
    // One coordinate without the other is an error, so a true result means XY() will find both.
    bool HasXY() const {
        bool x = j.contains("x"), y = j.contains("y");
        if (x != y) Fail("give both 'x' and 'y' or neither");
        return x;
    }
    int Finger() const {
        auto it = j.find("finger");
        if (it == j.end()) return 0;
        // A value written as 1.0 is a floating-point number in JSON and is refused, even though it
        // is whole.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > kMaxFinger) {
            Fail("'finger' must be a whole number from 0 to " + std::to_string(kMaxFinger) + ", got " +
                 JsonText::Excerpt(*it));
        }
        return it->get<int>();
    }
};

std::string Seconds(double t) {
    std::string s = std::to_string(t);
    // to_string writes six decimals: 1.5 gives "1.500000" and is cut to "1.5". For 10 the erasing
    // stops at the point, leaving "10.", so the zero before it survives and only the point is
    // dropped next.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s + " s";
}

}  // namespace

InputScript InputScript::LoadFile(const std::filesystem::path& file) {
    std::string text;
    std::error_code ec;
    // With an error code, exists() does not throw; a path that cannot be queried is reported as
    // missing too.
    if (!std::filesystem::exists(file, ec))
        throw InputScriptError("input script '" + file.string() + "': no such file");
    try {
        text = ResourcePath::ReadFile(file);
    } catch (const std::exception& e) {
        throw InputScriptError(std::string("input script: ") + e.what());  // names the file
    }
    return Parse(text, file.string());
}

InputScript InputScript::Parse(std::string_view text, const std::string& name) {
    Json doc;
    try {
        doc = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        throw InputScriptError("input script '" + name + "': not valid JSON: " + e.what());
    }
    if (!doc.is_object() || !doc.contains("actions") || !doc["actions"].is_array()) {
        throw InputScriptError("input script '" + name + "': expected {\"actions\": [...]}");
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "actions")
            throw InputScriptError("input script '" + name + "': unknown field '" + it.key() + "'");
    }

    InputScript script;
    script.name_ = name;
    std::vector<Step>& steps = script.steps_;
    const Json& actions = doc["actions"];
    for (size_t i = 0; i < actions.size(); ++i) {
        const Json& j = actions[i];
        ActionReader r{name, i, j};
        if (!j.is_object()) r.Fail("expected an object, got " + JsonText::Excerpt(j));
        double t = r.Number("t");
        if (t < 0) r.Fail("'t' must not be negative");
        auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) r.Fail(std::string("'type' must be one of ") + TypeNames);
        std::string type = typeIt->get<std::string>();
        int finger = r.Finger();
        auto add = [&](double at, PointerAction::Kind kind, Vector2 p, bool hasPosition = true) {
            Step s;
            s.t = at;
            s.action = {kind, finger, p, hasPosition};
            // Ties each step to its action, both for error messages and for recognising which
            // steps belong to the same drag.
            s.source = static_cast<int>(i);
            steps.push_back(s);
        };
        using K = PointerAction::Kind;
        if (type == "down" || type == "move") {
            r.AllowOnly({"t", "type", "finger", "x", "y"});
            add(t, type == "down" ? K::Down : K::Move, r.XY());
        } else if (type == "up" || type == "cancel") {
            r.AllowOnly({"t", "type", "finger", "x", "y"});
            // Without coordinates the step carries a zero position and hasPosition false, which
            // tells the receiver to leave the finger where it was.
            bool has = r.HasXY();
            add(t, type == "up" ? K::Up : K::Cancel, has ? r.XY() : Vector2{}, has);
        } else if (type == "click") {
            r.AllowOnly({"t", "type", "finger", "x", "y"});
            Vector2 p = r.XY();
            // Both steps have the same time; InputSystem::ApplyFrame holds the Up back until the
            // frame after the press.
            add(t, K::Down, p);
            add(t, K::Up, p);
        } else if (type == "drag") {
            r.AllowOnly({"t", "type", "finger", "from", "to", "duration"});
            Vector2 from = r.Point("from"), to = r.Point("to");
            double duration = r.Number("duration");
            if (duration < 0) r.Fail("'duration' must not be negative");
            // A drag becomes three steps. At t 3 with duration 0.5 they are a Down at 3, a glide
            // from 3 to 3.5 and an Up at 3.5. They are added in this order so that a duration of 0
            // still gives down, move, up after sorting.
            add(t, K::Down, from);
            Step glide;
            glide.t = t;
            glide.action = {K::Move, finger, from, true};
            glide.glide = true;
            glide.end = t + duration;
            glide.to = to;
            glide.source = static_cast<int>(i);
            steps.push_back(glide);
            add(t + duration, K::Up, to);
        } else if (type == "key") {
            r.AllowOnly({"t", "type", "key"});
            auto keyIt = j.find("key");
            std::optional<KeyCode> key;
            // A missing key, a value that is not a string and an unknown name all leave `key`
            // empty and share the message below.
            if (keyIt != j.end() && keyIt->is_string()) key = ParseKeyCode(keyIt->get<std::string>());
            if (!key)
                r.Fail(
                    "'key' must name a key (Escape, Return, Space, Tab, Backspace, Left, Right, Up, Down, P, M, F11)");
            Step s;
            s.t = t;
            s.key = *key;
            s.source = static_cast<int>(i);
            steps.push_back(s);
        } else {
            r.Fail("'type' must be one of " + std::string(TypeNames) + ", got '" + type + "'");
        }
    }
    // The sort has to be stable: steps with equal times keep file order, and a click's Down stays
    // ahead of its Up.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.t < b.t; });

    // Each finger must go down before it moves or lifts, and lift before it
    // goes down again; a dragged finger takes nothing else until the drag ends.
    struct FingerState {
        bool down = false;
        int since = -1;        // the action that put it down
        double glideEnd = -1;  // a drag moves it until then
        int glideSource = -1;
    };
    std::map<int, FingerState> fingers;
    for (const Step& s : steps) {
        if (s.key != KeyCode::None) continue;
        FingerState& f = fingers[s.action.finger];
        auto fail = [&](const std::string& what) {
            throw InputScriptError("input script '" + name + "': action " + std::to_string(s.source) + " (at " +
                                   Seconds(s.t) + "): finger " + std::to_string(s.action.finger) + " " + what);
        };
        // The drag's own Up must get past the check below, whatever rounding did to its time.
        bool ownDrag = f.glideSource == s.source;
        // A negative glideEnd means no drag. During a drag from 3 to 3.5, another action of that
        // finger at 3.2 fails here, while one at 3.5 passes this check.
        if (f.glideEnd >= 0 && !ownDrag && s.t < f.glideEnd - kTimeTolerance) {
            fail("is being dragged by action " + std::to_string(f.glideSource) + " until " + Seconds(f.glideEnd));
        }
        // The drag's Down comes just before its glide and has already been checked, so the finger
        // is known to be down.
        if (s.glide) {
            f.glideEnd = s.end;
            f.glideSource = s.source;
            continue;
        }
        switch (s.action.kind) {
            case PointerAction::Kind::Down:
                if (f.down) fail("is already down (since action " + std::to_string(f.since) + ")");
                f.down = true;
                f.since = s.source;
                break;
            case PointerAction::Kind::Move:
            case PointerAction::Kind::Up:
            case PointerAction::Kind::Cancel:
                if (!f.down) fail("is not down");
                if (s.action.kind != PointerAction::Kind::Move) {
                    f.down = false;
                    f.glideEnd = -1;
                }
                break;
        }
    }
    // A finger may still be down when the script ends; that is not an error.
    return script;
}

double InputScript::Duration() const {
    double d = 0;
    // The steps are sorted by start, not by end, so a long drag can outlast the last step and all
    // of them are compared.
    for (const Step& s : steps_) d = std::max(d, s.glide ? s.end : s.t);
    return d;
}

void InputScriptPlayer::Poll(double time, std::vector<PointerAction>& out, std::vector<KeyCode>* keys) {
    auto glidePosition = [time](const InputScript::Step& g) {
        double span = g.end - g.t;
        // A span of zero would divide by zero, so such a glide counts as complete.
        double f = span <= 0 ? 1.0 : std::clamp((time - g.t) / span, 0.0, 1.0);
        return Vector2::Lerp(g.action.position, g.to, static_cast<float>(f));
    };
    auto glideDone = [time](const InputScript::Step& g) { return time + kTimeTolerance >= g.end; };

    // Running drags move before new steps are read. In the frame where a drag ends, its last Move,
    // clamped to `to`, thus comes ahead of the Up that lifts the finger.
    for (const auto& g : gliding_) out.push_back({PointerAction::Kind::Move, g.action.finger, glidePosition(g), true});
    std::erase_if(gliding_, glideDone);

    const auto& steps = script_.Steps();
    // The cursor only moves forward, so each step is handed out once, and a long frame catches up
    // on everything that came due in it.
    while (next_ < steps.size() && steps[next_].t <= time + kTimeTolerance) {
        const InputScript::Step& s = steps[next_++];
        if (s.key != KeyCode::None) {
            if (keys) keys->push_back(s.key);
            continue;
        }
        if (!s.glide) {
            out.push_back(s.action);
            continue;
        }
        // A drag that starts and ends between two polls never enters gliding_; it gives a single
        // Move to its end point.
        if (glideDone(s)) {
            out.push_back({PointerAction::Kind::Move, s.action.finger, s.to, true});
        } else {
            // At the exact start the Down has already set the position. When the first poll comes
            // later, the finger catches up: a drag from x 100 to 400 over 3 to 3.5, polled at 3.1,
            // moves to 160.
            if (time > s.t) out.push_back({PointerAction::Kind::Move, s.action.finger, glidePosition(s), true});
            gliding_.push_back(s);
        }
    }
}

}  // namespace engine
