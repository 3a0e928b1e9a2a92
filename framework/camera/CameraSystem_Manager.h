#pragma once
// The 2D camera: a rig that follows one node, or the average of the
// subscribed nodes, smoothly; pushes at once or over a time; shakes from the
// presets of the defines; zooms relative to the starting size; converts
// between screen and world positions.
//
// Screen positions are window pixels with the origin at the bottom-left (the
// canvas is letterboxed into the window). adjustResolutionRate (canvas size
// over window size) turns a screen position into canvas pixels.
#include <vector>

#include "framework/startup/GameSystem_Manager.h"
#include "framework/time/SequenceData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Camera.h"

namespace Brindle {

class CameraSystem_Manager : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(CameraSystem_Manager, engine::Component)
public:
    static constexpr const char* InitResolutionLog = "브린리 - 카메라 이니셜라이즈) _initResolution : ";

    struct FollowData {
        engine::Ref<engine::Transform> trf;
        engine::Vector2 offset;
    };

    inline static engine::Ref<CameraSystem_Manager> Instance;

    engine::Ref<engine::Transform> cameraTrf;          // the rig: following and pushing move it
    engine::Ref<engine::Transform> followTargetTrf;    // followed while nothing is subscribed
    engine::Ref<engine::Transform> exFollowTargetTrf;  // placed at the subscribed nodes' average
    std::vector<FollowData> followDataList;
    engine::Ref<engine::Transform> shakeTrf;  // its local position carries the shake
    engine::Ref<engine::Camera> thisCamera;
    engine::Ref<engine::RectTransform> mainCanvasRtrf;  // optional: the canvas for the resolution rate

    SequenceData calcFollowCorData;
    SequenceData followCorData;
    SequenceData smoothPushCorData;
    SequenceData shakeCorData;
    float shakeValue = 0;
    engine::Vector2 adjustResolutionRate{};
    float defaultZoom = 0;

    // Layer 0: instance, the helpers' screen-position hook, resolution rate
    // (0.1 s later with a canvas), starting zoom, then Deactivate_Func(true).
    void Init_Func(int _layer) override;
    // The camera at camera_follow_Offset under the rig; following starts.
    virtual void Activate_Func();
    // Stops following, averaging, pushing and shaking.
    virtual void Deactivate_Func(bool _isInit);
    void OnDestroy() override;

    // Follows the node too (with others: their average); with a duration the
    // entry leaves by itself that many seconds later (game time).
    void Subscribe_TargetTrf_Func(engine::Transform* _target, float _duration = 0, engine::Vector3 _offset = {});
    // Removes the last-added entry for the node.
    void Unsubscribe_TargetTrf_Func(engine::Transform* _target);
    // Moves the rig by pushValue: at once, or spread over the duration (following waits meanwhile).
    void OnPush_Func(engine::Vector2 _pushValue, float _duration);
    // Plays the shake preset at that index of the defines; nothing for an index outside them.
    void OnShake_Func(int _shakeID);
    void OnZoom_Func(float _changedValue, float _duration);
    void OnZoomDefault_Func(float _duration);

    engine::Vector2 GetWorldPos_Func(engine::Vector2 _screenPos) const;
    engine::Vector2 GetScreenPos_Func(engine::Vector2 _worldPos, bool _isAdjustResolution) const;
    engine::Ray GetRay_Func(engine::Vector2 _screenPos) const;
    engine::Vector2 GetCameraPos_Func() const;
    engine::Camera* GetCamera() const { return thisCamera.Get(); }

    template <class V>
    void Reflect(V& v) {
        v.Field("cameraTrf", cameraTrf);
        v.Field("followTargetTrf", followTargetTrf);
        v.Field("exFollowTargetTrf", exFollowTargetTrf);
        v.Field("shakeTrf", shakeTrf);
        v.Field("thisCamera", thisCamera);
        v.Field("mainCanvasRtrf", mainCanvasRtrf);
        v.Method("Activate_Func", &CameraSystem_Manager::Activate_Func);
        v.Method("OnShake_Func", &CameraSystem_Manager::OnShake_Func);
    }

private:
    void InitResolution_Func();
    engine::Sequence Follow_Cor();
    engine::Sequence CalcFollow_Cor();
    engine::Sequence SmoothPush_Cor(engine::Vector3 _rate, float _duration);
    engine::Sequence Shake_Cor(float _power, float _duration, float _interval);
    engine::Sequence Unsubscribe_Cor(engine::Ref<engine::Transform> _target, float _duration);
    engine::Tween zoomTween_;
    engine::SequenceHandle resolutionCor_;
    // The manager whose screen positions the helpers use; compared, never followed.
    inline static const CameraSystem_Manager* screenPosOwner_ = nullptr;
};

}  // namespace Brindle
