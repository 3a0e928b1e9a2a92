#pragma once
// Wanderer: walks its object to one random point after another inside a
// rectangle, pausing a moment at each.
//
// Scene fields (all in world units and seconds):
//   "area":  [x, y, width, height]  where it may go (default 0 0 1920 1080)
//   "speed": units a second          (default 240, above 0)
//   "pause": seconds at each point   (default 0.4, 0 or more)
#include "platform/core/SceneObject.h"

namespace game_ident {

class Wanderer : public engine::Component {
    BRINDLE_COMPONENT(Wanderer, engine::Component)
public:
    std::vector<float> area = {0, 0, 1920, 1080};
    float speed = 240;
    float pause = 0.4f;

    void Start() override;
    void Update() override;

    // Where it walks to now.
    engine::Vector3 Target() const { return target_; }

    template <class V>
    void Reflect(V& v) {
        v.Field("area", area);
        v.Field("speed", speed);
        v.Field("pause", pause);
    }

private:
    void PickTarget();
    engine::Vector3 target_;
    float waited_ = 0;
};

}  // namespace game_ident
