/*
 * Carries out what both heroes have in common, while the hit points themselves live in
 * Player_Manager. A hit flashes the body red, goes to the shared pool and is then announced with
 * the pool's new values. Fever turns hits into 0 damage and runs a chain of colour tweens beside a
 * sequence of random pictures, both tied to isFeverState. Victory and defeat both end in
 * StopHero_Func, which halts the sequences and switches the collider off.
 */
#include "game/party/Hero_Script.h"

#include "game/party/HeroController_Script.h"
#include "game/party/Player_Manager.h"
#include "game/services/TableDataKey_C.h"
#include "game/shared/GameContext.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {
// Damage the party takes: orange, apart from the white of damage dealt, the
// pink of heals and the blue of mana.
constexpr Color kDamageTakenColor(1.0f, 0.6f, 0.12f, 1);
}  // namespace

void Hero_Script::CheckSceneData_Func(SceneCheck& check) {
    Character_Script::CheckSceneData_Func(check);
    check.Require(!iconColorArr.empty(), "iconColorArr", "needs at least one fever colour");
    check.Require(!feverSpriteArr.empty(), "feverSpriteArr", "needs at least one fever picture");
}

void Hero_Script::Init_Func() {
    Character_Script::Init_Func();
    col2D = gameObject()->GetComponent<CapsuleCollider2D>();
    // Switched on explicitly because StopHero_Func leaves it disabled.
    if (Collider2D* c = col2D.Get()) c->SetEnabled(true);
    if (HeroController_Script* ctl = heroControllerClass.Get()) ctl->Init_Func(this);
    if (Image* img = feverImage.Get()) Brindle_Library::SetFade_Func(img, 0);
}

void Hero_Script::Damaged_Func(float _damageValue, float, HitSource _source) {
    if (GameContext::Current().IsGameOver()) return;
    if (Image* img = bodyImage.Get()) {
        // The previous flash is killed first, or two tweens would pull at the colour when hits
        // come less than 0.2 seconds apart.
        damagedTweener.Kill();
        img->SetColor({1, 0, 0, 1});
        damagedTweener = Tweens::ColorTo(img, {1, 1, 1, 1}, 0.2f);
    }
    // A fever hit of 12 becomes 0 but still runs the rest: the HUD event, hitTaken and the sound
    // go out, while Player_Manager counts no hit below 1.
    float damage = isFeverState ? 0.0f : _damageValue;
    if (Player_Manager* pm = Player_Manager::Instance.Get()) pm->Damaged_Func(damage);
    Player_Manager* party = Player_Manager::Instance.Get();
    // Sent after the pool has taken the damage, so healthPoint_Recent is what is left, already
    // held at 0 or above.
    GameContext::Current().hitTaken.Send(
        {damage, party ? party->healthPoint_Recent : 0.0f, party ? party->healthPoint_Max : 0.0f, _source});
    // A blocked hit (fever) prints nothing.
    if (damage > 0) {
        GameContext::Current().print.Send(
            DamagePrintDef::Number(transform()->Position().XY(), damage, kDamageTakenColor));
    }
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_Behit);
}

void Hero_Script::SetNormalState_Func() {
    isMoveState = true;
    if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, normalSprite);
}

// Touching deals 0 damage and passes on only the push.
void Hero_Script::CollideChar_Func(Character_Script* _charClass) { _charClass->Damaged_Func(0, pushPower); }

void Hero_Script::Drag_Func(Vector2 _dragPos, Vector2 _gapPos) {
    if (charState != CharacterState::alive) return;
    Player_Manager* pm = Player_Manager::Instance.Get();
    if (!pm) return;
    // The drag point is clamped first and the gap taken off afterwards: with a limit of 5, a drag
    // to 7 and a gap of 1 the hero stands at 4. The min/max pairs allow swapped corner markers,
    // since std::clamp is undefined when the low bound exceeds the high one.
    float x = std::clamp(_dragPos.x, std::min(pm->moveAreaX_Min, pm->moveAreaX_Max),
                         std::max(pm->moveAreaX_Min, pm->moveAreaX_Max));
    float y = std::clamp(_dragPos.y, std::min(pm->moveAreaY_Min, pm->moveAreaY_Max),
                         std::max(pm->moveAreaY_Min, pm->moveAreaY_Max));
    transform()->SetPosition({x - _gapPos.x, y - _gapPos.y, 0});
}

void Hero_Script::SetFeverState_Func(bool _isOn) {
    Image* overlay = feverImage.Get();
    if (_isOn) {
        // The flag goes up before the loops start, because FeverSprite_Cor tests it first and
        // would end at once.
        isFeverState = true;
        if (overlay) Tweens::FadeTo(overlay, 1, 0.5f);
        FeverColor_Func();
        StartSequence(this, FeverSprite_Cor());
    } else {
        isFeverState = false;
        // Ended, not paused: each fever starts a colour cycle of its own.
        feverTweener.Kill();
        if (overlay) Tweens::FadeTo(overlay, 0, 0.5f);
    }
}

void Hero_Script::FeverColor_Func() {
    Image* overlay = feverImage.Get();
    if (!overlay || iconColorArr.empty()) return;
    // Steps before it reads, and wraps: with 3 colours the index runs 1, 2, 0, 1. It is kept
    // between fevers, so the next one goes on from the last colour.
    iconColorID = iconColorID + 1 >= static_cast<int>(iconColorArr.size()) ? 0 : iconColorID + 1;
    Color c = iconColorArr[static_cast<size_t>(iconColorID)];
    c.a = overlay->Alpha();  // the alpha belongs to the fade
    Ref<Hero_Script> self(this);
    feverTweener = Tweens::ColorTo(overlay, c, 0.5f).OnComplete([self] {
        if (Hero_Script* h = self.Get(); h && h->isFeverState) h->FeverColor_Func();
    });
}

Sequence Hero_Script::FeverSprite_Cor() {
    while (isFeverState) {
        if (Image* overlay = feverImage.Get(); overlay && !feverSpriteArr.empty()) {
            int i = Random::Default().Range(0, static_cast<int>(feverSpriteArr.size()));
            overlay->SetSprite(feverSpriteArr[static_cast<size_t>(i)]);
        }
        co_await Wait::Seconds(feverSpriteChangeInterval);
    }
}

void Hero_Script::StopHero_Func() {
    StopAllSequences(this);
    feverTweener.Kill();
    if (Collider2D* c = col2D.Get()) c->SetEnabled(false);
}

void Hero_Script::Victory_Func() { StopHero_Func(); }

void Hero_Script::Defeat_Func() {
    // Leaving the alive state makes Drag_Func ignore further drags.
    charState = CharacterState::Die;
    GameContext::Current().print.Send(
        DamagePrintDef::Burst(transform()->Position().XY(), TableDataKey_C::Localize_Print_HeroDown));
    if (Image* img = bodyImage.Get()) Tweens::FadeTo(img, 0, 0.5f);
    if (HeroController_Script* ctl = heroControllerClass.Get()) ctl->Defeat_Func();
    StopHero_Func();
}
