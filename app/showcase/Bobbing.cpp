/*
 * Chains tweens of half a period each, where the completion of one starts the next in the opposite
 * direction.
 */
#include "Bobbing.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace showcase {

using namespace engine;

void Bobbing::Start() {
    base_ = transform()->LocalPosition();
    Leg(true);
}

void Bobbing::Leg(bool up) {
    // Both ends derive from the stored base, so repeated legs don't drift.
    Vector3 end = up ? base_ + Vector3{0, height, 0} : base_;
    Ref<Bobbing> self(this);
    // The callback tests its Ref first, so the chain ends once the component is gone.
    Tweens::LocalMoveTo(transform(), end, period / 2).SetEase(Ease::InOutSine).OnComplete([self, up] {
        if (self) self->Leg(!up);
    });
}

BRINDLE_REGISTER(Bobbing)

}  // namespace showcase
