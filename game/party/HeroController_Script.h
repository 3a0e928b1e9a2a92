#pragma once
// Turns a touch into a drag of one hero. A press on the controller arms it;
// the first touch within `radious` then binds by its finger id, and the hero
// follows that finger until it lifts or is cancelled.
#include <vector>

#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

class Hero_Script;

class HeroController_Script : public engine::Component, public engine::IPointerDownHandler {
    BRINDLE_COMPONENT(HeroController_Script, engine::Component)
public:
    static constexpr int kReleased = -999;
    static constexpr int kArmed = -1;

    engine::Vector2 heroPivotGap;
    float radious = kUnsetFloat;
    // -999: released; -1: pressed, no finger bound yet; 0 or more: bound (the
    // touch's index when it bound; the finger id is what is followed).
    int touchID = kReleased;
    std::vector<engine::Ref<engine::Image>> controllerImageArr;

    template <class V>
    void Reflect(V& v) {
        v.Field("guideImage", guideImage);
        v.Field("radious", radious);
        v.Field("isGuiding", isGuiding);
        v.Field("isGuidingOn", isGuidingOn);
        v.Field("controllerImageArr", controllerImageArr);
        v.Method("Touched_Func", &HeroController_Script::Touched_Func);
        v.Method("TouchOut_Func", &HeroController_Script::TouchOut_Func);
    }

    void Init_Func(Hero_Script* _heroClass);
    void Touched_Func();
    void TouchOut_Func();
    void Defeat_Func();

    int BoundFingerId() const { return fingerId_; }

private:
    // Another hero's controller holds this finger now.
    bool FingerTakenByOther(int fingerId) const;

public:
    Hero_Script* HeroClass() const;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;

private:
    engine::Ref<engine::Image> guideImage;
    engine::Ref<engine::Transform> guideImageTrf;
    engine::Ref<engine::Transform> thisTrf;
    engine::Ref<Hero_Script> heroClass;
    bool isGuiding = false;
    bool isGuidingOn = false;
    int fingerId_ = 0;
};
