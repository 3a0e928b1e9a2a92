/*
 * Moves the object in a straight line towards a random target, one step a frame, then waits there
 * before PickTarget() draws the next. Start() checks the fields before the first draw, and waited_
 * restarts with each target.
 */
#include "Wanderer.h"

#include <stdexcept>
#include <string>

#include "platform/loop/Time.h"
#include "platform/runtime/Random.h"

namespace game_ident {

using namespace engine;

void Wanderer::Start() {
    if (area.size() != 4 || area[2] < 0 || area[3] < 0)
        throw std::invalid_argument(gameObject()->PathName() + ": Wanderer.area must be [x, y, width, height]");
    if (speed <= 0) throw std::invalid_argument(gameObject()->PathName() + ": Wanderer.speed must be above 0");
    if (pause < 0) throw std::invalid_argument(gameObject()->PathName() + ": Wanderer.pause must be 0 or more");
    PickTarget();
}

void Wanderer::PickTarget() {
    Random& random = Random::Default();
    target_ = {random.Range(area[0], area[0] + area[2]), random.Range(area[1], area[1] + area[3]), 0};
    waited_ = 0;
}

void Wanderer::Update() {
    Vector3 here = transform()->Position();
    const Vector2 to{target_.x - here.x, target_.y - here.y};
    const float step = speed * Time::DeltaTime();
    // At speed 240 and a frame of 1/60 s, step is 4 units. A target no farther than that is landed
    // on exactly, so the object can't overshoot, and a zero vector is never normalized.
    if (to.Magnitude() > step) {
        const Vector2 move = to.Normalized() * step;
        transform()->SetPosition({here.x + move.x, here.y + move.y, here.z});
        return;
    }
    transform()->SetPosition({target_.x, target_.y, here.z});
    waited_ += Time::DeltaTime();
    if (waited_ >= pause) PickTarget();
}

BRINDLE_REGISTER(Wanderer)

}  // namespace game_ident
