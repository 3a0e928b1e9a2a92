#pragma once
// One playable part of an effect: it shows and plays on activation, hides on
// deactivation, and reports once when it has finished playing.
#include <functional>

#include "platform/core/Component.h"

namespace Brindle::Effect {

class Effect_Element_Script : public engine::Component {
    BRINDLE_COMPONENT(Effect_Element_Script, engine::Component)
public:
    using PlayDoneDel = std::function<void(Effect_Element_Script*)>;

    int sortingLayerOffset = 1;
    PlayDoneDel playDoneDel;
    bool isDone = false;

    ~Effect_Element_Script() override = 0;

    bool IsDone() const { return isDone; }
    virtual void Init_Func(PlayDoneDel _playDoneDel);
    virtual void Activate_Func();
    virtual void SetSortingOrderElem_Func(int _layer) = 0;
    // Hides the element; isDone is false again.
    virtual void Deactivate_Func();
    // Finds the element's own components when they are not set.
    virtual void CallEditor_Catching_Func() {}

    template <class V>
    void Reflect(V& v) {
        v.Field("sortingLayerOffset", sortingLayerOffset);
    }

protected:
    // Marks the element finished and reports it (once per play).
    void PlayDone_Func();
};

}  // namespace Brindle::Effect
