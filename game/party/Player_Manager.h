#pragma once
// The state the heroes share: one pool of hit points, one of mana, the gold of
// this game and its bonus, the move area and the coin thresholds. Reports every
// change to the HUD and tells the party is down when the hit points run out.
#include <vector>

#include "game/shared/GameEnums.h"
#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/shared/IParty.h"
#include "game/util/SceneCheck.h"
#include "game/party/Healer_Script.h"
#include "game/party/HeroSpawn_Script.h"
#include "game/party/Warrior_Script.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Player_Manager : public engine::Component, public IGameManger, public IParty {
    BRINDLE_COMPONENT(Player_Manager, engine::Component)
public:
    inline static engine::Ref<Player_Manager> Instance;

    engine::Ref<Warrior_Script> warriorClass;
    engine::Ref<Healer_Script> healerClass;
    float healthPoint_Max = kUnsetFloat;
    // 0 or less in the scene: the party starts with full hit points.
    float healthPoint_Recent = kUnsetFloat;
    int damagedCount = kUnsetInt;
    float mana_Max = kUnsetFloat;
    float mana_Recent = kUnsetFloat;
    float manaUpValue = kUnsetFloat;
    float goldBonus = 1;
    float moveAreaX_Min = 0, moveAreaX_Max = 0, moveAreaY_Min = 0, moveAreaY_Max = 0;
    // Ascending gold thresholds: how many coins fly for a kill.
    std::vector<float> curveCoinConditionArr;
    engine::Ref<HeroSpawn_Script> heroSpawnClass;

    template <class V>
    void Reflect(V& v) {
        v.Field("warriorClass", warriorClass);
        v.Field("healerClass", healerClass);
        v.Field("healthPoint_Max", healthPoint_Max);
        v.Field("healthPoint_Recent", healthPoint_Recent);
        v.Field("damagedCount", damagedCount);
        v.Field("mana_Max", mana_Max);
        v.Field("mana_Recent", mana_Recent);
        v.Field("manaUpValue", manaUpValue);
        v.Field("gold", gold);
        v.Field("moveAreaTrfArr", moveAreaTrfArr);
        v.Field("curveCoinConditionArr", curveCoinConditionArr);
        v.Field("heroSpawnClass", heroSpawnClass);
        v.Method("HeroSpawnDone_Func", &Player_Manager::HeroSpawnDone_Func);
        v.Method("Victory_Func", &Player_Manager::Victory_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // IGameManger
    void Init_Func() override;
    void GameStart_Func() override;
    void GameEnd_Func() override {}

    void HeroSpawnDone_Func();
    void Damaged_Func(float _damageValue);
    // Giving up: takes every remaining hit point without counting a hit.
    void Damaged_Func();
    float ManaUp_Func();
    bool CheckHeal_Func(float _healCost) const;
    float Heal_Func(float _healValue, float _healCost);
    bool CheckGoldHave_Func(float _checkValue) const;
    bool CheckGoldHave_Func(int _checkValue) const;
    // Throws std::runtime_error("돈 부족!!") when the gold does not cover it.
    void UseGold_Func(float _gold);
    void UseGold_Func(int _gold);
    void AddGold_Func(float _gold);
    // A kill's coins landed: their gold is the party's.
    void CoinsLanded_Func(const CoinsLanded& _coins) { AddGold_Func(_coins.value); }
    int GetNum_CurveCoin_Func(float _monsterGold) const;
    float GetGold_Func() const { return gold; }
    engine::Vector2 GetMoveArea_Func() const;
    void Victory_Func();
    void Defeat_Func();

    const std::vector<Hero_Script*> HeroClassArr() const;

    // IParty
    float GoldBonus() const override { return goldBonus; }
    int CoinCount(float _gold) const override { return GetNum_CurveCoin_Func(_gold); }
    void TakeDamage(float _damage) override { Damaged_Func(_damage); }
    float HealthPoint() const override { return healthPoint_Recent; }
    float HealthPointMax() const override { return healthPoint_Max; }
    float Mana() const override { return mana_Recent; }
    float CollectMana() override { return ManaUp_Func(); }
    std::optional<engine::Vector3> HealerPosition() const override;

private:
    void SetImage_Func(ImageType _imageType);

    std::vector<engine::Ref<Hero_Script>> heroClassArr;
    float gold = kUnsetFloat;
    std::vector<engine::Ref<engine::Transform>> moveAreaTrfArr;
};
