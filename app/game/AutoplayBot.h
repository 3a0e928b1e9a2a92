#pragma once
// The autoplay bot (--autoplay): plays the game as a person would, through the
// same input path. It looks at the game (objects, positions, the party's
// numbers, which buttons are shown) and acts only by queuing pointer actions
// with the input service, never by calling game operations. It decides ten
// times a second with its own generator, so a seed repeats a game.
//
// Idle (--autoplay=idle) presses start, pages through the tutorial and then
// does nothing. The playing grades (expert, casual, novice) play the same way
// within their human limits (PlayerSkill), drawn from the same generator. The bot drags the Warrior onto the enemy nearest the line,
// leaves the Healer standing to heal when the party is hurt, drags the Healer to
// charge the magnet when orbs are out and lets go once it is full, presses the
// fever button when it is ready, buys upgrades spread over the store (only the
// ones it is given), clicks away the victory windows and restarts from the
// result screen.
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PlayerSkill.h"
#include "AutoplayOptions.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class World;
class InputSystem;
class SceneObject;
class Transform;
}  // namespace engine

class Enemy_Script;
class HeroController_Script;

namespace brindle_app {

class AutoplayBot {
public:
    // `buys`: the upgrades it may buy; it leaves the others alone.
    // `fever`: false for a player who never presses the fever button.
    AutoplayBot(engine::World& world, Autoplay mode, unsigned seed, std::set<Upgrade> buys = AllUpgrades(),
                bool fever = true);
    // Before each frame: what the bot queues now reaches the game in that frame's input.
    void Tick();

    // Taps the bot has made on buttons (start, pages, store, restart, ...).
    int Taps() const { return taps_; }

private:
    // A held finger: it glides toward its goal a little every frame.
    struct Finger {
        int id;
        bool down = false;
        engine::Vector2 at{};
        engine::Vector2 goal{};
        engine::Vector2 miss{};  // where its aim falls off, drawn afresh now and then
        double missUntil = -1;
    };
    // What the Healer's finger is doing.
    enum class HealerTask { None, Magnet, Move };
    struct Threat {
        enum class Kind { Enemy, Shot, Lane } kind;
        engine::Vector2 at;  // a lane: the row of its stone, and how far left the stone has come
    };
    struct Seen {
        bool stone;  // stones roll through: dodged, not fought
        bool boss;   // a boss that reaches the line loses the game: fought first
        engine::Vector2 at;
    };
    // The enemies at one moment: targets are chosen on the view a reaction time old.
    struct View {
        double at = 0;  // game time
        std::vector<Seen> enemies;
    };

    void Decide();
    // True while the player looks away (it lifts its fingers and does nothing on the field).
    bool LookingAway();
    // The goal a finger is steered to, off by the player's aim.
    engine::Vector2 Aim(Finger& f, engine::Vector2 goal);
    bool FreeToPress(const HeroController_Script& control, const Finger& other) const;
    engine::Vector2 GrabPoint(const HeroController_Script& control, const HeroController_Script* other) const;
    bool Misgrabbed(const HeroController_Script* other, const Finger& f) const;
    void SeeField();
    engine::Vector2 At(const engine::Transform& t) const;
    engine::SceneObject* Named(const std::string& name);
    // How dangerous it is to stand at p: shots on its row and enemies near it.
    float Danger(engine::Vector2 p, bool enemiesToo) const;
    // The row (at x) with the least danger near `from`, where a hero held at
    // this grab offset (finger minus hero) can stand.
    engine::Vector2 SafeSpot(engine::Vector2 from, float x, bool enemiesToo, engine::Vector2 grab) const;
    bool PressScreenButtons();
    void PlayWarrior();
    void PlayHealer();
    void PressFever();
    void BuyUpgrades();
    void ReleaseAll();
    // A tap on an object's middle when it is shown; false when it is not.
    bool Tap(const engine::SceneObject* target);
    bool TapNamed(const std::string& name);
    void Press(Finger& f, engine::Vector2 p);
    void Glide(Finger& f);
    void Release(Finger& f);

    engine::World& world_;
    engine::InputSystem& input_;
    Autoplay mode_;
    PlayerSkill skill_;
    std::set<Upgrade> buys_;
    bool fever_;
    std::mt19937 rng_;
    long long frame_ = 0;
    int taps_ = 0;
    Finger warrior_{10, false, {}, {}}, healer_{11, false, {}, {}};
    double nextTapTime_ = 0;       // unscaled: buttons are not pressed faster than a hand would
    double nextPurchaseTime_ = 0;  // unscaled
    double nextFeverTime_ = 0;     // unscaled
    double taskSince_ = -1;        // game time the Healer's task began
    HealerTask healerTask_ = HealerTask::None;
    std::vector<Threat> threats_;  // shots, stones and enemies in the way now
    std::vector<Seen> enemies_;
    std::vector<View> seen_;                   // recent views, oldest first
    double lapseFrom_ = -1, lapseUntil_ = -1;  // game time
    bool fieldOnCanvas_ = true;
    struct Lookup {
        engine::Ref<engine::SceneObject> object;
        double nextLook = 0;
    };
    std::map<std::string, Lookup> named_;
    double endShownSince_ = -1;  // unscaled time the game's end was first seen
};

}  // namespace brindle_app
