#pragma once
// What one room of the game tells the others: each a small value sent once
// through the game context. Past events name what happened; the Def structs
// ask the presentation for a print or a flight.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shared/GameEnums.h"
#include "platform/core/Math.h"

namespace engine {
class Transform;
}

// The stage level rose.
struct LevelUp {
    int level = 0;
    int levelMax = 0;
};

// A boss came onto the field.
struct BossSpawned {
    int index = 0;  // 0 for the first boss
    int level = 0;  // the stage level it came at
};

// A boss died; the last one wins the game.
struct BossKilled {
    int killCount = 0;
    bool isLast = false;
};

// The pause after a boss kill is over and the game still runs: the game takes
// its break (the kill's banner, then the options panel and an ad).
struct BossRest {};

// The party's hit points reached zero.
struct PartyDown {};

// The game's state changed (ready, play, defeat, victory).
struct StateChanged {
    GameState state = GameState::Ready;
};

// The game ended once, in defeat or victory, with its own counts.
struct GameEnded {
    bool isVictory = false;
    int stage = 0;
    int kills = 0;
    float gold = 0;  // gained in this game
    int bestStage = 0;
    int tryCount = 0;
    int hitsTaken = 0;
    int bossKills = 0;
};

// The party killed an enemy (a crossing is a hit, not a kill); `gold` is its
// reward, credited once its coins land.
struct Kill {
    MonsterType kind = MonsterType::Normal;
    float gold = 0;
    engine::Vector3 at;
};

// An enemy crossed the line: its blow to the party (after the end it still
// bursts, but hurts no one).
struct LineCrossed {
    MonsterType kind = MonsterType::Normal;
    float attackDamage = 0;  // the enemy's own attack
    engine::Vector2 at;
};

// A kill's coins reached the gold counter (or nothing flies coins): `value`
// is the gold to credit.
struct CoinsLanded {
    float value = 0;
};

// Gold was credited to the party; `total` is what it holds now.
struct GoldGained {
    float amount = 0;
    float total = 0;
};

// The party's gold is now `total` (gained or spent).
struct GoldChanged {
    float total = 0;
};

// The party was hit (0 damage during fever); hp and maxHp after the hit.
struct HitTaken {
    float damage = 0;
    float hp = 0;
    float maxHp = 0;
    HitSource source = HitSource::Enemy;
};

// The healer healed `amount`; the party's figures after it.
struct Healed {
    float amount = 0;
    float hp = 0;
    float maxHp = 0;
    float mana = 0;
};

// An orb was collected; the mana and fever points after it.
struct OrbCollected {
    float mana = 0;
    float fever = 0;
};

// A boss is lineWarningSeconds of walking from the line, at x.
struct BossWarning {
    float x = 0;
};

// A boss reached the line at this stage level, hp before its blow.
struct BossAtLine {
    int stage = 0;
    float hp = 0;
};

// Fever began (the count-th of this game, at max points) or ended.
struct FeverStarted {
    int count = 0;
    float max = 0;
};
struct FeverEnded {
    int count = 0;
};

// A store purchase: the upgrade, what it cost and the level it reached.
struct Purchased {
    StoreBtnType type = StoreBtnType::AttackUp;
    int price = 0;
    int level = 0;
};

// The services' notices: an analytics event sent with its parameters, an ad
// asked for, shown and closed, a user record written (its try count and best
// stage where the record holds them).
struct AnalyticsSent {
    std::string event;
    std::vector<std::pair<std::string, int>> params;
};
struct AdRequested {
    std::string ad;
};
struct AdShown {
    std::string ad;
    std::string placement;
};
struct AdClosed {
    std::string ad;
    bool isSuccess = false;
};
struct RecordSaved {
    std::optional<int> tryCount;
    std::optional<int> bestStage;
};

// The healer's magnet calls every orb on the field to where it stands.
struct OrbsCalled {
    engine::Vector2 to;
};

// A floating number or text at a world position: a number truncated to an
// integer in the printer's colour (or color); with isBurst, the text of a
// localization key, in the player's language, over the printer's burst picture.
struct DamagePrintDef {
    engine::Vector2 pos;
    float value = 0;
    std::optional<engine::Color> color;
    bool isBurst = false;
    std::string textKey;

    static DamagePrintDef Number(engine::Vector2 pos, float value, std::optional<engine::Color> color = {}) {
        DamagePrintDef def;
        def.pos = pos;
        def.value = value;
        def.color = color;
        return def;
    }
    static DamagePrintDef Burst(engine::Vector2 pos, std::string_view textKey) {
        DamagePrintDef def;
        def.pos = pos;
        def.isBurst = true;
        def.textKey = textKey;
        return def;
    }
};

// Coins from a world position to the gold counter; once the slowest coin
// lands (at once when nothing flies them) the context tells CoinsLanded{value}.
struct CoinFlightDef {
    engine::Vector2 start;
    int coinCount = 1;
    float value = 0;
};

// An existing world object flown along a bent curve to a world position, at a
// random profile's speed times speed, bent by an angle in [angleMin, angleMax]
// degrees; with curveOver it flies on past the arrival. With a faceAxis (a
// direction in the object's own space) it is turned to face where it goes.
struct CurveFlightDef {
    engine::Transform* object = nullptr;
    engine::Vector2 arrive;
    float speed = 1;
    bool curveOver = false;
    float angleMin = 0;
    float angleMax = 360;
    engine::Vector2 faceAxis{0, 0};
};
