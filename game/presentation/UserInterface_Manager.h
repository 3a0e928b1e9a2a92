#pragma once
// The heads-up display: hit-point and mana bars with their texts, the gold
// counter (counted toward the real gold a few units per frame), the current
// and best stage, the number of attempts, and the upgrade store, which slides
// into view when the game starts. The player manager initializes it with
// itself as the data source.
#include <vector>

#include "game/shared/GameEnums.h"
#include "game/shared/GameEventTypes.h"
#include "game/shared/IGameManger.h"
#include "game/presentation/Option_Script.h"
#include "game/presentation/StoreButton_Script.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Player_Manager;

class UserInterface_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(UserInterface_Manager, engine::Component)
public:
    inline static engine::Ref<UserInterface_Manager> Instance;

    engine::Ref<engine::Image> healthPointImage;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Image> manaImage;
    engine::Ref<engine::Text> manaText;
    // The target of every gold coin flight.
    engine::Ref<engine::Transform> goldIconTrf;
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> stageLevel;
    engine::Ref<engine::Text> recordLevel;
    // Punched when a coin arrives.
    engine::Ref<engine::Transform> coinTrf;
    int coinValue = 0;       // the gold to show
    int coinValue_Text = 0;  // the gold shown
    // In StoreBtnType order: element i buys type i.
    std::vector<engine::Ref<StoreButton_Script>> storeBtnClassArr;
    engine::Ref<engine::RectTransform> storeRTrf;
    engine::Ref<Option_Script> optionClass;

    void Init_Func(Player_Manager* _playerManager);
    void Init_Func() override {}
    void GameStart_Func() override;
    void GameEnd_Func() override {}

    void SetImage_Func(ImageType _imageType);
    void HudChanged_Func(const ImageType& _imageType);
    // The gold counter counts towards the party's gold as it is now.
    void GoldChanged_Func(const GoldChanged& _gold);
    // After a boss kill's pause the options panel (the store) opens.
    // The break after a boss kill: its banner, then the options panel titled
    // as a break, under an ad.
    void BossRest_Func(const BossRest&);
    // A coin has arrived: punches the coin picture unless a punch is playing.
    void GetCoin_Func();
    // The options button: opens the options panel.
    void OnOptionActivate_Func();
    int GetUpgradeLv_Func(StoreBtnType _storeBtnType) const;
    // One step of the gold counter toward coinValue.
    void StepGoldCounter_Func();
    void CheckSceneData_Func(SceneCheck& check);

    engine::Text* TryCountText() const { return tryCountLevelTmp.Get(); }
    const engine::Tween& CoinTweener() const { return coinTweener; }

    template <class V>
    void Reflect(V& v) {
        v.Field("healthPointImage", healthPointImage);
        v.Field("hpText", hpText);
        v.Field("manaImage", manaImage);
        v.Field("manaText", manaText);
        v.Field("goldIconTrf", goldIconTrf);
        v.Field("goldText", goldText);
        v.Field("stageLevel", stageLevel);
        v.Field("recordLevel", recordLevel);
        v.Field("tryCountLevelTmp", tryCountLevelTmp);
        v.Field("coinTrf", coinTrf);
        v.Field("storeBtnClassArr", storeBtnClassArr);
        v.Field("storeRTrf", storeRTrf);
        v.Field("optionClass", optionClass);
        v.Method("GetCoin_Func", &UserInterface_Manager::GetCoin_Func);
        v.Method("OnOptionActivate_Func", &UserInterface_Manager::OnOptionActivate_Func);
    }

private:
    engine::Sequence GoldCounter_Cor();
    engine::Sequence BossBreak_Cor();

    engine::Ref<Player_Manager> playerManager;
    engine::Ref<engine::Text> tryCountLevelTmp;
    engine::Tween coinTweener;
};
