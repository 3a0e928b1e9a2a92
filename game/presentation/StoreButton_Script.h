#pragma once
// One upgrade of the store: its title with the level, its price and its
// effect in percent. A purchase costs gold, raises the level and the price and
// applies the effect at once; without the gold it flashes red. A price the
// party cannot pay shows dimmed.
#include <string>

#include "game/shared/GameEnums.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class StoreButton_Script : public engine::Component {
    BRINDLE_COMPONENT(StoreButton_Script, engine::Component)
public:
    StoreBtnType storeBtnType = StoreBtnType::AttackUp;
    // A key of the localization table: the name shown before the level.
    std::string title;
    int level = 1;
    float costValue_Init = kUnsetFloat;
    float costValue_Recent = 0;
    float costIncreaseValue = kUnsetFloat;
    float effectIncreaseValue = kUnsetFloat;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> goldCostText;
    engine::Ref<engine::Text> effectIncreaseValueText;
    engine::Ref<engine::Image> btnImage;

    void Init_Func();
    // The button's press: buys when the gold covers the price, else fails.
    void OnButton_Func();
    // The purchase itself: level, gold, price, effect.
    void Upgrade_Func();
    void UpgradeSuccess_Func();
    void UpgradeFail_Func();

    const std::string& TitleShown() const { return titleShown_; }
    // The price is shown dimmed: the party's gold does not cover it.
    bool LooksUnaffordable() const { return dimmed_; }
    // How far a purchase swells the button (a punch within its row).
    static constexpr float kPunchStrength = 0.1f;

    void Update() override;
    void CheckSceneData_Func(SceneCheck& check);

    template <class V>
    void Reflect(V& v) {
        v.Field("storeBtnType", storeBtnType);
        v.Field("title", title);
        v.Field("costValue_Init", costValue_Init);
        v.Field("costIncreaseValue", costIncreaseValue);
        v.Field("effectIncreaseValue", effectIncreaseValue);
        v.Field("titleText", titleText);
        v.Field("goldCostText", goldCostText);
        v.Field("effectIncreaseValueText", effectIncreaseValueText);
        v.Field("btnImage", btnImage);
        v.Method("OnButton_Func", &StoreButton_Script::OnButton_Func);
    }

private:
    void ShowTitle_Func();
    void ShowPrice_Func();
    void ShowAffordable_Func();

    std::string titleShown_;  // the title in the player's language
    engine::Tween successTweener;
    engine::Tween failTweener;
    engine::Color priceColor_ = engine::Color::White();  // the scene's colour of the price
    bool dimmed_ = false;
};
