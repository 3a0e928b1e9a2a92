/*
 * Runs the healing hero on two sequences started at spawn. One builds up checkCastTime and, once
 * full, starts a separate heal loop that spends the party's mana; a drag or a hit goes through
 * CancelCast_Func, which ends that loop and restarts the build-up. The other fills the magnet
 * between DragBegin_Func and DragEnd_Func, and the release sends the orb call if the charge is
 * full.
 */
#include "game/party/Healer_Script.h"

#include "game/party/Player_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/shared/GameContext.h"
#include "game/util/Brindle_Library.h"
#include "platform/loop/Time.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {
// Heal numbers: a light red that stays bright inside the numbers' dark outline on grass and road.
constexpr Color kHealPrintColor(1.0f, 0.38f, 0.4f, 1);
}  // namespace

void Healer_Script::Init_Func() {
    Hero_Script::Init_Func();
    healCastTime = healCastTime_Init;
    magneticCast_Range = magneticCast_End - magneticCast_Start;
    m_magneticCastTime_Init = magneticCastTime;
}

void Healer_Script::Spawn_Func() {
    Hero_Script::Spawn_Func();
    // Both act only while the Healer is alive, so they start with its life (at
    // initialization its object may not be active yet).
    StartSequence(this, CheckCast_Cor());
    StartSequence(this, MagneticManaShell_Cor());
}

Sequence Healer_Script::CheckCast_Cor() {
    while (true) {
        if (charState == CharacterState::alive) {
            // With a healCastTime of 0 this holds at once, so healing starts without a build-up.
            if (healCastTime <= checkCastTime) {
                Heal_Func();
            } else {
                checkCastTime += Time::FixedDeltaTime();
            }
        }
        co_await Wait::FixedStep();
    }
}

void Healer_Script::Heal_Func() {
    // Once the build-up is full, CheckCast_Cor calls this on every fixed step; the flag keeps
    // those calls from starting a second loop.
    if (isHealState) return;
    isHealState = true;
    StartSequence(this, Heal_Cor());
}

Sequence Healer_Script::Heal_Cor() {
    while (isHealState) {
        Player_Manager* pm = Player_Manager::Instance.Get();
        // Any mana above zero is enough, even less than healCost; the number shown is what the
        // party manager reports as granted.
        if (pm && !GameContext::Current().IsGameOver() && pm->mana_Recent > 0 &&
            pm->healthPoint_Recent < pm->healthPoint_Max) {
            float granted = pm->Heal_Func(healValue, healCost);
            GameContext::Current().healed.Send({granted, pm->healthPoint_Recent, pm->healthPoint_Max, pm->mana_Recent});
            GameContext::Current().print.Send(
                DamagePrintDef::Number(transform()->Position().XY(), granted, kHealPrintColor));
            if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, healSprite);
            if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(SoundType::Sfx_Heal);
        } else {
            // With no mana, full health or a finished game the cast is dropped, so the next try
            // comes only after a new build-up.
            CancelCast_Func();
        }
        // Counted in fixed steps rather than one long wait, so a cancel can end the loop in the
        // middle of an interval.
        float counter = 0;
        while (counter < healInterval) {
            if (!isHealState) co_return;
            counter += Time::FixedDeltaTime();
            co_await Wait::FixedStep();
        }
    }
}

void Healer_Script::CancelCast_Func() {
    isHealState = false;
    checkCastTime = 0;
    // Only the heal sprite is swapped back; any other sprite on the body stays.
    if (Image* img = bodyImage.Get(); img && img->GetSprite() == healSprite)
        Brindle_Library::SetNativeSize(img, normalSprite);
}

void Healer_Script::Drag_Func(Vector2 _dragPos, Vector2 _gapPos) {
    Hero_Script::Drag_Func(_dragPos, _gapPos);
    CancelCast_Func();
}

void Healer_Script::Damaged_Func(float _damageValue, float _pushPower, HitSource _source) {
    Hero_Script::Damaged_Func(_damageValue, _pushPower, _source);
    // Cancelled before the damage frame starts, so the heal sprite is not left under it.
    CancelCast_Func();
    StartSequence(this, DamagedFrame_Cor());
}

Sequence Healer_Script::MagneticManaShell_Cor() {
    magneticCast_Calc = 0;
    while (true) {
        // A full charge no longer enters here, so the pulse is started once per charge.
        if (isMagneticOn && magneticCast_Calc < magneticCastTime) {
            magneticCast_Calc += Time::FixedDeltaTime();
            SetGauge_Func(magneticCastTime > 0 ? magneticCast_Calc / magneticCastTime : 1);
            if (magneticCastTime <= magneticCast_Calc) MagneticOn_Func();
            if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->Play_Magnetic_Func();
        }
        co_await Wait::FixedStep();
    }
}

void Healer_Script::SetGauge_Func(float _progress) {
    // With start 0.1 and end 0.9 the range is 0.8, so half progress fills 0.1 + 0.8 x 0.5 = 0.5.
    if (Image* g = magneticCastImg.Get()) g->SetFillAmount(magneticCast_Start + magneticCast_Range * _progress);
}

void Healer_Script::MagneticOn_Func() {
    // Each finished punch calls this again, so the group pulses until DragEnd_Func zeroes the
    // charge and this test fails.
    if (!(magneticCastTime <= magneticCast_Calc)) return;
    Transform* group = magneticGroupTrf.Get();
    if (!group) return;
    Ref<Healer_Script> self(this);
    Tweens::PunchScale(group, {0.2f, 0.2f, 0.2f}, 0.5f, 5, 1).OnComplete([self] {
        if (Healer_Script* h = self.Get(); h && h->charState != CharacterState::Die) h->MagneticOn_Func();
    });
}

void Healer_Script::DragBegin_Func() { isMagneticOn = true; }

void Healer_Script::DragEnd_Func() {
    // Tested before the reset below, which would erase the full charge.
    if (magneticCastTime <= magneticCast_Calc) {
        GameContext::Current().orbsCalled.Send({transform()->Position().XY()});
    }
    if (isMagneticOn) {
        isMagneticOn = false;
        magneticCast_Calc = 0;
        SetGauge_Func(0);
        if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->Stop_Magnetic_Func();
    }
}

void Healer_Script::Defeat_Func() {
    Hero_Script::Defeat_Func();
    isHealState = false;
    for (auto& img : magneticCastImgArr) {
        if (Image* i = img.Get()) Brindle_Library::SetFade_Func(i, 0);
    }
}

GAME_SCENE_CHECKED(Healer_Script)
BRINDLE_REGISTER(Healer_Script)
