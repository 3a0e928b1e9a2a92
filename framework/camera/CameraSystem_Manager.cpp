/*
 * Moves, shakes and zooms the 2D camera and converts positions between window, canvas and world.
 * Init_Func on layer 0 prepares the shared state: the instance, the screen-position hook, the
 * resolution rate and the starting zoom that later zooms add to. Activate_Func then starts
 * Follow_Cor, which moves the rig each frame toward the plain target or, while followDataList has
 * entries, toward the node that CalcFollow_Cor places at their average. A smooth push moves the
 * same rig, so following pauses for it, while shaking moves a separate node.
 */
#include "framework/camera/CameraSystem_Manager.h"

#include <algorithm>

#include "framework/data/DataBase_Manager.h"
#include "framework/util/Extention_C.h"
#include "framework/util/Random_C.h"
#include "platform/core/SceneObject.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Viewport.h"

namespace Brindle {

namespace {
// The defines, or a fresh set of their defaults without a data manager.
const FrameWork::Define_C& Defines() {
    if (FrameWork::DataBase_Manager* db = FrameWork::DataBase_Manager::Instance()) {
        if (FrameWork::Define_C* d = db->GetDefine_C()) return *d;
    }
    // One static set, built on the first call that needs it, so the returned reference outlives
    // the call.
    static const FrameWork::Define_C defaults;
    return defaults;
}

std::string VectorText(float x, float y) {
    return "(" + engine::Format::F(x, 2) + ", " + engine::Format::F(y, 2) + ")";
}
}  // namespace

void CameraSystem_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    Instance = this;
    // The helpers place UI at this camera's screen positions while it stands.
    screenPosOwner_ = this;
    // The hook tests this Ref at each call and answers (0, 0) once it is empty.
    engine::Ref<CameraSystem_Manager> self(this);
    Extention_C::SetScreenPosDel_Func([self](engine::Vector3 _worldPos, bool _isAdjustResolution) {
        const CameraSystem_Manager* cam = self.Get();
        return cam ? cam->GetScreenPos_Func({_worldPos.x, _worldPos.y}, _isAdjustResolution) : engine::Vector2{};
    });
    if (mainCanvasRtrf) {
        // Until InitResolution_Func has run, adjusted screen positions come out as (0, 0).
        adjustResolutionRate = {0, 0};
        engine::StopSequence(resolutionCor_);
        // The manager is passed as a parameter, not captured: parameters are copied into the
        // coroutine frame, while captures would die with the temporary lambda at the end of this
        // statement, before the wait is over.
        resolutionCor_ = engine::StartSequence(this, [](CameraSystem_Manager* self) -> engine::Sequence {
            co_await engine::Wait::Seconds(0.1f);
            self->InitResolution_Func();
        }(this));
    } else {
        adjustResolutionRate = {1, 1};
    }
    if (!thisCamera) thisCamera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    if (!thisCamera) {
        engine::Log::Error("CameraSystem_Manager on '" + gameObject()->PathName() +
                           "': no camera (thisCamera is empty)");
    } else {
        // Read once here; OnZoom_Func adds to this value and not to the current size, so zooms do
        // not accumulate. With a default of 5, a change of 2 followed by a change of 1 ends at 6,
        // not 8.
        defaultZoom = thisCamera->OrthographicSize();
    }
    Deactivate_Func(true);
}

void CameraSystem_Manager::InitResolution_Func() {
    engine::RectTransform* canvas = mainCanvasRtrf.Get();
    if (!canvas) return;
    const engine::Vector2 size = canvas->Size();
    const float w = static_cast<float>(engine::Viewport::WindowWidth());
    const float h = static_cast<float>(engine::Viewport::WindowHeight());
    engine::Log::Info(std::string(InitResolutionLog) + VectorText(size.x, size.y) + " / Screen : " + VectorText(w, h));
    // A canvas 1080 wide in a window 540 wide gives a rate of 2. A window side of 0 gives 0
    // instead of a division by zero.
    adjustResolutionRate = {w > 0 ? size.x / w : 0, h > 0 ? size.y / h : 0};
}

void CameraSystem_Manager::Activate_Func() {
    if (engine::Camera* cam = thisCamera.Get()) cam->transform()->SetLocalPosition(Defines().camera_follow_Offset);
    followCorData.StartSequence_Func(Follow_Cor(), SequenceStartType::StopAndStart);
}

void CameraSystem_Manager::Deactivate_Func(bool) {
    followCorData.StopSequence_Func();
    calcFollowCorData.StopSequence_Func();
    smoothPushCorData.StopSequence_Func();
    shakeCorData.StopSequence_Func();
}

void CameraSystem_Manager::OnDestroy() {
    // Only the manager that installed the hook last clears it; if another one has taken it over
    // since, its hook stays in place.
    if (screenPosOwner_ == this) {
        Extention_C::SetScreenPosDel_Func({});
        screenPosOwner_ = nullptr;
    }
    Deactivate_Func(false);
    // Deactivate_Func leaves a running zoom alone, so it has to be ended here.
    zoomTween_.Kill();
}

engine::Sequence CameraSystem_Manager::Follow_Cor() {
    engine::Ref<CameraSystem_Manager> self = this;
    while (self) {
        // The wait comes before the checks because each of them continues the loop; without a wait
        // on that path the loop would spin within a single frame.
        co_await engine::Wait::NextFrame();
        // The manager may have gone during the wait, so self is tested before any member is read.
        // Following during a push would pull the rig back toward its target.
        if (!self || smoothPushCorData.IsActivate()) continue;
        engine::Transform* rig = cameraTrf.Get();
        engine::Transform* target = followDataList.empty() ? followTargetTrf.Get() : exFollowTargetTrf.Get();
        if (!rig || !target) continue;
        const FrameWork::Define_C& d = Defines();
        const engine::Vector3 from = rig->Position();
        const engine::Vector3 to = target->Position();
        const engine::Vector3 gap = to - from;
        // Compares squared lengths, which needs no square root. Within camera_follow_distCon of
        // the target the rig rests.
        if (engine::Vector3::Dot(gap, gap) <= d.camera_follow_distCon * d.camera_follow_distCon) continue;
        // The share of the gap closed this frame. At speed 5 a frame of 0.02 s closes a tenth of
        // it; a frame of 0.3 s would give 1.5, and the clamp makes the rig land on the target
        // instead of overshooting.
        const float t = std::clamp(engine::Time::DeltaTime() * d.camera_follow_Speed, 0.0f, 1.0f);
        rig->SetPosition(from + gap * t);
    }
}

void CameraSystem_Manager::Subscribe_TargetTrf_Func(engine::Transform* _target, float _duration,
                                                    engine::Vector3 _offset) {
    if (!_target) {
        engine::Log::Error("CameraSystem_Manager on '" + gameObject()->PathName() +
                           "': Subscribe_TargetTrf_Func without a target");
        return;
    }
    followDataList.push_back(FollowData{_target, {_offset.x, _offset.y}});
    // The entry must already be in the list, since CalcFollow_Cor returns at once when it is
    // empty. It also ends that way after the last entry leaves, so each subscription asks for a
    // start.
    calcFollowCorData.StartSequence_Func(CalcFollow_Cor(), SequenceStartType::StartWhenStop);
    if (_duration > 0) engine::StartSequence(this, Unsubscribe_Cor(_target, _duration));
}

// Takes a Ref, not a raw pointer, because the node may be destroyed during the wait.
engine::Sequence CameraSystem_Manager::Unsubscribe_Cor(engine::Ref<engine::Transform> _target, float _duration) {
    co_await engine::Wait::Seconds(_duration);
    Unsubscribe_TargetTrf_Func(_target.Get());
}

void CameraSystem_Manager::Unsubscribe_TargetTrf_Func(engine::Transform* _target) {
    // Counts down so that the latest entry is found first; testing before the decrement keeps the
    // unsigned index from wrapping inside the body. Three entries are visited as 2, 1, 0.
    for (size_t i = followDataList.size(); i-- > 0;) {
        if (followDataList[i].trf.Get() == _target) {
            followDataList.erase(followDataList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

engine::Sequence CameraSystem_Manager::CalcFollow_Cor() {
    engine::Ref<CameraSystem_Manager> self = this;
    while (self) {
        // A followed node that is gone leaves the list.
        std::erase_if(followDataList, [](const FollowData& f) { return !f.trf; });
        // Tested after the removal above, so the sum reads only live nodes and the divisor is at
        // least 1. Nodes at x 2 and x 6 put the averaged node at x 4.
        if (followDataList.empty()) co_return;
        engine::Vector3 sum{};
        for (const FollowData& f : followDataList) sum += f.trf->Position();
        if (engine::Transform* ex = exFollowTargetTrf.Get())
            ex->SetPosition(sum / static_cast<float>(followDataList.size()));
        co_await engine::Wait::NextFrame();
    }
}

void CameraSystem_Manager::OnPush_Func(engine::Vector2 _pushValue, float _duration) {
    engine::Transform* rig = cameraTrf.Get();
    if (!rig) return;
    // Handled apart because the rate below divides by the duration.
    if (_duration <= 0) {
        rig->SetLocalPosition(rig->LocalPosition() + engine::Vector3{_pushValue.x, _pushValue.y, 0});
        return;
    }
    const engine::Vector3 rate{_pushValue.x / _duration, _pushValue.y / _duration, 0};
    smoothPushCorData.StartSequence_Func(SmoothPush_Cor(rate, _duration), SequenceStartType::StopAndStart);
}

engine::Sequence CameraSystem_Manager::SmoothPush_Cor(engine::Vector3 _rate, float _duration) {
    engine::Ref<engine::Transform> rig = cameraTrf;
    float elapsed = 0;
    while (elapsed < _duration) {
        co_await engine::Wait::NextFrame();
        // The last frame moves only what is left, so the push adds up to its value.
        const float dt = std::min(engine::Time::DeltaTime(), _duration - elapsed);
        // Adds the whole frame time, not the shortened dt, so the loop is sure to end. A push of 2
        // over 0.5 s has a rate of 4; frames of 0.2 s move it 0.8, 0.8 and 0.4.
        elapsed += engine::Time::DeltaTime();
        if (engine::Transform* t = rig.Get()) t->SetLocalPosition(t->LocalPosition() + _rate * dt);
    }
}

void CameraSystem_Manager::OnShake_Func(int _shakeID) {
    const auto& presets = Defines().shakeDataArr;
    if (_shakeID < 0 || _shakeID >= static_cast<int>(presets.size())) return;
    const auto& p = presets[static_cast<size_t>(_shakeID)];
    shakeCorData.StartSequence_Func(Shake_Cor(p.power, p.duratin, p.interval), SequenceStartType::StopAndStart);
}

engine::Sequence CameraSystem_Manager::Shake_Cor(float _power, float _duration, float _interval) {
    engine::Ref<engine::Transform> shake = shakeTrf;
    shakeValue = _power;
    const float steps = _interval > 0 ? _duration / _interval : 0;
    // Strength lost per step. Power 0.5 over 1 s at 0.25 s intervals makes 4 steps of 0.125.
    // Without steps the loss exceeds the power, so a single offset is shown and the next pass ends
    // the shake.
    const float decrease = steps > 0 ? _power / steps : _power + 1;
    while (shake) {
        // Zero still counts as a step; only a negative strength ends the shake, and the node
        // returns to its origin first so that no offset remains.
        if (shakeValue < 0) {
            shake->SetLocalPosition({0, 0, 0});
            co_return;
        }
        shake->SetLocalPosition(
            {Random_C::Random_Func(-shakeValue, shakeValue), Random_C::Random_Func(-shakeValue, shakeValue), 0});
        shakeValue -= decrease;
        co_await engine::Wait::Seconds(_interval);
    }
}

void CameraSystem_Manager::OnZoom_Func(float _changedValue, float _duration) {
    engine::Camera* cam = thisCamera.Get();
    if (!cam) return;
    // An earlier zoom still running would keep writing the size against the new one.
    zoomTween_.Kill();
    const float target = defaultZoom + _changedValue;
    if (_duration > 0) {
        zoomTween_ = engine::Tweens::OrthoSizeTo(cam, target, _duration);
    } else {
        cam->SetOrthographicSize(target);
    }
}

void CameraSystem_Manager::OnZoomDefault_Func(float _duration) { OnZoom_Func(0, _duration); }

namespace {
// Window pixel, origin bottom-left <-> canvas pixel.
engine::Vector2 ScreenToCanvas(engine::Vector2 screen) {
    // The viewport counts y from the top, so y is flipped before the conversion: in a window 1000
    // high, screen y 200 becomes 800.
    return engine::Viewport::WindowToCanvas(
        {screen.x, static_cast<float>(engine::Viewport::WindowHeight()) - screen.y});
}
engine::Vector2 CanvasToScreen(engine::Vector2 canvas) {
    // The reverse order of ScreenToCanvas: convert first, then flip y.
    engine::Vector2 w = engine::Viewport::CanvasToWindow(canvas);
    return {w.x, static_cast<float>(engine::Viewport::WindowHeight()) - w.y};
}
}  // namespace

engine::Vector2 CameraSystem_Manager::GetWorldPos_Func(engine::Vector2 _screenPos) const {
    engine::Camera* cam = thisCamera.Get();
    if (!cam) return {};
    const engine::Vector2 c = ScreenToCanvas(_screenPos);
    const engine::Vector3 w = cam->ScreenToWorldPoint({c.x, c.y, 0});
    return {w.x, w.y};
}

engine::Vector2 CameraSystem_Manager::GetScreenPos_Func(engine::Vector2 _worldPos, bool _isAdjustResolution) const {
    engine::Camera* cam = thisCamera.Get();
    if (!cam) return {};
    // The world position is taken on the plane z = 0. The camera answers in canvas pixels, hence
    // the conversion to window pixels after it.
    const engine::Vector3 c = cam->WorldToScreenPoint({_worldPos.x, _worldPos.y, 0});
    engine::Vector2 s = CanvasToScreen({c.x, c.y});
    if (_isAdjustResolution) s = {s.x * adjustResolutionRate.x, s.y * adjustResolutionRate.y};
    return s;
}

engine::Ray CameraSystem_Manager::GetRay_Func(engine::Vector2 _screenPos) const {
    engine::Camera* cam = thisCamera.Get();
    if (!cam) return {};
    const engine::Vector2 c = ScreenToCanvas(_screenPos);
    return cam->ScreenPointToRay({c.x, c.y, 0});
}

engine::Vector2 CameraSystem_Manager::GetCameraPos_Func() const {
    engine::Camera* cam = thisCamera.Get();
    if (!cam) return {};
    const engine::Vector3 p = cam->transform()->Position();
    return {p.x, p.y};
}

BRINDLE_REGISTER(CameraSystem_Manager)

}  // namespace Brindle
