/*
 * Turns game state into the HUD's bars, texts and counter. Init_Func subscribes to the game's
 * events, fills each display once through SetImage_Func and starts the gold counter; later changes
 * arrive through the handlers. Gold takes two steps: events set the target coinValue, and a
 * sequence running every frame moves coinValue_Text towards it. A boss kill starts a second
 * sequence that waits for the banner before it opens the options panel and asks for an ad.
 */
#include "game/presentation/UserInterface_Manager.h"

#include <cstdlib>
#include <string>

#include "framework/util/Brindle_Library.h"
#include "framework/util/EnumNames.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/party/Player_Manager.h"
#include "game/presentation/Direction_Manager.h"
#include "game/services/AdsSystem_Manager.h"
#include "game/services/UserSystem_Manager.h"
#include "game/shared/GameContext.h"
#include "game/util/SceneCheck.h"
#include "platform/tween/Tweens.h"

BRINDLE_REGISTER(UserInterface_Manager)
GAME_SCENE_CHECKED(UserInterface_Manager)

namespace {

// One button per StoreBtnType value.
constexpr size_t kStoreButtonCount = 5;

std::string IntText(float value) {
    return Brindle::Brindle_Library::ToString_Func(Brindle::Brindle_Library::ToInt(value, false));
}

// The text jumps to the new numbers while the bar slides there in 0.1 seconds. 30 of 120 fills it
// to 0.25, and a maximum of 0 gives an empty bar instead of a division by zero.
void SetBar(engine::Image* bar, engine::Text* text, float recent, float max) {
    if (text) text->SetText(IntText(recent) + " / " + IntText(max));
    if (bar) engine::Tweens::FillTo(bar, max > 0 ? recent / max : 0, 0.1f);
}

}  // namespace

void UserInterface_Manager::Init_Func(Player_Manager* _playerManager) {
    Instance = this;
    GameContext& game = GameContext::Current();
    game.hudChanged.Listen(this, &UserInterface_Manager::HudChanged_Func);
    game.goldChanged.Listen(this, &UserInterface_Manager::GoldChanged_Func);
    game.bossRest.Listen(this, &UserInterface_Manager::BossRest_Func);
    // Must be set before the SetImage_Func loop below, which skips hit points, mana and gold
    // without a player.
    playerManager = _playerManager;
    for (const auto& button : storeBtnClassArr) button->Init_Func();
    // Matches coinValue_Text, which begins at 0. The counter writes the text only when the two
    // gold values differ, so a party without gold would otherwise keep the scene's placeholder.
    goldText->SetText("0");
    stageLevel->SetText("0");
    // Events report only later changes, so the values that already exist are fetched once here.
    for (ImageType type : {ImageType::HP, ImageType::Mana, ImageType::Gold, ImageType::Level_Recent,
                           ImageType::Level_Record, ImageType::Level_TryCount}) {
        SetImage_Func(type);
    }
    engine::StartSequence(this, GoldCounter_Cor());
    if (Option_Script* options = optionClass.Get()) options->Init_Func();
}

void UserInterface_Manager::HudChanged_Func(const ImageType& _imageType) { SetImage_Func(_imageType); }

void UserInterface_Manager::GoldChanged_Func(const GoldChanged& _gold) {
    // Sets only the target; GoldCounter_Cor moves the shown number.
    coinValue = Brindle::Brindle_Library::ToInt(_gold.total, false);
}

// The break has to wait for the banner, so it runs as a sequence and the event's sender is not
// held up.
void UserInterface_Manager::BossRest_Func(const BossRest&) { engine::StartSequence(this, BossBreak_Cor()); }

engine::Sequence UserInterface_Manager::BossBreak_Cor() {
    // The kill is celebrated first, over the running game; a game that ended
    // meanwhile gets no break.
    Direction_Manager* directions = Direction_Manager::Instance.Get();
    Direction_BossKill_Script* banner = directions ? directions->bossKillClass.Get() : nullptr;
    if (banner) {
        // OnBossKill_Func starts the banner and returns the seconds to wait for it. The game can
        // end during that time, hence the check after it. Without a banner there is no wait and
        // the break starts at once.
        co_await engine::Wait::Seconds(banner->OnBossKill_Func());
        if (!GameContext::Current().IsPlaying()) co_return;
    }
    // The panel is opened before the ad is requested. Each is skipped on its own when its object
    // is missing.
    if (Option_Script* options = optionClass.Get()) options->ActivateBreak_Func();
    if (auto* ads = AdsSystem_Manager::Instance.Get()) ads->OnAds_Func(Brindle::SDK::Ads::AdType::Interstitial);
}

void UserInterface_Manager::CheckSceneData_Func(SceneCheck& check) {
    // A HUD without an options button has no options panel to open.
    check.Allow("optionClass");
    check.Require(storeBtnClassArr.size() == kStoreButtonCount, "storeBtnClassArr",
                  "holds " + std::to_string(storeBtnClassArr.size()) + " buttons; one per store type (" +
                      std::to_string(kStoreButtonCount) + "), in type order, is expected");
    // GetUpgradeLv_Func uses the type as an index into this list, so a swapped pair would return
    // the level of the wrong upgrade. The check compares each button's own type with its position.
    for (size_t i = 0; i < storeBtnClassArr.size(); ++i) {
        if (!storeBtnClassArr[i]) continue;
        auto expected = static_cast<StoreBtnType>(i);
        check.Require(storeBtnClassArr[i]->storeBtnType == expected, "storeBtnClassArr[" + std::to_string(i) + "]",
                      "is the " + Brindle::EnumText::ToString(storeBtnClassArr[i]->storeBtnType) + " button; element " +
                          std::to_string(i) + " must be the " + Brindle::EnumText::ToString(expected) + " button");
    }
}

// Reads the current value from its owner each time instead of taking it from the event, so a call
// can be repeated freely. A display whose source is not there keeps what it shows.
void UserInterface_Manager::SetImage_Func(ImageType _imageType) {
    Player_Manager* player = playerManager.Get();
    switch (_imageType) {
        case ImageType::HP:
            if (player)
                SetBar(healthPointImage.Get(), hpText.Get(), player->healthPoint_Recent, player->healthPoint_Max);
            break;
        case ImageType::Mana:
            if (player) SetBar(manaImage.Get(), manaText.Get(), player->mana_Recent, player->mana_Max);
            break;
        case ImageType::Gold:
            // Like GoldChanged_Func, this moves only the target, and the text follows over the
            // next frames.
            if (player) coinValue = Brindle::Brindle_Library::ToInt(player->GetGold_Func(), false);
            break;
        case ImageType::Level_Recent:
            if (EnemySpawn_Manager* spawn = EnemySpawn_Manager::Instance.Get(); spawn && stageLevel) {
                stageLevel->SetText(Brindle::Brindle_Library::ToString_Func(spawn->stageLevel));
            }
            break;
        case ImageType::Level_Record:
            // The record and the number of attempts come from the stored user data, so both wait
            // until userData exists.
            if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get(); user && user->userData && recordLevel) {
                recordLevel->SetText(Brindle::Brindle_Library::ToString_Func(user->common.GetBestStage_Func()));
            }
            break;
        case ImageType::Level_TryCount:
            if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get();
                user && user->userData && tryCountLevelTmp) {
                tryCountLevelTmp->SetText(engine::Format::N(user->common.GetTryCount_Func(), 0));
            }
            break;
    }
}

void UserInterface_Manager::StepGoldCounter_Func() {
    if (coinValue_Text == coinValue) return;
    int d = std::abs(coinValue - coinValue_Text);
    // The step shrinks as the gap closes, so the count slows down near its end. From 0 to 50 it
    // shows 11, then 17, 23, 29, 35 and 41 in steps of 6, then 43, 45, 47 and 49, and finally 50.
    int step = d < 10 ? 2 : (d < 40 ? 6 : 11);
    if (coinValue_Text < coinValue) {
        // The clamp stops the last step at the target: 49 + 2 would pass 50 and the counter would
        // swing back and forth around it.
        coinValue_Text = std::min(coinValue_Text + step, coinValue);
    } else {
        coinValue_Text = std::max(coinValue_Text - step, coinValue);
    }
    if (goldText) goldText->SetText(Brindle::Brindle_Library::ToString_Func(coinValue_Text));
}

engine::Sequence UserInterface_Manager::GoldCounter_Cor() {
    // Has no end of its own; once the counter has caught up, a frame costs one comparison.
    while (true) {
        StepGoldCounter_Func();
        co_await engine::Wait::NextFrame();
    }
}

void UserInterface_Manager::GetCoin_Func() {
    // Coins can arrive in quick succession. A punch begun during another would start from a
    // swollen picture, so the running one is left to finish.
    if (coinTweener.IsPlaying()) return;
    if (!coinTrf) return;
    coinTweener = engine::Tweens::PunchScale(coinTrf.Get(), {1, 1, 1}, 0.5f, 10, 1);
}

int UserInterface_Manager::GetUpgradeLv_Func(StoreBtnType _storeBtnType) const {
    auto index = static_cast<size_t>(_storeBtnType);
    // A missing button throws, because any returned number could be taken for a real level.
    if (index >= storeBtnClassArr.size() || !storeBtnClassArr[index]) {
        throw std::out_of_range("UserInterface_Manager: no store button for " +
                                Brindle::EnumText::ToString(_storeBtnType));
    }
    return storeBtnClassArr[index]->level;
}

void UserInterface_Manager::OnOptionActivate_Func() {
    if (Option_Script* options = optionClass.Get()) options->Activate_Func();
}

void UserInterface_Manager::GameStart_Func() {
    // Slides the store from where the scene placed it to an anchored height of 0 within one
    // second.
    if (storeRTrf) engine::Tweens::AnchorPosYTo(storeRTrf.Get(), 0, 1);
}
