/*
 * Keeps the party's hit points, mana and gold and reports their changes through GameContext
 * events. Init_Func has to run first: it sets Instance, listens for landed coins, sets up both
 * heroes and reads the move area. GameStart_Func then plays the entrance, whose end event calls
 * HeroSpawnDone_Func to spawn the heroes. From there hits, heals, mana and gold pass through the
 * methods here, and a pool that reaches 0 sends partyDown.
 */
#include "game/party/Player_Manager.h"

#include <cmath>
#include <stdexcept>

#include "game/party/HeroSpawn_Script.h"
#include "game/party/Healer_Script.h"
#include "game/party/Warrior_Script.h"
#include "game/shared/GameContext.h"
#include "platform/runtime/Random.h"

using namespace engine;

void Player_Manager::CheckSceneData_Func(SceneCheck& check) {
    check.Require(moveAreaTrfArr.size() == 2, "moveAreaTrfArr", "needs exactly 2 corner markers (minimum, maximum)");
    // The negated form also lets a NaN through, which a plain "above 0" test would report.
    check.Require(!(healthPoint_Max <= 0), "healthPoint_Max", "must be above 0");
    for (size_t i = 1; i < curveCoinConditionArr.size(); ++i) {
        check.Require(curveCoinConditionArr[i - 1] < curveCoinConditionArr[i], "curveCoinConditionArr",
                      "the thresholds must ascend");
    }
}

void Player_Manager::Init_Func() {
    // Set before the heroes are initialised, since their code reaches the party through Instance.
    Instance = this;
    GameContext& game = GameContext::Current();
    game.party = this;
    game.coinsLanded.Listen(this, &Player_Manager::CoinsLanded_Func);
    if (healthPoint_Recent <= 0) healthPoint_Recent = healthPoint_Max;
    goldBonus = 1;
    SetImage_Func(ImageType::HP);
    SetImage_Func(ImageType::Mana);
    heroClassArr = {Ref<Hero_Script>(warriorClass.Get()), Ref<Hero_Script>(healerClass.Get())};
    for (auto& h : heroClassArr) {
        if (Hero_Script* hero = h.Get()) hero->Init_Func();
    }
    if (HeroSpawn_Script* spawn = heroSpawnClass.Get()) spawn->Init_Func();
    // Without two valid markers the bounds keep their values, which start at 0 in the header.
    if (moveAreaTrfArr.size() >= 2 && moveAreaTrfArr[0] && moveAreaTrfArr[1]) {
        Vector3 lo = moveAreaTrfArr[0]->Position();
        Vector3 hi = moveAreaTrfArr[1]->Position();
        moveAreaX_Min = lo.x;
        moveAreaY_Min = lo.y;
        moveAreaX_Max = hi.x;
        moveAreaY_Max = hi.y;
    }
}

void Player_Manager::GameStart_Func() {
    if (HeroSpawn_Script* spawn = heroSpawnClass.Get()) spawn->OnSpawn_Func();
}

void Player_Manager::HeroSpawnDone_Func() {
    // An entrance that ends after the game (a give-up during it) brings no one back.
    if (GameContext::Current().IsGameOver()) return;
    for (auto& h : heroClassArr) {
        if (Hero_Script* hero = h.Get()) hero->Spawn_Func();
    }
}

void Player_Manager::SetImage_Func(ImageType _imageType) { GameContext::Current().hudChanged.Send(_imageType); }

void Player_Manager::Damaged_Func(float _damageValue) {
    if (GameContext::Current().IsGameOver()) return;
    healthPoint_Recent -= _damageValue;
    // A hit of 0.5 lowers the pool but is not counted, and neither is the 0 of a hit blocked by
    // fever.
    if (_damageValue >= 1) damagedCount += 1;
    bool defeated = false;
    if (healthPoint_Recent <= 0) {
        healthPoint_Recent = 0;
        defeated = true;
    }
    SetImage_Func(ImageType::HP);
    // Sent last, so that listeners find the pool at exactly 0 and the HUD already told.
    if (defeated) {
        GameContext::Current().partyDown.Send({});
    }
}

void Player_Manager::Damaged_Func() {
    // The hit below counts only when it takes at least 1 point: take it back then.
    if (healthPoint_Recent >= 1) damagedCount -= 1;
    Damaged_Func(healthPoint_Recent);
}

float Player_Manager::ManaUp_Func() {
    mana_Recent += manaUpValue;
    if (mana_Recent > mana_Max) mana_Recent = mana_Max;
    SetImage_Func(ImageType::Mana);
    // Every pickup feeds the fever gauge, also at full mana.
    if (IFeverGauge* fever = GameContext::Current().fever.Get()) fever->ManaGained();
    // The full value is returned even when the cap cut it: 95 mana plus 10 with a maximum of 100
    // leaves 100 and returns 10.
    return manaUpValue;
}

// The cost is ignored on purpose of the rule in Heal_Func: with any mana above 0 a heal is
// possible, only scaled down.
bool Player_Manager::CheckHeal_Func(float) const { return mana_Recent > 0 && healthPoint_Recent < healthPoint_Max; }

float Player_Manager::Heal_Func(float _healValue, float _healCost) {
    // The end is one-way: hit points lost then are not given back.
    if (GameContext::Current().IsGameOver()) return 0;
    // Mana that does not cover the cost buys a proportional heal: 10 mana against a cost of 40
    // turns a heal of 20 into 5 and uses up the 10. A cost of 0 skips the division.
    if (_healCost != 0 && _healCost > mana_Recent) {
        _healValue = mana_Recent / _healCost * _healValue;
        _healCost = mana_Recent;
    }
    healthPoint_Recent += _healValue;
    if (healthPoint_Recent > healthPoint_Max) healthPoint_Recent = healthPoint_Max;
    SetImage_Func(ImageType::HP);
    if (_healCost != 0) {
        mana_Recent -= _healCost;
        SetImage_Func(ImageType::Mana);
    }
    // This is the value after scaling by mana but before the cap at healthPoint_Max, so it can
    // exceed the points really gained.
    return _healValue;
}

bool Player_Manager::CheckGoldHave_Func(float _checkValue) const {
    // Truncates just as UseGold_Func does, so the check and the payment agree: a price of 9.9 is
    // tested and charged as 9.
    return CheckGoldHave_Func(static_cast<int>(std::trunc(_checkValue)));
}

bool Player_Manager::CheckGoldHave_Func(int _checkValue) const { return gold >= static_cast<float>(_checkValue); }

void Player_Manager::UseGold_Func(float _gold) { UseGold_Func(static_cast<int>(std::trunc(_gold))); }

void Player_Manager::UseGold_Func(int _gold) {
    // Throws before anything changes, so a refused payment leaves the gold as it was and sends no
    // event.
    if (gold < static_cast<float>(_gold)) throw std::runtime_error("돈 부족!!");
    gold -= static_cast<float>(_gold);
    GameContext::Current().goldChanged.Send({gold});
}

void Player_Manager::AddGold_Func(float _gold) {
    gold += _gold;
    GameContext& game = GameContext::Current();
    game.goldChanged.Send({gold});
    game.goldGained.Send({_gold, gold});
}

std::optional<Vector3> Player_Manager::HealerPosition() const {
    if (Healer_Script* healer = healerClass.Get()) return healer->transform()->Position();
    return std::nullopt;
}

int Player_Manager::GetNum_CurveCoin_Func(float _monsterGold) const {
    for (size_t i = 0; i < curveCoinConditionArr.size(); ++i) {
        // The first threshold strictly above the gold decides: with 10, 50 and 100, a gold value
        // of 30 gives 2 coins and exactly 50 gives 3.
        if (curveCoinConditionArr[i] > _monsterGold) return static_cast<int>(i) + 1;
    }
    return 1;
}

Vector2 Player_Manager::GetMoveArea_Func() const {
    Random& r = Random::Default();
    return {r.Range(moveAreaX_Min, moveAreaX_Max), r.Range(moveAreaY_Min, moveAreaY_Max)};
}

void Player_Manager::Victory_Func() {
    for (auto& h : heroClassArr) {
        if (Hero_Script* hero = h.Get()) hero->Victory_Func();
    }
}

void Player_Manager::Defeat_Func() {
    if (Warrior_Script* w = warriorClass.Get()) w->Defeat_Func();
    if (Healer_Script* h = healerClass.Get()) h->Defeat_Func();
}

const std::vector<Hero_Script*> Player_Manager::HeroClassArr() const {
    std::vector<Hero_Script*> out;
    // A missing hero stays in the list as a null pointer, so callers must test each entry; the
    // Warrior's slot comes first, then the Healer's.
    for (auto& h : heroClassArr) out.push_back(h.Get());
    return out;
}

GAME_SCENE_CHECKED(Player_Manager)
BRINDLE_REGISTER(Player_Manager)
