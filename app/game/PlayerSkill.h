#pragma once
// The human limits of a player the bot plays as: how late it sees what
// happens, how fast and how true its fingers move, how often it lets a
// decision pass or looks away, and how long it takes over the store. The
// three grades play the same way; only these limits set them apart.
#include "AutoplayOptions.h"

namespace brindle_app {

struct PlayerSkill {
    double reaction = 0;                        // seconds between something showing and the bot acting on it
    float fingerSpeed = 0;                      // canvas pixels a second
    float aimNoise = 0;                         // canvas pixels: how far off its aim falls (standard deviation)
    float missChance = 0;                       // the share of decisions it lets pass
    double lapseEvery = 0;                      // mean seconds between attention lapses (0: none)
    double lapseMin = 0, lapseMax = 0;          // how long a lapse lasts
    double shopPauseMin = 0, shopPauseMax = 0;  // unscaled seconds between two purchases

    // The limits of a grade; Bot is the expert.
    static PlayerSkill Of(Autoplay mode);
};

}  // namespace brindle_app
