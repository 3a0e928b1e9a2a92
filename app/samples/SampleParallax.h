#pragma once
// Parallax sample: landscape layers following a camera that pans to and fro,
// and houses and trees on a grid drawn in the order of their rows.
#include <vector>

#include "framework/extras/LayerSorting_System.h"
#include "framework/extras/ParallaxScrollingWithCamera_Script.h"

namespace samples {

namespace X = Brindle::FrameWork::Extras;

class SampleParallax : public X::ParallaxScrollingWithCamera_Script {
    BRINDLE_COMPONENT(SampleParallax, X::ParallaxScrollingWithCamera_Script)
public:
    void Start() override {
        Init_Func();
        Activate_Func();
    }
};

// Pans its object (the camera) to the right by travel and back, once per
// period, easing in and out: start + travel x (1 - cos(2 pi t / period)) / 2.
class SampleCameraPan : public engine::Component {
    BRINDLE_COMPONENT(SampleCameraPan, engine::Component)
public:
    float travel = 600;
    float period = 6;

    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("travel", travel);
        v.Field("period", period);
    }

private:
    engine::Vector3 start;
    float elapsed = 0;
};

enum class SampleLayer { Ground = 0, Building = 1, Tree = 2 };

class SampleLayerSorting : public X::LayerSorting_System<SampleLayer> {
    BRINDLE_COMPONENT(SampleLayerSorting, X::LayerSorting_System<SampleLayer>)
public:
    struct SortData {
        engine::Ref<engine::SpriteRenderer> renderer;
        SampleLayer layerType = SampleLayer::Ground;
        int posY = 0;  // the grid row: 0 is the front row
        template <class V>
        void Reflect(V& v) {
            v.Field("renderer", renderer);
            v.Field("layerType", layerType);
            v.Field("posY", posY);
        }
    };
    std::vector<SortData> sortDataArr;
    int extraLayerID = 100;

    void Start() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("sortDataArr", sortDataArr);
        v.Field("extraLayerID", extraLayerID);
    }

protected:
    std::vector<SampleLayer> Init_LayerType_Func() override {
        return {SampleLayer::Ground, SampleLayer::Building, SampleLayer::Tree};
    }
};

}  // namespace samples
