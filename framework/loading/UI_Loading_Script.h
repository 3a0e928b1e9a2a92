#pragma once
// The base of a loading screen: opening shows the root and keeps the completion
// callback; the screen counts as open once ActivateDone_Func runs. A screen
// opened without a callback starts closing as soon as it is open. Closing
// completes only through DeactivateDone_Func(false).
#include <functional>

#include "platform/anim/Animation.h"
#include "platform/core/SceneObject.h"

namespace Brindle::Loading {

class UI_Loading_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_Loading_Script, engine::Component)
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::Animation> anim;
    bool isLastSibling = true;
    Callback activateDoneDel;
    Callback deactivateDoneDel;

    bool IsActivate() const { return isActivate; }

    virtual void Init_Func();
    virtual void Activate_Func(Callback _activateDoneDel);
    virtual void ActivateDone_Func();
    virtual void Deactivate_Func(Callback _deactivateDoneDel);
    virtual void DeactivateDone_Func(bool _isInit);

    template <class V>
    void Reflect(V& v) {
        v.Field("groupObj", groupObj);
        v.Field("anim", anim);
        v.Field("isLastSibling", isLastSibling);
        v.Method("ActivateDone_Func", &UI_Loading_Script::ActivateDone_Func);
        v.Method("DeactivateDone_Func", &UI_Loading_Script::DeactivateDone_Func);
    }

protected:
    bool isActivate = false;
};

}  // namespace Brindle::Loading
