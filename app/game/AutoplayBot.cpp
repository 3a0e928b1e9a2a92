#include "AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/flow/FeverSystem_Manager.h"
#include "game/enemies/StoneSystem_Manager.h"
#include "game/flow/GameSystem_Manager.h"
#include "game/party/Healer_Script.h"
#include "game/party/HeroController_Script.h"
#include "game/enemies/ManaShell_Script.h"
#include "game/shared/Shell_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Warrior_Script.h"
#include "game/presentation/CanvasPoint.h"
#include "game/presentation/Direction_GameStart_Script.h"
#include "game/presentation/Direction_Manager.h"
#include "game/presentation/StoreButton_Script.h"
#include "game/presentation/Tutorial_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Time.h"
#include "platform/sdk/ads/AdCard.h"
#include "platform/sdk/ads/AdsNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace brindle_app {

using engine::Vector2;

namespace {

constexpr int kDecideFrames = 6;  // ten decisions a second at 60 frames a second
constexpr int kTapFinger = 12;
constexpr double kTapGap = 0.35;      // unscaled seconds between two taps on screens
constexpr double kEndShownFor = 2.0;  // the result is read for a moment before restarting
// The Warrior stands this far left of its target: its slash reaches, the enemy does not.
constexpr float kWarriorReach = 210;
constexpr float kWarriorReachAside = 170;  // the same, standing kWarriorAside above or below it
constexpr float kWarriorAside = 125;
constexpr float kOnField = 1900;    // enemies right of this are not on screen yet
constexpr float kShotSight = 900;   // a shot this far ahead on the row is worth dodging
constexpr float kShotRow = 115;     // a shot this close in height hits (half a hero and half a shot)
constexpr float kEnemyReach = 230;  // an enemy this close is about to touch
constexpr float kLaneRow = 150;     // a stone this close in height hits
constexpr float kBossFirst = 500;   // a boss is fought before enemies up to this much nearer the line

// Where an object shows on the canvas: a canvas rect's middle, else its position through the camera.
Vector2 Middle(const engine::SceneObject* o) {
    if (engine::RectTransform* rt = o->rectTransform()) {
        engine::Rect r = rt->WorldRect();
        Vector2 mid{r.x + r.width / 2, r.y + r.height / 2};
        return o->GetComponentInParent<engine::Canvas>() ? mid : CanvasPoint::FromWorld(mid);
    }
    return CanvasPoint::Of(*o->transform());
}

bool Shown(const engine::SceneObject* o) { return o && o->ActiveInHierarchy() && !o->DestroyPending(); }

// A shown object whose button (if it has one) takes presses.
bool Pressable(const engine::SceneObject* o) {
    if (!Shown(o)) return false;
    const engine::Button* b = o->GetComponent<engine::Button>();
    return !b || (b->Enabled() && b->IsInteractable());
}

Upgrade UpgradeOf(StoreBtnType t) {
    switch (t) {
        case StoreBtnType::AttackUp: return Upgrade::Attack;
        case StoreBtnType::HpMaxUp: return Upgrade::HitPoints;
        case StoreBtnType::HealUp: return Upgrade::Heal;
        case StoreBtnType::GoldRewardUp: return Upgrade::Gold;
        case StoreBtnType::AllKill: return Upgrade::Bomb;
    }
    return Upgrade::Bomb;
}

bool Alive(const Character_Script* c) { return c && c->charState == CharacterState::alive; }

float HealthShare(const Player_Manager& party) {
    return party.healthPoint_Max > 0 ? party.healthPoint_Recent / party.healthPoint_Max : 1;
}

// Where a hero can stand: the finger is kept inside the move area, and the hero
// follows it at its grab offset (finger minus hero).
Vector2 ClampToArea(Vector2 p, const Player_Manager& party, Vector2 grab) {
    return {std::clamp(p.x + grab.x, std::min(party.moveAreaX_Min, party.moveAreaX_Max),
                       std::max(party.moveAreaX_Min, party.moveAreaX_Max)) -
                grab.x,
            std::clamp(p.y + grab.y, std::min(party.moveAreaY_Min, party.moveAreaY_Max),
                       std::max(party.moveAreaY_Min, party.moveAreaY_Max)) -
                grab.y};
}

}  // namespace

AutoplayBot::AutoplayBot(engine::World& world, Autoplay mode, unsigned seed, std::set<Upgrade> buys, bool fever)
    : world_(world),
      input_(engine::InputSystem::Of(world)),
      mode_(mode),
      skill_(PlayerSkill::Of(mode)),
      buys_(std::move(buys)),
      fever_(fever),
      rng_(seed) {}

void AutoplayBot::Tick() {
    if (frame_++ % kDecideFrames == 0) Decide();
    Glide(warrior_);
    Glide(healer_);
}

void AutoplayBot::Decide() {
    GameSystem_Manager* game = GameSystem_Manager::Instance.Get();
    if (!game || !game->IsReady()) return;
    if (PressScreenButtons()) return ReleaseAll();
    bool playing = game->gameState == GameState::Play && !game->IsPaused() && engine::Time::TimeScale() > 0;
    if (!playing || !Plays(mode_)) return ReleaseAll();
    SeeField();
    if (LookingAway()) return ReleaseAll();
    // A decision let pass: the fingers go on where they were going.
    if (std::uniform_real_distribution<float>(0, 1)(rng_) < skill_.missChance) return;
    PlayWarrior();
    PlayHealer();
    PressFever();
    BuyUpgrades();
}

bool AutoplayBot::LookingAway() {
    if (skill_.lapseEvery <= 0) return false;
    double now = engine::Time::GameTimePrecise();
    if (lapseFrom_ < 0 || now >= lapseUntil_) {
        if (lapseFrom_ >= 0 || lapseUntil_ < 0) {
            // The next lapse: after a spell of attention of random length.
            lapseFrom_ = now + std::exponential_distribution<double>(1 / skill_.lapseEvery)(rng_);
            lapseUntil_ = lapseFrom_ + std::uniform_real_distribution<double>(skill_.lapseMin, skill_.lapseMax)(rng_);
        }
    }
    return now >= lapseFrom_ && now < lapseUntil_;
}

Vector2 AutoplayBot::Aim(Finger& f, Vector2 goal) {
    if (skill_.aimNoise <= 0) return goal;
    double now = engine::Time::GameTimePrecise();
    if (now >= f.missUntil) {
        std::normal_distribution<float> off(0, skill_.aimNoise);
        f.miss = {off(rng_), off(rng_)};
        f.missUntil = now + std::uniform_real_distribution<double>(0.5, 1.5)(rng_);
    }
    return {goal.x + f.miss.x, goal.y + f.miss.y};
}

// The buttons that lead on: start, the tutorial's pages, and for the full bot
// the options panel's resume, the victory windows and the result's restart.
bool AutoplayBot::PressScreenButtons() {
    double now = engine::Time::UnscaledTimePrecise();
    if (now < nextTapTime_) return false;
    GameSystem_Manager* game = GameSystem_Manager::Instance.Get();
    // The tutorial's pages wrap around: read them to the last, then end it.
    if (const Tutorial_Script* tutorial = game->tutorialClass.Get(); tutorial && tutorial->IsOpen()) {
        return TapNamed(tutorial->tutorialImgID + 1 < tutorial->PageCount() ? "TutorialRight" : "TutorialEnd");
    }
    if (game->gameState == GameState::Ready) {
        Direction_Manager* directions = Direction_Manager::Instance.Get();
        Direction_GameStart_Script* title = directions ? directions->startClass.Get() : nullptr;
        engine::SceneObject* start = title ? title->btnObj.Get() : Named("StartButton");
        return Pressable(start) && Tap(start);
    }
    if (!Plays(mode_)) return false;
    // An ad's card: closed once its close button shows (headless runs close it by themselves).
    if (engine::AdCard* card = engine::AdsNetwork::Of(world_).Card(); card && !card->Dismissed()) {
        engine::Button* close = card->CloseButton();
        return card->CloseAvailable() && close ? Tap(close->gameObject()) : true;
    }
    if (TapNamed("OptionsResume")) return true;
    bool ended = game->gameState == GameState::Defeat || game->gameState == GameState::Victory;
    if (!ended) {
        endShownSince_ = -1;
        return false;
    }
    if (endShownSince_ < 0) endShownSince_ = now;
    // The last of the victory windows lies on top.
    engine::SceneObject* next = nullptr;
    for (engine::Button* b : world_.FindObjectsOfType<engine::Button>()) {
        if (b->gameObject()->name == "VictoryNext" && Pressable(b->gameObject())) next = b->gameObject();
    }
    if (!next) {
        if (engine::SceneObject* o = Named("VictoryNext"); Pressable(o)) next = o;
    }
    if (next) return Tap(next);
    if (now - endShownSince_ < kEndShownFor) return true;
    return TapNamed("ResultRestart");
}

// Where a field object shows on the canvas.
Vector2 AutoplayBot::At(const engine::Transform& t) const {
    Vector2 p = t.Position().XY();
    return fieldOnCanvas_ ? p : CanvasPoint::FromWorld(p);
}

// The field as the bot sees it this decision: enemies (bosses included) that are
// alive and on screen, and the enemy shots in flight.
void AutoplayBot::SeeField() {
    View view;
    view.at = engine::Time::GameTimePrecise();
    std::vector<Seen>& enemies = view.enemies;
    std::vector<Threat>& threats = threats_;
    threats.clear();
    Player_Manager* party = Player_Manager::Instance.Get();
    Warrior_Script* warrior = party ? party->warriorClass.Get() : nullptr;
    fieldOnCanvas_ = warrior && warrior->gameObject()->GetComponentInParent<engine::Canvas>();
    EnemySpawn_Manager* spawns = EnemySpawn_Manager::Instance.Get();
    auto take = [&](Enemy_Script* e) {
        if (!e || !Shown(e->gameObject()) || e->IsDying() || e->charState != CharacterState::alive) return;
        Vector2 p = At(*e->transform());
        if (p.x > kOnField) return;
        bool stone = e->GetMonsterType_Func() == MonsterType::Stone;
        enemies.push_back({stone, e->GetMonsterType_Func() == MonsterType::Boss, p});
        if (!stone) threats.push_back({Threat::Kind::Enemy, p});
    };
    if (spawns) {
        for (Enemy_Script* e : spawns->GetEnemyClassAll_Func()) take(e);
        if (EnemySpawn_Script* bosses = spawns->GetEnemySpawnClass_Func(MonsterType::Boss)) {
            for (Enemy_Script* e : bosses->GetEnemyClassArr_Func()) take(e);
        }
    }
    // A lane whose alarm runs, or whose stone rolls: its row is no place to stand.
    if (StoneSystem_Manager* stones = StoneSystem_Manager::Instance.Get()) {
        for (const auto& ref : stones->alarmClassArr) {
            StoneAlarm_Script* lane = ref.Get();
            if (!lane) continue;
            Stone_Script* stone = lane->stoneClass.Get();
            bool rolling = stone && stone->IsRolling();
            if (!lane->isStone && !rolling) continue;
            engine::Transform* start = lane->stoneSpawnTrf.Get();
            Vector2 p = rolling ? At(*stone->transform()) : start ? At(*start) : Vector2{};
            if (rolling || start) threats.push_back({Threat::Kind::Lane, p});
        }
    }
    GameSystem_Manager* game = GameSystem_Manager::Instance.Get();
    if (engine::Transform* shells = game ? game->shellGroup.Get() : nullptr) {
        for (engine::Transform* t : shells->Children()) {
            Shell_Script* shot = t->gameObject()->GetComponent<Shell_Script>();
            if (shot && shot->ShellGroup() == CharGroupType::Enemy && Shown(t->gameObject()))
                threats.push_back({Threat::Kind::Shot, At(*t)});
        }
    }
    // Choosing a target acts on the latest view at least a reaction time old;
    // stepping out of the way is a reflex on what is there now.
    seen_.push_back(std::move(view));
    double due = seen_.back().at - skill_.reaction;
    size_t use = 0;
    while (use + 1 < seen_.size() && seen_[use + 1].at <= due + 1e-6) ++use;
    seen_.erase(seen_.begin(), seen_.begin() + static_cast<std::ptrdiff_t>(use));
    enemies_ = seen_.front().enemies;
}

float AutoplayBot::Danger(Vector2 p, bool enemiesToo) const {
    float danger = 0;
    for (const Threat& t : threats_) {
        float ahead = t.at.x - p.x;
        switch (t.kind) {
            case Threat::Kind::Shot:
                if (ahead > -40 && ahead < kShotSight && std::fabs(t.at.y - p.y) < kShotRow)
                    danger += 1 + (kShotSight - ahead) / kShotSight;
                break;
            case Threat::Kind::Lane:
                if (ahead > -80 && std::fabs(t.at.y - p.y) < kLaneRow) danger += 3;
                break;
            case Threat::Kind::Enemy:
                if (enemiesToo) {
                    float d = std::hypot(t.at.x - p.x, t.at.y - p.y);
                    if (d < kEnemyReach) danger += 2 * (kEnemyReach - d) / kEnemyReach;
                }
                break;
        }
    }
    return danger;
}

Vector2 AutoplayBot::SafeSpot(Vector2 from, float x, bool enemiesToo, Vector2 grab) const {
    const Player_Manager* party = Player_Manager::Instance.Get();
    float lo = std::min(party->moveAreaY_Min, party->moveAreaY_Max) - grab.y,
          hi = std::max(party->moveAreaY_Min, party->moveAreaY_Max) - grab.y;
    x = ClampToArea({x, from.y}, *party, grab).x;
    Vector2 best = ClampToArea({x, from.y}, *party, grab);
    float bestScore = std::numeric_limits<float>::max();
    for (float y = lo; y <= hi; y += 30) {
        float score = Danger({x, y}, enemiesToo) + 0.002f * std::fabs(y - from.y);
        if (score < bestScore) {
            bestScore = score;
            best = {x, y};
        }
    }
    return best;
}

// A controller binds the first finger within its radius, so a hero is pressed
// only while the other hero's finger is well away from its controller.
bool AutoplayBot::FreeToPress(const HeroController_Script& control, const Finger& other) const {
    if (!other.down) return true;
    Vector2 c = At(*control.transform());
    return std::hypot(other.at.x - c.x, other.at.y - c.y) > control.radious + 30;
}

// Where to press a controller: its middle, or, when the other hero's controller
// overlaps it, its side away from that one (the top one would take the press).
Vector2 AutoplayBot::GrabPoint(const HeroController_Script& control, const HeroController_Script* other) const {
    Vector2 c = At(*control.transform());
    if (!other) return c;
    Vector2 o = At(*other->transform());
    Vector2 away{c.x - o.x, c.y - o.y};
    float d = std::hypot(away.x, away.y);
    if (d >= control.radious + other->radious) return c;
    if (d < 1) away = {0, 1}, d = 1;
    float out = 0.8f * control.radious;
    return {c.x + away.x / d * out, c.y + away.y / d * out};
}

// True when the other hero's controller took this finger (it pressed the wrong hero).
bool AutoplayBot::Misgrabbed(const HeroController_Script* other, const Finger& f) const {
    return f.down && other && other->touchID >= 0 && other->BoundFingerId() == f.id;
}

void AutoplayBot::PlayWarrior() {
    Player_Manager* party = Player_Manager::Instance.Get();
    Warrior_Script* warrior = party ? party->warriorClass.Get() : nullptr;
    if (!Alive(warrior)) return Release(warrior_);
    HeroController_Script* control = warrior->heroControllerClass.Get();
    if (!control) return;
    Healer_Script* healer = party->healerClass.Get();
    HeroController_Script* other = Alive(healer) ? healer->heroControllerClass.Get() : nullptr;
    if (Misgrabbed(other, warrior_)) return Release(warrior_);
    Vector2 hero = At(*warrior->transform());
    // The enemy nearest the party's line, a little before one far from the Warrior's row.
    float best = std::numeric_limits<float>::max();
    Vector2 targetAt;
    bool target = false;
    for (const Seen& e : enemies_) {
        if (e.stone) continue;
        float score = e.at.x + 0.3f * std::fabs(e.at.y - hero.y) - (e.boss ? kBossFirst : 0.0f);
        if (score < best) {
            best = score;
            target = true;
            targetAt = e.at;
        }
    }
    Vector2 grab = (warrior_.down ? warrior_.at : At(*control->transform())) - hero;
    Vector2 goal =
        ClampToArea({party->moveAreaX_Max - 60, (party->moveAreaY_Min + party->moveAreaY_Max) / 2}, *party, grab);
    if (target) {
        // Square before it, or a little above or below it, off the row its shots
        // fly along: wherever fewer shots and stones come (the party shares its hit points).
        const Vector2 offsets[] = {
            {-kWarriorReach, 0}, {-kWarriorReachAside, -kWarriorAside}, {-kWarriorReachAside, kWarriorAside}};
        float least = std::numeric_limits<float>::max();
        for (Vector2 o : offsets) {
            Vector2 spot = ClampToArea({targetAt.x + o.x, targetAt.y + o.y}, *party, grab);
            float danger = Danger(spot, false) + (o.y != 0 ? 0.3f : 0.0f);
            if (danger < least) {
                least = danger;
                goal = spot;
            }
        }
    }
    if (Danger(goal, false) > 1.2f) goal = SafeSpot(goal, goal.x, false, grab);
    if (!warrior_.down || control->touchID == HeroController_Script::kReleased) {
        Release(warrior_);
        if (FreeToPress(*control, healer_)) Press(warrior_, GrabPoint(*control, other));
        return;
    }
    // The finger keeps its grab offset: steer the hero, not the finger.
    warrior_.goal = Aim(warrior_, goal + (warrior_.at - hero));
}

void AutoplayBot::PlayHealer() {
    Player_Manager* party = Player_Manager::Instance.Get();
    Healer_Script* healer = party ? party->healerClass.Get() : nullptr;
    if (!Alive(healer)) {
        healerTask_ = HealerTask::None;
        return Release(healer_);
    }
    HeroController_Script* control = healer->heroControllerClass.Get();
    if (!control) return;
    Warrior_Script* warrior = party->warriorClass.Get();
    HeroController_Script* other = Alive(warrior) ? warrior->heroControllerClass.Get() : nullptr;
    if (Misgrabbed(other, healer_)) {
        healerTask_ = HealerTask::None;
        return Release(healer_);
    }
    float hp = HealthShare(*party);
    bool canHeal = party->mana_Recent >= healer->healCost;
    bool healing = hp < 0.85f && canHeal;
    double now = engine::Time::GameTimePrecise();
    std::vector<Vector2> orbs;
    if (EnemySpawn_Manager* spawns = EnemySpawn_Manager::Instance.Get()) {
        for (ManaShell_Script* o : spawns->GetManaShellList_Func()) {
            if (Shown(o->gameObject()) && o->IsCollectable()) orbs.push_back(At(*o->transform()));
        }
    }
    Vector2 hero = At(*healer->transform());
    Vector2 grab = (healer_.down ? healer_.at : At(*control->transform())) - hero;
    float homeX = std::min(party->moveAreaX_Min, party->moveAreaX_Max) - grab.x + 30;
    if (healer_.down && control->touchID == HeroController_Script::kReleased && now - taskSince_ > 0.3) {
        healerTask_ = HealerTask::None;  // the press did not take
    }

    if (healerTask_ == HealerTask::Magnet) {
        // Let go once it is full (the orbs come in), or when the party needs a heal.
        bool full = healer->magneticCast_Calc >= healer->magneticCastTime;
        if (full || healing || now - taskSince_ > 5.0) {
            healerTask_ = HealerTask::None;
        } else {
            // Meanwhile toward the nearest orb, out of the way of shots.
            Vector2 goal = hero;
            float nearest = std::numeric_limits<float>::max();
            for (Vector2 p : orbs) {
                float d = std::hypot(p.x - hero.x, p.y - hero.y);
                if (d < nearest) {
                    nearest = d;
                    goal = p;
                }
            }
            goal = ClampToArea(goal, *party, grab);
            if (Danger(goal, true) > 1) goal = SafeSpot(goal, goal.x, true, grab);
            // Never onto the Warrior: stacked, a press would take the hero on top.
            if (other) {
                Vector2 w = At(*other->transform());
                if (std::hypot(goal.x + grab.x - w.x, goal.y + grab.y - w.y) < control->radious + other->radious)
                    goal = hero;
            }
            healer_.goal = Aim(healer_, goal + (healer_.at - hero));
        }
    } else if (healerTask_ == HealerTask::Move) {
        Vector2 left{healer_.goal.x - healer_.at.x, healer_.goal.y - healer_.at.y};
        if (std::hypot(left.x, left.y) < 4 || now - taskSince_ > 2.0) healerTask_ = HealerTask::None;
    } else if (healer_.down) {
        Release(healer_);  // a task just ended: the next decision may start another
    } else {
        if (!FreeToPress(*control, warrior_)) return;
        float here = Danger(hero, true);
        std::uniform_real_distribution<float> chance(0, 1);
        HealerTask task = HealerTask::None;
        Vector2 spot = hero;
        // A heal needs the Healer to stand still for its cast (a drag or a hit
        // starts it over): while it heals, only a shot about to land or a
        // stone's lane moves it.
        Vector2 mine = At(*control->transform());
        Vector2 theirs = other ? At(*other->transform()) : Vector2{-1e4f, -1e4f};
        bool stacked = std::hypot(mine.x - theirs.x, mine.y - theirs.y) < control->radious;
        if (stacked) {
            // On top of the Warrior: out of its way, home.
            spot = SafeSpot(hero, homeX, true, grab);
            task = HealerTask::Move;
        } else if (here > (healing ? 2.5f : 1.2f)) {
            // In the way of a shot or an enemy: step aside, back toward the line.
            spot = SafeSpot(hero, homeX, true, grab);
            if (Danger(spot, true) < here - 0.5f) task = HealerTask::Move;
        } else if (orbs.size() >= 3 && !healing && here < 0.3f && chance(rng_) < 0.5f) {
            // The magnet while it is safe: nothing near, no heal wanted.
            task = HealerTask::Magnet;
        } else if (std::fabs(hero.x - homeX) > 60 && !healing) {
            spot = SafeSpot(hero, homeX, true, grab);  // back home, behind the Warrior
            task = HealerTask::Move;
        }
        if (task != HealerTask::None) {
            healerTask_ = task;
            taskSince_ = now;
            Press(healer_, GrabPoint(*control, other));
            grab = healer_.at - hero;
            if (task == HealerTask::Move) healer_.goal = Aim(healer_, spot + grab);
            return;
        }
    }
    if (healerTask_ == HealerTask::None) Release(healer_);
}

void AutoplayBot::PressFever() {
    double now = engine::Time::UnscaledTimePrecise();
    if (!fever_ || now < nextFeverTime_) return;
    // Only a ready fever: a touch before that only flashes the fail icon.
    const FeverSystem_Manager* fever = FeverSystem_Manager::Instace.Get();
    if (fever && fever->feverState != FeverSystem_Manager::FeverState::Ready) return;
    engine::SceneObject* button = Named("FeverButton");
    if (!Pressable(button)) return;
    nextFeverTime_ = now + 1.0;
    Tap(button);
}

// A sensible shopper: the bomb when the field is crowded or the party is in
// danger (saving up for it while it is not dear); otherwise the upgrade bought least so
// far (the cheaper on a tie), saving up for it rather than buying whatever is cheap.
// Upgrades it was not given are never bought.
void AutoplayBot::BuyUpgrades() {
    double now = engine::Time::UnscaledTimePrecise();
    if (now < nextPurchaseTime_) return;
    UserInterface_Manager* hud = UserInterface_Manager::Instance.Get();
    Player_Manager* party = Player_Manager::Instance.Get();
    if (!hud || !party) return;
    float gold = party->GetGold_Func();
    size_t enemies = enemies_.size();
    float hp = HealthShare(*party);
    StoreButton_Script* bomb = nullptr;
    StoreButton_Script* next = nullptr;
    for (const auto& ref : hud->storeBtnClassArr) {
        StoreButton_Script* b = ref.Get();
        if (!b || !Pressable(b->gameObject()) || !buys_.count(UpgradeOf(b->storeBtnType))) continue;
        if (b->storeBtnType == StoreBtnType::AllKill) {
            bomb = b;
            continue;
        }
        // Hit points matter more when the party is low.
        int level = b->level - ((hp < 0.5f && b->storeBtnType == StoreBtnType::HpMaxUp) ? 1 : 0);
        int nextLevel = next ? next->level - ((hp < 0.5f && next->storeBtnType == StoreBtnType::HpMaxUp) ? 1 : 0) : 0;
        if (!next || level < nextLevel || (level == nextLevel && b->costValue_Recent < next->costValue_Recent))
            next = b;
    }
    bool danger = enemies >= 12 || (hp < 0.35f && enemies >= 5);
    StoreButton_Script* pick = nullptr;
    // A crowded field: the bomb, saved up for while it costs no more than three upgrades.
    bool saveForBomb = bomb && danger && (!next || bomb->costValue_Recent <= 3.0f * next->costValue_Recent);
    if (bomb && danger && bomb->costValue_Recent <= gold) {
        pick = bomb;
    } else if (!saveForBomb && next && next->costValue_Recent <= gold) {
        pick = next;
    }
    if (!pick) return;
    Tap(pick->gameObject());
    std::uniform_real_distribution<double> pause(skill_.shopPauseMin, skill_.shopPauseMax);
    nextPurchaseTime_ = now + pause(rng_);
}

void AutoplayBot::ReleaseAll() {
    Release(warrior_);
    Release(healer_);
    healerTask_ = HealerTask::None;
}

bool AutoplayBot::Tap(const engine::SceneObject* target) {
    if (!Shown(target)) return false;
    Vector2 p = Middle(target);
    input_.Down(kTapFinger, p);
    input_.Up(kTapFinger);
    ++taps_;
    nextTapTime_ = engine::Time::UnscaledTimePrecise() + kTapGap;
    return true;
}

// An object by name, looked for again at most once a second while none is shown.
engine::SceneObject* AutoplayBot::Named(const std::string& name) {
    Lookup& l = named_[name];
    engine::SceneObject* o = l.object.Get();
    if (Shown(o)) return o;
    // Another object of the name may be the one shown now (two screens may each have one).
    double now = engine::Time::UnscaledTimePrecise();
    if (now < l.nextLook) return o;
    l.nextLook = now + 1.0;
    if (engine::SceneObject* found = world_.Find(name)) l.object = found;
    return l.object.Get();
}

bool AutoplayBot::TapNamed(const std::string& name) {
    engine::SceneObject* o = Named(name);
    return Pressable(o) && Tap(o);
}

void AutoplayBot::Press(Finger& f, Vector2 p) {
    input_.Down(f.id, p);
    f.down = true;
    f.at = f.goal = p;
}

void AutoplayBot::Glide(Finger& f) {
    if (!f.down) return;
    Vector2 d{f.goal.x - f.at.x, f.goal.y - f.at.y};
    float len = std::hypot(d.x, d.y);
    if (len < 0.5f) return;
    float step = skill_.fingerSpeed / 60.0f;
    f.at = len <= step ? f.goal : Vector2{f.at.x + d.x * step / len, f.at.y + d.y * step / len};
    input_.Move(f.id, f.at);
}

void AutoplayBot::Release(Finger& f) {
    if (!f.down) return;
    input_.Up(f.id);
    f.down = false;
}

}  // namespace brindle_app
