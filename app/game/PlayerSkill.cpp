#include "PlayerSkill.h"

namespace brindle_app {

PlayerSkill PlayerSkill::Of(Autoplay mode) {
    PlayerSkill s;
    switch (mode) {
        case Autoplay::Novice:
            s.reaction = 0.2;
            s.fingerSpeed = 900;
            s.aimNoise = 35;
            s.missChance = 0.2f;
            s.lapseEvery = 25;
            s.lapseMin = 2;
            s.lapseMax = 4;
            s.shopPauseMin = 2;
            s.shopPauseMax = 5;
            break;
        case Autoplay::Casual:
            s.reaction = 0.1;
            s.fingerSpeed = 1300;
            s.aimNoise = 20;
            s.missChance = 0.1f;
            s.lapseEvery = 40;
            s.lapseMin = 1;
            s.lapseMax = 3;
            s.shopPauseMin = 1;
            s.shopPauseMax = 2.5;
            break;
        default:  // the expert: acts on what it sees at once, with a brisk, sure hand
            s.fingerSpeed = 1800;
            s.shopPauseMin = 0.4;
            s.shopPauseMax = 1.2;
            break;
    }
    return s;
}

}  // namespace brindle_app
