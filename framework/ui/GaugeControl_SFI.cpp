/*
 * Applies a gauge share to a sliced-filled image, at once or through a float tween that reads and
 * writes its fill.
 */
#include "framework/ui/GaugeControl_SFI.h"

#include "platform/tween/Tweens.h"

namespace Brindle::UI {

void GaugeControl_SFI::SetLayer(engine::SlicedFilledImage& layer, float _per) { layer.SetFillAmount(_per); }

engine::Tween GaugeControl_SFI::TweenLayer(engine::SlicedFilledImage& layer, float _per, float _time) {
    // Both callbacks check this reference, so a step after the layer is gone writes nothing.
    engine::Ref<engine::SlicedFilledImage> ref(&layer);
    return engine::Tweens::FloatTo([ref] { return ref ? ref->FillAmount() : 0.0f; },
                                   [ref](float v) {
                                       if (ref) ref->SetFillAmount(v);
                                   },
                                   _per, _time)
        .SetTarget(&layer);
}

}  // namespace Brindle::UI
