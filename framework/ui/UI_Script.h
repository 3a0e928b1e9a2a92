#pragma once
// The panel base: shows and hides its root object, with optional open and close
// clips. With one clip only and isRewind, the other direction plays that clip
// backwards. The clips end the change through their "ActivateDone" and
// "DeactivateDone" events (CallAni_Func), sent to this object's components.
#include <string>

#include "framework/startup/GameSystem_Manager.h"
#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"

namespace Brindle::UI {

class UI_Script : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(UI_Script, engine::Component)
public:
    static constexpr std::string_view ActivateDoneStr = "ActivateDone";
    static constexpr std::string_view DeactivateDoneStr = "DeactivateDone";

    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::Animation> anim;
    engine::AnimationClipPtr activateClip;
    engine::AnimationClipPtr deactivateClip;
    bool isRewind = true;

    bool IsActivate() const { return isActive; }
    engine::SceneObject* GetGroupObj() const { return groupObj.Get(); }

    void Init_Func(int _layer) override;
    virtual void Activate_Func();
    virtual void ActivateDone_Func();
    virtual void Deactivate_Func();
    virtual void DeactivateDone_Func(bool _isInit);
    virtual bool IsAlwaysShow_Func() { return false; }
    virtual bool CallAni_Func(std::string _key);

    // The rectangle of the child called _name, made (with a rectangle) when
    // missing, stretched over the parent with its scale reset.
    static engine::RectTransform* SetChildRtrf_Func(engine::Transform* _parentTrf, const std::string& _name,
                                                    bool _isSiblingFirst);

    template <class V>
    void Reflect(V& v) {
        v.Field("groupObj", groupObj);
        v.Field("anim", anim);
        v.Field("activateClip", activateClip);
        v.Field("deactivateClip", deactivateClip);
        v.Field("isRewind", isRewind);
        v.Method("Activate_Func", &UI_Script::Activate_Func);
        v.Method("Deactivate_Func", &UI_Script::Deactivate_Func);
        v.Method("CallAni_Func", &UI_Script::CallAni_Func);
    }

protected:
    void SetGroupShown(bool _isShow);
    bool isActive = false;
};

}  // namespace Brindle::UI
