/*
 * Turns an autoplay grade into a fixed set of limits, written over a PlayerSkill whose fields all
 * start at zero, so a limit a grade does not set stays at zero.
 */
#include "PlayerSkill.h"

namespace brindle_app {

PlayerSkill PlayerSkill::Of(Autoplay mode) {
    PlayerSkill s;
    switch (mode) {
        case Autoplay::Novice:
            s.reaction = 0.8;
            s.fingerSpeed = 500;
            s.aimNoise = 80;
            s.missChance = 0.4f;
            s.lapseEvery = 12;
            s.lapseMin = 3;
            s.lapseMax = 7;
            s.shopPauseMin = 5;
            s.shopPauseMax = 10;
            break;
        case Autoplay::Casual:
            s.reaction = 0.45;
            s.fingerSpeed = 1000;
            s.aimNoise = 35;
            s.missChance = 0.18f;
            s.lapseEvery = 25;
            s.lapseMin = 2;
            s.lapseMax = 4.5;
            s.shopPauseMin = 1.5;
            s.shopPauseMax = 3.5;
            break;
        // Bot lands here, and so would Off and Idle. missChance and the three lapse fields keep
        // their zeros, so this grade passes up no decision and has no lapses.
        default:  // the expert: quick to see, with a brisk, sure hand
            s.reaction = 0.15;
            s.fingerSpeed = 1800;
            s.aimNoise = 12;
            s.shopPauseMin = 0.4;
            s.shopPauseMax = 1.2;
            break;
    }
    return s;
}

}  // namespace brindle_app
