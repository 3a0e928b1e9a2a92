/*
 * Moves a clip's play time by one frame, hands the events it passes to a sink and writes the
 * curves' values onto an object tree. Advance cuts the frame's movement at the clip's ends into
 * passes, calls FireRange for each stretch and then samples the pose once. Handlers may change the
 * playback while this runs: SetClip, Start, SetTime and Stop each raise generation_, and FireRange
 * gives up when it sees that, so Advance does not overwrite the change. Start leaves the time
 * where it is; a caller that wants the beginning sets it.
 */
#include "platform/anim/ClipPlayback.h"

#include <cmath>

#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

namespace engine {
namespace {

// Guards against a loop of zero length, or a frame far longer than the clip.
constexpr int kMaxPassesPerFrame = 1000;

// A Graphic takes precedence, and a SpriteRenderer is used only without one. A curve narrower than
// four values keeps the present alpha, so a separate alpha curve can run beside it.
void SetColor(SceneObject& o, const std::array<float, 4>& v, int width) {
    if (Graphic* g = o.GetComponent<Graphic>()) {
        Color c = g->GetColor();
        g->SetColor({v[0], v[1], v[2], width >= 4 ? v[3] : c.a});
    } else if (SpriteRenderer* s = o.GetComponent<SpriteRenderer>()) {
        Color c = s->GetColor();
        s->SetColor({v[0], v[1], v[2], width >= 4 ? v[3] : c.a});
    }
}

void SetAlpha(SceneObject& o, float a) {
    if (Graphic* g = o.GetComponent<Graphic>()) {
        Color c = g->GetColor();
        c.a = a;
        g->SetColor(c);
    } else if (SpriteRenderer* s = o.GetComponent<SpriteRenderer>()) {
        Color c = s->GetColor();
        c.a = a;
        s->SetColor(c);
    }
}

// Components the curve does not have keep their present value: width 2 with {5, 7} on (1, 2, 3)
// gives (5, 7, 3).
Vector3 Apply3(Vector3 current, const std::array<float, 4>& v, int width) {
    current.x = v[0];
    if (width >= 2) current.y = v[1];
    if (width >= 3) current.z = v[2];
    return current;
}

// A curve of width 1 means something different per property: position moves x only, scale is
// uniform, and rotation turns about z.
void Write(SceneObject& o, const ClipCurve& c, const std::array<float, 4>& v) {
    Transform* t = o.transform();
    int w = c.curve.Width();
    switch (c.property) {
        case ClipProperty::Position: t->SetLocalPosition(Apply3(t->LocalPosition(), v, w)); break;
        case ClipProperty::Scale:
            t->SetLocalScale(w == 1 ? Vector3{v[0], v[0], v[0]} : Apply3(t->LocalScale(), v, w));
            break;
        case ClipProperty::Rotation: {
            Vector3 e = t->LocalEulerAngles();
            t->SetLocalEulerAngles(w == 1 ? Vector3{e.x, e.y, v[0]} : Apply3(e, v, w));
            break;
        }
        case ClipProperty::Color: SetColor(o, v, w); break;
        case ClipProperty::Alpha: SetAlpha(o, v[0]); break;
        case ClipProperty::FillAmount:
            if (Image* img = o.GetComponent<Image>()) img->SetFillAmount(v[0]);
            break;
        case ClipProperty::Active: {
            bool on = v[0] >= 0.5f;
            // Calls SetActive only on a change, since a curve is sampled every frame.
            if (o.ActiveSelf() != on) o.SetActive(on);
            break;
        }
        case ClipProperty::AnchoredPosition:
            if (RectTransform* r = o.rectTransform()) r->SetAnchoredPosition({v[0], v[1]});
            break;
        case ClipProperty::SizeDelta:
            if (RectTransform* r = o.rectTransform()) r->SetSizeDelta({v[0], v[1]});
            break;
    }
}

}  // namespace

// Replaces any wrap mode set before with the clip's own; a null clip leaves the old one. The time
// and the playing flag are not touched.
void ClipPlayback::SetClip(AnimationClipPtr c) {
    clip = std::move(c);
    if (clip) wrapMode = clip->GetWrapMode();
    ++generation_;
}

void ClipPlayback::Start(int frame) {
    playing = clip != nullptr;
    // An Advance with this same frame number only samples, which keeps the start pose visible for
    // one frame.
    holdFrame_ = frame;
    passFresh_ = true;
    legBackward_ = false;
    reachedEnd_ = false;
    ++generation_;
}

void ClipPlayback::SetTime(double t) {
    time = t < 0 ? 0 : t;
    // A new pass begins here, so an event exactly at the new time fires.
    passFresh_ = true;
    ++generation_;
}

void ClipPlayback::Stop() {
    playing = false;
    time = 0;
    passFresh_ = true;
    ++generation_;
}

bool ClipPlayback::FireRange(double lo, double hi, bool loInclusive, bool hiInclusive, bool ascending,
                             const EventSink& fire) {
    AnimationClipPtr keep = clip;  // a handler may swap the clip
    const auto& events = keep->Events();
    const uint64_t gen = generation_;
    // The end a pass comes from counts only when the pass is fresh. A frame from 0 to 0.5 fires an
    // event at 0.5; the next starts at 0.5 exclusive and does not fire it again.
    auto inRange = [&](double t) { return (loInclusive ? t >= lo : t > lo) && (hiInclusive ? t <= hi : t < hi); };
    const size_t n = events.size();
    for (size_t k = 0; k < n; ++k) {
        const AnimationEvent& e = events[ascending ? k : n - 1 - k];
        if (!inRange(e.time)) continue;
        // The order of the tests matters: a false from the sink can mean that the owner, and this
        // object with it, is gone, so generation_ must not be read then.
        if (!fire(e) || generation_ != gen) return false;
    }
    return true;
}

ClipPlayback::Result ClipPlayback::Advance(double dt, int frame, SceneObject& root, const EventSink& fire) {
    if (!playing || !clip) return Result::Idle;
    if (frame == holdFrame_) {
        Sample(root);
        return Result::Running;
    }
    double delta = dt * speed;
    // An infinite or NaN step would spoil the time for good, so it counts as standing still.
    if (delta == 0 || !std::isfinite(delta)) {
        Sample(root);
        return Result::Running;
    }
    const double len = clip->Length();
    // A clip of zero length can never use up the remaining time by looping, so Loop and PingPong
    // hold at the end instead.
    const WrapMode wrap = len > 0 ? wrapMode : (wrapMode == WrapMode::Once ? WrapMode::Once : WrapMode::ClampForever);
    double remaining = std::fabs(delta);
    // A negative speed on a backward ping-pong leg moves forward again.
    bool forward = (delta > 0) != legBackward_;
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        bool fresh = passFresh_;
        // Cleared before handlers run, so that a SetTime inside one leaves the flag set for the
        // next frame.
        passFresh_ = false;
        if (forward) {
            double to = time + remaining;
            if (to < len) {
                // The time is stored only after the events have fired; an interrupted frame
                // therefore keeps whatever time the handler set.
                if (!FireRange(time, to, fresh, true, true, fire)) return Result::Interrupted;
                time = to;
                break;
            }
            if (!FireRange(time, len, fresh, true, true, fire)) return Result::Interrupted;
            reachedEnd_ = true;
            // The rest carries into the next pass. With length 1, time 0.9 and a step of 0.3, a
            // loop fires (0.9, 1], restarts at 0 with 0.2 left and fires [0, 0.2].
            remaining = to - len;
            time = len;
            if (wrap == WrapMode::Loop) {
                time = 0;
                passFresh_ = true;
                continue;
            }
            if (wrap == WrapMode::PingPong) {
                // The turn does not mark the new leg fresh, so an event exactly at the end fires
                // once and not again on the way back.
                legBackward_ = !legBackward_;
                forward = false;
                continue;
            }
            // Sampled before the time goes back to 0, so an ended clip leaves its last pose. A
            // held clip stays at its length, where later frames find an empty range and fire
            // nothing.
            Sample(root);
            if (wrap == WrapMode::Once && stopAtEnd) {
                playing = false;
                time = 0;
                return Result::Ended;
            }
            return Result::Running;
        } else {
            // The mirror of the forward branch: ranges run downward and a loop goes on from the
            // end. It does not set reachedEnd_.
            double to = time - remaining;
            if (to > 0) {
                if (!FireRange(to, time, true, fresh, false, fire)) return Result::Interrupted;
                time = to;
                break;
            }
            if (!FireRange(0, time, true, fresh, false, fire)) return Result::Interrupted;
            remaining = -to;
            time = 0;
            if (wrap == WrapMode::Loop) {
                time = len;
                passFresh_ = true;
                continue;
            }
            if (wrap == WrapMode::PingPong) {
                legBackward_ = !legBackward_;
                forward = true;
                continue;
            }
            Sample(root);
            if (wrap == WrapMode::Once && stopAtEnd) {
                playing = false;
                return Result::Ended;
            }
            return Result::Running;
        }
    }
    // Also reached when the pass limit runs out; the time still remaining is then dropped.
    Sample(root);
    return Result::Running;
}

void ClipPlayback::Sample(SceneObject& root) const {
    if (!clip) return;
    const float t = static_cast<float>(time);
    for (const ClipCurve& c : clip->Curves()) {
        SceneObject* target = &root;
        if (!c.path.empty()) {
            Transform* found = root.transform()->Find(c.path);
            // A curve whose child is not found is skipped, and the other curves still apply.
            if (!found) continue;
            target = found->gameObject();
        }
        Write(*target, c, c.curve.Evaluate(t));
    }
}

}  // namespace engine
