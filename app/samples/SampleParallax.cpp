/*
 * Pans a camera along a cosine curve and, once at start, sets the sorting of the listed renderers.
 */
#include "SampleParallax.h"

#include <cmath>

#include "platform/loop/Time.h"

namespace samples {

void SampleCameraPan::Start() { start = transform()->Position(); }

void SampleCameraPan::Update() {
    elapsed += engine::Time::DeltaTime();
    engine::Vector3 p = start;
    // With travel 600 and period 6 the offset is 300 at 1.5 s and 600 at 3 s. Working from start
    // avoids drift; a period of zero or less holds the camera still.
    if (period > 0) p.x += travel * (1 - std::cos(elapsed * 6.2831853f / period)) * 0.5f;
    transform()->SetPosition(p);
}

void SampleLayerSorting::Start() {
    Init_Func(0);
    for (const SortData& d : sortDataArr) SetLayerSort_Func(d.renderer.Get(), d.layerType, d.posY, extraLayerID);
}

BRINDLE_REGISTER(SampleParallax)
BRINDLE_REGISTER(SampleCameraPan)
BRINDLE_REGISTER(SampleLayerSorting)

}  // namespace samples
