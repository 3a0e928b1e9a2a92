#pragma once
// The first game's own options: the bot, what it buys, the trace and --games.
#include <set>
#include <string>

namespace brindle_app {

// Bot is the best player the bot can be (--autoplay, --autoplay=expert); Novice
// and Casual play the same way with slower, less careful human limits.
enum class Autoplay { Off, Bot, Idle, Novice, Casual };
// The modes that play the game (not only start it).
inline bool Plays(Autoplay a) { return a == Autoplay::Bot || a == Autoplay::Novice || a == Autoplay::Casual; }
// The store's upgrades, as --autoplay-buys names them: attack, hp, heal, gold, bomb.
enum class Upgrade { Attack, HitPoints, Heal, Gold, Bomb };
inline std::set<Upgrade> AllUpgrades() {
    return {Upgrade::Attack, Upgrade::HitPoints, Upgrade::Heal, Upgrade::Gold, Upgrade::Bomb};
}

struct AutoplayOptions {
    Autoplay autoplay = Autoplay::Off;
    // What the bot may buy (default: the whole store).
    std::set<Upgrade> autoplayBuys = AllUpgrades();
    bool autoplayFever = true;  // false: the bot never presses the fever button
    std::string tracePath;
    int games = 0;  // 0: no limit
};

}  // namespace brindle_app
