#pragma once
// One window of the victory cascade: pops in when made, shrinks away when
// clicked and then tells its owner. A second click changes nothing.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

class Victory_Script;

class VictroyBtn_Script : public engine::Component {
    BRINDLE_COMPONENT(VictroyBtn_Script, engine::Component)
public:
    engine::Ref<Victory_Script> victoryClass;

    template <class V>
    void Reflect(V& v) {
        v.Method("CallBtn_Func", &VictroyBtn_Script::CallBtn_Func);
    }

    void Init_Func(Victory_Script* _owner);
    void CallBtn_Func();

    bool IsClosing() const { return isClosing_; }

private:
    bool isClosing_ = false;
    engine::Tween punchTween_;
};
