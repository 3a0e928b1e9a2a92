#pragma once
// Lets an animation call named UI events: each record binds a key to calls
// set in the scene.
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/ButtonCall.h"

class UI_CallAni_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_CallAni_Script, engine::Component)
public:
    struct Data {
        std::string key;
        std::vector<engine::ButtonCall> callEvent;

        template <class V>
        void Reflect(V& v) {
            v.Field("key", key);
            v.Field("callEvent", callEvent);
        }
    };

    // The calls of the first record with this key; nothing without one.
    void CallAni_Func(const std::string& _key);

    template <class V>
    void Reflect(V& v) {
        v.Field("dataArr", dataArr);
        v.Method("CallAni_Func", &UI_CallAni_Script::CallAni_Func);
    }

private:
    std::vector<Data> dataArr;
};
