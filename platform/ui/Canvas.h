#pragma once
// A screen-space canvas with the reference resolution 1920 x 1080. A root
// canvas's RectTransform is 1920 x 1080 with its centre at (960, 540), so a canvas
// pixel equals a world position. Canvases draw after the world sprites, lower
// sort orders first.
#include <vector>

#include "platform/core/SceneObject.h"

namespace engine {

class Canvas : public Component {
    BRINDLE_COMPONENT(Canvas, Component)
public:
    static constexpr float kReferenceWidth = 1920;
    static constexpr float kReferenceHeight = 1080;

    int sortingOrder = 0;

    void Awake() override;
    // Puts a root canvas's rect back to the reference resolution.
    void FitRoot();
    bool IsRootCanvas() const;

    // Live root canvases of the world by sort order; equal orders keep scene
    // order (the active scene's roots first, then hierarchy order).
    static std::vector<Canvas*> RootCanvases(World& world);

    template <class V>
    void Reflect(V& v) {
        v.Field("sortingOrder", sortingOrder);
    }
};

}  // namespace engine
