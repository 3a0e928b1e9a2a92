/*
 * Runs one store upgrade from its price tag to its effect. Init_Func puts the button back to level
 * 1 and the starting price, and Update then keeps the dimming of the price in step with the
 * party's gold. A press checks that gold, and Upgrade_Func pays, raises level and price, applies
 * the effect and sends the purchased event. The sound and the animation come after that, and a
 * refused press reaches only the failure flash and its sound.
 */
#include "game/presentation/StoreButton_Script.h"

#include "framework/util/Brindle_Library.h"
#include "framework/util/EnumNames.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/Enemy_Script.h"
#include "game/enemies/StoneSystem_Manager.h"
#include "game/party/Healer_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Warrior_Script.h"
#include "game/presentation/GameText.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/shared/GameContext.h"
#include "platform/runtime/Format.h"
#include "platform/tween/Tweens.h"

BRINDLE_REGISTER(StoreButton_Script)
GAME_SCENE_CHECKED(StoreButton_Script)

void StoreButton_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Require(!(costValue_Init < 0), "costValue_Init", "must not be negative");
    check.Require(!(costIncreaseValue <= 0), "costIncreaseValue", "must be above 0");
    check.Require(!(effectIncreaseValue <= 0), "effectIncreaseValue", "must be above 0");
    check.Require(!title.empty(), "title", "missing (a key of the localization table)");
    // An empty title is reported once, by the check above, and not looked up as a key too.
    if (!title.empty()) GameText::RequireKey_Func(check, "title", title);
}

void StoreButton_Script::Init_Func() {
    titleShown_ = GameText::Get_Func(title);

    level = 1;
    ShowTitle_Func();
    costValue_Recent = costValue_Init;
    if (goldCostText) {
        // A text still dimmed from an earlier run gets its scene colour back before the colour is
        // read. Otherwise the dimmed shade would be stored as the normal one and darken further
        // with each Init_Func.
        if (dimmed_) goldCostText->SetColor(priceColor_);
        priceColor_ = goldCostText->GetColor();
    }
    dimmed_ = false;
    ShowPrice_Func();
    // The factor is shown as its gain: 1.5 becomes (1.5 - 1) * 100, so the text reads 50%.
    effectIncreaseValueText->SetText(engine::Format::General((effectIncreaseValue - 1) * 100) + "%");
}

void StoreButton_Script::ShowTitle_Func() {
    if (titleText) titleText->SetText(titleShown_ + " Lv." + Brindle::Brindle_Library::ToString_Func(level));
}

void StoreButton_Script::ShowPrice_Func() {
    if (goldCostText) {
        // Only the text is cut to an int; costValue_Recent keeps its fraction. A cost of 10 with a
        // factor of 1.25 goes to 12.5 and then 15.625, so later prices do not build on the shown
        // number.
        goldCostText->SetText(
            Brindle::Brindle_Library::ToString_Func(Brindle::Brindle_Library::ToInt(costValue_Recent, false)));
    }
}

void StoreButton_Script::ShowAffordable_Func() {
    Player_Manager* player = Player_Manager::Instance.Get();
    // Without a player there is no gold to compare with, and the price keeps its normal colour.
    bool dim = player && !player->CheckGoldHave_Func(costValue_Recent);
    // Runs every frame, so the colour is set only when the answer changes.
    if (dim == dimmed_ || !goldCostText) return;
    dimmed_ = dim;
    // Shades are taken from the stored scene colour, not from the text's current one, so repeated
    // dimming cannot add up. A red of 1 becomes 0.55 and an alpha of 1 becomes 0.6.
    engine::Color c = priceColor_;
    if (dim) c = {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a * 0.6f};
    goldCostText->SetColor(c);
}

void StoreButton_Script::Update() { ShowAffordable_Func(); }

void StoreButton_Script::OnButton_Func() {
    Player_Manager* player = Player_Manager::Instance.Get();
    if (player && player->CheckGoldHave_Func(costValue_Recent)) {
        Upgrade_Func();
        UpgradeSuccess_Func();
    } else {
        UpgradeFail_Func();
    }
}

void StoreButton_Script::Upgrade_Func() {
    Player_Manager* player = Player_Manager::Instance.Get();
    if (!player) throw std::logic_error("StoreButton_Script: no Player_Manager to pay with");
    // The gold goes first: a purchase it does not cover raises and changes nothing.
    int price = Brindle::Brindle_Library::ToInt(costValue_Recent, false);
    player->UseGold_Func(costValue_Recent);
    level += 1;
    ShowTitle_Func();
    // Raised only after the payment above, which must use the old cost.
    costValue_Recent *= costIncreaseValue;
    ShowPrice_Func();
    // Gold and price have both just changed, so the dimming is brought up to date here without
    // waiting for the next Update.
    ShowAffordable_Func();

    switch (storeBtnType) {
        case StoreBtnType::AttackUp:
            if (player->warriorClass) player->warriorClass->AttackUp_Func(effectIncreaseValue);
            break;
        case StoreBtnType::HpMaxUp: {
            // The gain in maximum is also healed: 200 with a factor of 1.5 becomes 300, and
            // Heal_Func is called with the 100 gained.
            float before = player->healthPoint_Max;
            player->healthPoint_Max = before * effectIncreaseValue;
            player->Heal_Func(player->healthPoint_Max - before, 0);
            break;
        }
        case StoreBtnType::HealUp:
            // Multiplies the current value, so purchases compound: two at 1.5 give 2.25 times the
            // first heal.
            if (player->healerClass) player->healerClass->healValue *= effectIncreaseValue;
            break;
        case StoreBtnType::GoldRewardUp: player->goldBonus *= effectIncreaseValue; break;
        case StoreBtnType::AllKill:
            // Acts once on what is on the field and does not use effectIncreaseValue.
            if (EnemySpawn_Manager* spawn = EnemySpawn_Manager::Instance.Get()) {
                for (Enemy_Script* enemy : spawn->GetEnemyClassAll_Func()) {
                    if (enemy) enemy->Die_Func(false);
                }
            }
            if (StoneSystem_Manager* stones = StoneSystem_Manager::Instance.Get()) stones->DestroyAll_Func();
            break;
    }
    // The price was read before the cost was raised, so listeners get the amount of this purchase
    // together with the new level.
    GameContext::Current().purchased.Send({storeBtnType, price, level});
}

void StoreButton_Script::UpgradeSuccess_Func() {
    // Scale reset and kill both come before the new punch, so quick purchases do not start from a
    // half-swollen button.
    transform()->SetLocalScale({1, 1, 1});
    successTweener.Kill();
    successTweener =
        engine::Tweens::PunchScale(transform(), {kPunchStrength, kPunchStrength, kPunchStrength}, 0.2f, 10, 1);
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get())
        sound->PlaySfx_Func(SoundType::Sfx_System_btnpush);
}

void StoreButton_Script::UpgradeFail_Func() {
    if (btnImage) {
        // Turns red at once and fades to white within 0.2 seconds. The earlier fade is killed
        // first, so two tweens never drive the same colour.
        btnImage->SetColor(engine::Color::Red());
        failTweener.Kill();
        failTweener = engine::Tweens::ColorTo(btnImage.Get(), engine::Color::White(), 0.2f);
    }
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->PlaySfx_Func(SoundType::Sfx_UpFail);
}
