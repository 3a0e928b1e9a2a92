/*
 * Holds the cue chosen for a button and offers OnButton_Func by name through Reflect.
 */
#pragma once
// A scene button's sound: plays its cue.
#include "game/services/SoundType.h"
#include "platform/core/Component.h"

class SoundComponent_Script : public engine::Component {
    BRINDLE_COMPONENT(SoundComponent_Script, engine::Component)
public:
    // Left at None, the button stays silent.
    SoundType soundType = SoundType::None;

    template <class V>
    void Reflect(V& v) {
        v.Field("soundType", soundType);
        v.Method("OnButton_Func", &SoundComponent_Script::OnButton_Func);
    }
    void OnButton_Func();
};
