#pragma once
// Sends an amount to a target in several flying objects: the amount is split
// into shares, the caller makes and places one object per share, and each
// object flies along a quadratic Bezier curve from where it stands to the
// target, bending through a random point near its start; the caller's action
// runs when an object arrives. The arithmetic of the value type comes from the
// concrete system (CurveSystemInt, CurveSystemInfinite).
//
// Start-up: layer 0 pre-draws RandNum() flight profiles and makes the pivot
// node (under this object) and the bend-centre node (under the pivot). A
// system used before its start-up does that work on first use.
#include <functional>
#include <string>

#include "framework/numbers/CurveData.h"
#include "framework/numbers/CurvedClass.h"
#include "framework/numbers/ICurveSystem.h"
#include "framework/startup/GameSystem_Manager.h"
#include "framework/time/Sequence_C.h"
#include "framework/util/Brindle_Library.h"
#include "framework/util/CirculateQueue.h"
#include "framework/util/Math_C.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Random.h"
#include "platform/sequence/Sequence.h"

namespace Brindle::CurveSystem {

template <class ValueType>
class CurveSystem_Class : public engine::Component,
                          public ICurveSystem,
                          public Brindle::FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(CurveSystem_Class, engine::Component)
public:
    using ShareDel = std::function<CurvedClass(ValueType)>;

    float CurveTime_min() const { return curveTime_min; }
    float CurveTime_max() const { return curveTime_max; }
    float PushPower_min() const { return pushPower_min; }
    float PushPower_max() const { return pushPower_max; }

    // How many profiles are pre-drawn.
    virtual int RandNum() const { return 10; }

    void Init_Func(int layer) override {
        if (layer != 0) return;
        circulateQueue = {};
        for (int i = 0; i < RandNum(); ++i) circulateQueue.Enqueue_Func(GetDataByManager_Func());
        engine::World& w = world();
        engine::SceneObject* pivot = w.CreateObject("CurvePivot", transform());
        engine::SceneObject* point = w.CreateObject("CurvePoint", pivot->transform());
        curvePivotTrf = pivot->transform();
        curvePointTrf = point->transform();
        isInit_ = true;
    }

    virtual ValueType GetJustOneValue_Func() = 0;
    virtual bool IsEqualOrBig_Func(int curveNum, ValueType quantity) = 0;
    virtual ValueType GetDivide_Func(ValueType left, int right) = 0;
    virtual ValueType GetSubtract_Func(ValueType left, ValueType right) = 0;

    // Sends quantity to arrivePos in up to curveNum objects, one every interval
    // seconds of game time: curveNum - 1 carry quantity / curveNum and the last
    // what is left (10 in 3 objects: 3, 3 and 4). A quantity smaller than
    // curveNum flies as one object. The split runs on the framework's sequence
    // runner and ends early if this system is destroyed.
    engine::SequenceHandle OnCurve_Func(ValueType quantity, int curveNum, engine::Vector2 arrivePos, ShareDel del,
                                        float interval) {
        EnsureInit();
        return Brindle::Sequence_C::StartSequence_Func(
            Split_Cor(engine::Ref<CurveSystem_Class>(this), quantity, curveNum, arrivePos, std::move(del), interval));
    }

    // Flies one prepared object to arrivePos (nothing for a destroyed object).
    void OnCurve_Func(const CurvedClass& curvedClass, engine::Vector2 arrivePos) {
        EnsureInit();
        engine::Transform* curved = curvedClass.CurvedTrf();
        if (!curved) return;
        curvePivotTrf->SetPosition(curved->Position());
        const float a = curved->LocalEulerAngles().z;
        const float range = curvedClass.CurveDirectionAngleRange();
        const float angle = engine::Random::Default().Range(a - range, a + range);
        const engine::Vector2 bend = Brindle::Brindle_Library::GetCircumferencePos_Func(
            curvePointTrf->Position().XY(), curvedClass.GetCurveData().PushPower(), angle);
        engine::StartSequence(this, Flight_Cor(curvedClass, bend, arrivePos));
    }

    // The next pre-drawn profile, in turn, starting again after the last.
    CurveData GetCurveData_Func() override {
        EnsureInit();
        return circulateQueue.Dequeue_Func();
    }
    CurveData GetDataByManager_Func() {
        const float time = GetDefaultCurvingTime_Func();
        return CurveData(time, GetDefaultPushPower_Func());
    }
    float GetDefaultPushPower_Func() { return engine::Random::Default().Range(pushPower_min, pushPower_max); }
    float GetDefaultCurvingTime_Func() { return engine::Random::Default().Range(curveTime_min, curveTime_max); }

    template <class V>
    void Reflect(V& v) {
        v.Field("curveTime_min", curveTime_min);
        v.Field("curveTime_max", curveTime_max);
        v.Field("pushPower_min", pushPower_min);
        v.Field("pushPower_max", pushPower_max);
    }

protected:
    float curveTime_min = 1;
    float curveTime_max = 2;
    float pushPower_min = 5;
    float pushPower_max = 10;

private:
    void EnsureInit() {
        if (!isInit_ || !curvePivotTrf || !curvePointTrf) Init_Func(0);
    }

    static engine::Sequence Split_Cor(engine::Ref<CurveSystem_Class> self, ValueType quantity, int curveNum,
                                      engine::Vector2 arrivePos, ShareDel del, float interval) {
        ValueType share = self->GetJustOneValue_Func();
        int n = 0;
        if (self->IsEqualOrBig_Func(curveNum, quantity)) {
            share = self->GetDivide_Func(quantity, curveNum);
            n = curveNum - 1;
        }
        while (n > 0) {
            quantity = self->GetSubtract_Func(quantity, share);
            self->OnCurve_Func(del(share), arrivePos);
            co_await Brindle::Sequence_C::GetWaitForSeconds_Cor(interval, false);
            if (!self) co_return;
            n -= 1;
        }
        self->OnCurve_Func(del(quantity), arrivePos);
    }

    static engine::Sequence Flight_Cor(CurvedClass curved, engine::Vector2 bend, engine::Vector2 target) {
        engine::Transform* t = curved.CurvedTrf();
        if (!t) co_return;
        const engine::Vector2 start = t->Position().XY();
        const float curvingTime = curved.GetCurveData().CurveTime();
        float elapsed = 0;
        while (elapsed < curvingTime) {
            const engine::Vector2 p = Brindle::Math_C::GetBezier_Func(start, bend, target, elapsed / curvingTime);
            t->SetPosition({p.x, p.y, 0});
            co_await engine::Wait::NextFrame();
            t = curved.CurvedTrf();
            if (!t) co_return;  // destroyed in flight: no arrival
            elapsed += engine::Time::DeltaTime();
        }
        if (curved.ArriveCurveDel()) curved.ArriveCurveDel()();
    }

    engine::Ref<engine::Transform> curvePivotTrf;
    engine::Ref<engine::Transform> curvePointTrf;
    Brindle::DataStructure::CirculateQueue<CurveData> circulateQueue;
    bool isInit_ = false;
};

}  // namespace Brindle::CurveSystem
