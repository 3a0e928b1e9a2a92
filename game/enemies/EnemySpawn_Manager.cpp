/*
 * Drives the enemy side of a running game. Init_Func listens for orb, kill and line events and
 * builds the spawners from their templates; GameStart_Func then starts the level clock and the
 * spawners. PlayTime_Cor raises stageLevel through LevelUp_Func, which tells the registered
 * receivers. A kill pays out coins and may add an orb to manaShellClassList, while a crossing
 * damages the party. Init_Func has to come first, as it empties the receiver list and fills the
 * spawner tables that the lookups read.
 */
#include "game/enemies/EnemySpawn_Manager.h"

#include <algorithm>
#include <stdexcept>

#include "game/enemies/BossSpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/enemies/ManaShell_Script.h"
#include "game/services/TableDataKey_C.h"
#include "game/shared/GameContext.h"
#include "game/shared/ILevelUp.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

using namespace engine;

void EnemySpawn_Manager::CheckSceneData_Func(SceneCheck& check) {
    check.Require(enemySpawnPosArr.size() >= 2, "enemySpawnPosArr", "needs 2 spawn points");
    check.Require(stageLevel_Max == kUnsetInt || stageLevel_Max >= 1, "stageLevel_Max", "must be at least 1");
    check.Require(!(levelUpInterval <= 0), "levelUpInterval", "must be above 0");
    check.Require(!(bossImpactDamage <= 0), "bossImpactDamage", "must be above 0 (a boss at the line loses the game)");
    check.Require(!enemySpawnObjArr.empty(), "enemySpawnObjArr", "needs one spawner template per enemy kind");
    std::vector<MonsterType> kinds;
    for (size_t i = 0; i < enemySpawnObjArr.size(); ++i) {
        SceneObject* t = enemySpawnObjArr[i].Get();
        if (!t) continue;
        auto* spawner = t->GetComponent<EnemySpawn_Script>();
        std::string field = "enemySpawnObjArr[" + std::to_string(i) + "]";
        check.Require(spawner != nullptr, field, "the template has no EnemySpawn_Script");
        if (!spawner) continue;
        // A repeated kind is reported here because Init_SpawnClass_Func throws on one.
        bool twice = std::find(kinds.begin(), kinds.end(), spawner->monsterType) != kinds.end();
        check.Require(!twice, field, "a second spawner of kind " + Brindle::EnumText::ToString(spawner->monsterType));
        kinds.push_back(spawner->monsterType);
        // Five boss stages must fit below the highest stage level, or no game can be won.
        if (auto* boss = dynamic_cast<BossSpawn_Manager*>(spawner)) {
            if (boss->spawnLevel != kUnsetInt && boss->nextBossSpawnLevel != kUnsetInt && stageLevel_Max != kUnsetInt) {
                // A first boss at level 10 and a step of 10 put the fifth at 10 + 4 * 10 = 50, so
                // stageLevel_Max must be at least 50.
                int last = boss->spawnLevel + (BossSpawn_Manager::kBossNum - 1) * boss->nextBossSpawnLevel;
                check.Require(last <= stageLevel_Max, field,
                              "the last boss comes at stage level " + std::to_string(last) + ", above stageLevel_Max " +
                                  std::to_string(stageLevel_Max));
            }
        }
    }
    if (SceneObject* orb = manaShellObj.Get()) {
        check.Require(orb->GetComponent<ManaShell_Script>() != nullptr, "manaShellObj",
                      "the template has no ManaShell_Script");
    }
}

void EnemySpawn_Manager::Init_Func() {
    Instance = this;
    GameContext& game = GameContext::Current();
    game.orbsCalled.Listen(this, &EnemySpawn_Manager::OrbsCalled_Func);
    game.kill.Listen(this, &EnemySpawn_Manager::Kill_Func);
    game.lineCrossed.Listen(this, &EnemySpawn_Manager::LineCrossed_Func);
    // Cleared before the spawners are initialised, so a receiver that registers during their
    // Init_Func is kept.
    iLevelUpList.clear();
    manaShellClassList.clear();
    stageLevel = 1;
    Init_SpawnClass_Func();
}

// Copies each template under this object and records its spawner twice: in an array that keeps the
// template order for the start, and in a map for lookup by kind. Empty slots and copies without a
// spawner are left out of both.
void EnemySpawn_Manager::Init_SpawnClass_Func() {
    enemySpawnClassDic.clear();
    enemySpawnClassArr.clear();
    for (auto& t : enemySpawnObjArr) {
        SceneObject* prototype = t.Get();
        if (!prototype) continue;
        SceneObject* copy = world().Instantiate(*prototype, transform());
        auto* spawner = copy->GetComponent<EnemySpawn_Script>();
        if (!spawner) continue;
        enemySpawnClassArr.emplace_back(spawner);
        spawner->Init_Func(levelUpGrowthValue);
        // emplace keeps the first entry and reports false for a repeated kind, which stops the
        // setup with an exception.
        if (!enemySpawnClassDic.emplace(spawner->monsterType, Ref<EnemySpawn_Script>(spawner)).second) {
            throw std::invalid_argument("EnemySpawn_Manager: two spawners of kind " +
                                        Brindle::EnumText::ToString(spawner->monsterType));
        }
    }
}

void EnemySpawn_Manager::GameStart_Func() {
    StartSequence(this, PlayTime_Cor());
    for (auto& s : enemySpawnClassArr) {
        if (EnemySpawn_Script* spawner = s.Get()) spawner->GameStart_Func();
    }
}

// Adds up physics steps until levelUpInterval is reached, then raises the level: steps of 0.02 and
// an interval of 10 take about 500 of them. Time spent waiting on isBossArrive is not counted, so
// a boss holds the level without losing the progress made so far.
Sequence EnemySpawn_Manager::PlayTime_Cor() {
    while (GameContext::Current().IsPlaying()) {
        float counter = 0;
        while (counter < levelUpInterval) {
            while (isBossArrive) co_await Wait::NextFrame();
            co_await Wait::FixedStep();
            counter += Time::FixedDeltaTime();
        }
        // The last interval may end after the game did: no level after the end.
        if (!GameContext::Current().IsPlaying()) break;
        // At the highest level the clock runs on without effect until play ends.
        if (stageLevel < stageLevel_Max) LevelUp_Func();
    }
}

// The new level is announced first, then receivers react, then the best stage is stored. The
// display event comes last, so whoever handles it sees the finished state.
void EnemySpawn_Manager::LevelUp_Func() {
    stageLevel += 1;
    GameContext::Current().levelUp.Send({stageLevel, stageLevel_Max});
    // A copy: a receiver may register another one.
    std::vector<Ref<Component>> receivers = iLevelUpList;
    for (auto& r : receivers) {
        // A reference that yields null stays null through the cast and is skipped.
        if (auto* receiver = dynamic_cast<ILevelUp*>(r.Get())) receiver->LevelUp_Func();
    }
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get()) {
        // Only a higher stage is written: a best of 12 stays when level 8 is reached.
        if (user->common.GetData().bestStage < stageLevel) user->common.SetBestStage_Func(stageLevel);
    }
    GameContext::Current().hudChanged.Send(ImageType::Level_Recent);
}

void EnemySpawn_Manager::AddLevelUpInterface_Func(ILevelUp* _receiver) {
    // The list holds component references, so the receiver is cast across to Component here and
    // back to ILevelUp in LevelUp_Func. One that is not a Component is not added.
    if (auto* c = dynamic_cast<Component*>(_receiver)) iLevelUpList.emplace_back(c);
}

void EnemySpawn_Manager::LineCrossed_Func(const LineCrossed& _cross) {
    GameContext& game = GameContext::Current();
    IParty* party = game.party.Get();
    const bool boss = _cross.kind == MonsterType::Boss;
    // An ordinary enemy with attack 20 and an impactDamage of 1.5 deals 30; for a boss its own
    // attack value plays no part.
    const float damage = boss ? bossImpactDamage : _cross.attackDamage * impactDamage;
    // After the end a crossing still bursts, but hurts no one and is no hit.
    const bool isOver = game.IsGameOver();
    if (party && !isOver) {
        // Must precede TakeDamage, as it reports the health the party had when the boss arrived;
        // hitTaken then carries the health left.
        if (boss) game.bossAtLine.Send({stageLevel, party->HealthPoint()});
        party->TakeDamage(damage);
        game.hitTaken.Send(
            {damage, party->HealthPoint(), party->HealthPointMax(), boss ? HitSource::BossAtLine : HitSource::Cross});
    }
    game.print.Send(DamagePrintDef::Burst(_cross.at, TableDataKey_C::Localize_Print_Bomb));
    // isOver was read before the damage, so the very crossing that ends the game still reaches the
    // gauge.
    if (IFeverGauge* fever = game.fever.Get(); fever && !isOver) fever->LineCrossed();
}

void EnemySpawn_Manager::Kill_Func(const Kill& _kill) {
    GameContext& game = GameContext::Current();
    IParty* party = game.party.Get();
    // Credited to the party when the slowest coin lands.
    CoinFlightDef coins;
    coins.start = _kill.at.XY();
    // Without a party a single coin flies and carries the full gold.
    coins.coinCount = party ? party->CoinCount(_kill.gold) : 1;
    coins.value = _kill.gold;
    game.FlyCoins(coins);
    // The running totals rise at once and do not wait for the coins to land.
    gainGoldTotal += _kill.gold;
    monsterKillCount += 1;
    // A gold enemy has paid and been counted by now; only the orb is withheld.
    if (_kill.kind == MonsterType::Gold) return;
    if (SceneObject* prototype = manaShellObj.Get()) {
        SceneObject* copy = world().Instantiate(*prototype, _kill.at);
        if (auto* orb = copy->GetComponent<ManaShell_Script>()) {
            orb->Spawn_Func();
            manaShellClassList.emplace_back(orb);
        }
    }
}

// Gives null both for a kind without a spawner and for a reference that no longer yields one.
EnemySpawn_Script* EnemySpawn_Manager::GetEnemySpawnClass_Func(MonsterType _kind) const {
    auto it = enemySpawnClassDic.find(_kind);
    return it == enemySpawnClassDic.end() ? nullptr : it->second.Get();
}

std::vector<EnemySpawn_Script*> EnemySpawn_Manager::GetEnemySpawnClassAll_Func() const {
    std::vector<EnemySpawn_Script*> out;
    // Walks the map, so the result follows the order of the MonsterType values, not that of the
    // templates.
    for (auto& [kind, s] : enemySpawnClassDic) {
        if (EnemySpawn_Script* spawner = s.Get()) out.push_back(spawner);
    }
    return out;
}

std::vector<Enemy_Script*> EnemySpawn_Manager::GetEnemyClassAll_Func() const {
    std::vector<Enemy_Script*> out;
    // Boss is not among these kinds, so callers must look for bosses elsewhere. The result is
    // grouped in the order listed.
    for (MonsterType kind : {MonsterType::Normal, MonsterType::Speed, MonsterType::Range, MonsterType::Gold}) {
        if (EnemySpawn_Script* spawner = GetEnemySpawnClass_Func(kind)) {
            for (Enemy_Script* e : spawner->GetEnemyClassArr_Func()) out.push_back(e);
        }
    }
    return out;
}

SceneObject* EnemySpawn_Manager::SpawnMonster_Func(MonsterType _kind) {
    EnemySpawn_Script* spawner = GetEnemySpawnClass_Func(_kind);
    // The result may be null even with a spawner, as when the boss spawner has run out of
    // templates.
    return spawner ? spawner->EnemySpawn_Func() : nullptr;
}

// Drops empty references in the same pass, so the registry also sheds orbs that went away without
// calling this.
void EnemySpawn_Manager::ManaShellRemove_Func(ManaShell_Script* _orb) {
    auto& list = manaShellClassList;
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<ManaShell_Script>& r) { return !r || r.Get() == _orb; }),
        list.end());
}

std::vector<ManaShell_Script*> EnemySpawn_Manager::GetManaShellList_Func() const {
    std::vector<ManaShell_Script*> out;
    for (auto& r : manaShellClassList) {
        if (ManaShell_Script* o = r.Get()) out.push_back(o);
    }
    return out;
}

void EnemySpawn_Manager::OrbsCalled_Func(const OrbsCalled& _call) {
    CurveFlightDef flight;
    flight.arrive = _call.to;
    // Loops over a separate list, so an orb that removes itself from the registry during the event
    // does not disturb the walk. The one flight definition is reused, with only its object
    // changed.
    for (ManaShell_Script* orb : GetManaShellList_Func()) {
        flight.object = orb->transform();
        GameContext::Current().curveFlight.Send(flight);
    }
}

GAME_SCENE_CHECKED(EnemySpawn_Manager)
BRINDLE_REGISTER(EnemySpawn_Manager)
