#pragma once
// An element drawn by sprite renderers and played by clips: the clips' event
// "CallAni_Done_Func" says it has finished (CallAni_Func is the clips' other
// event, heard and ignored). Sorting orders go to all its renderers; without
// any given, it catches the renderers of its object and children.
#include <string>
#include <vector>

#include "framework/effect/Effect_Element_Script.h"
#include "platform/ui/SpriteRenderer.h"

namespace Brindle::Effect {

class Effect_Element_Clip_Script : public Effect_Element_Script {
    BRINDLE_COMPONENT(Effect_Element_Clip_Script, Effect_Element_Script)
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendererArr;

    ~Effect_Element_Clip_Script() override = 0;

    void SetSortingOrderElem_Func(int _layer) override;
    void CallEditor_Catching_Func() override;
    void CallAni_Done_Func() { PlayDone_Func(); }
    void CallAni_Func(std::string) {}

    template <class V>
    void Reflect(V& v) {
        v.Field("spriteRendererArr", spriteRendererArr);
        v.Method("CallAni_Done_Func", &Effect_Element_Clip_Script::CallAni_Done_Func);
        v.Method("CallAni_Func", &Effect_Element_Clip_Script::CallAni_Func);
    }
};

}  // namespace Brindle::Effect
