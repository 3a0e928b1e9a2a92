/*
 * Plays the fever background as a chain of timed steps. Active_Func grows the sunburst for a
 * second, its completion fades the lights in, and a second later the sweep starts, about two
 * seconds after the call. isFever and isLightOn guard each link, so a step that arrives after
 * Deactive_Func does nothing. Init_Func puts everything at rest.
 */
#include "game/flow/FeverDirection_Script.h"

#include "game/flow/FeverSystem_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"

using namespace engine;

void FeverDirection_Script::CheckSceneData_Func(SceneCheck& check) {
    check.Require(
        feverLightGroupTrfArr.size() == 3, "feverLightGroupTrfArr",
        "needs three light groups (left, centre, right), has " + std::to_string(feverLightGroupTrfArr.size()));
    check.Require(!feverLightImageArr.empty(), "feverLightImageArr", "needs at least one light");
}

void FeverDirection_Script::Init_Func() {
    Deactive_Func(true);
    isFever = false;
    isLightOn = false;
}

void FeverDirection_Script::KillTweens_Func() {
    bgTweener.Kill();
    for (Tween& t : lightTweenerArr) t.Kill();
    lightTweenerArr.clear();
}

void FeverDirection_Script::Active_Func() {
    isFever = true;
    // The shrinking and fading of a fever that has just ended may still run and would pull against
    // the new growth.
    KillTweens_Func();
    Ref<FeverDirection_Script> self(this);
    bgTweener = Tweens::ScaleTo(feverBGTrf.Get(), kBackgroundScale, 1).OnComplete([self] {
        if (FeverDirection_Script* d = self.Get()) d->LightOn_Func();
    });
}

void FeverDirection_Script::LightOn_Func() {
    // Fever may have ended while the background was still growing.
    if (!isFever) return;
    for (Ref<Image>& light : feverLightImageArr) lightTweenerArr.push_back(Tweens::FadeTo(light.Get(), 0.5f, 1));
    sweepHandle = StartSequence(this, SweepDelay_Cor());
}

Sequence FeverDirection_Script::SweepDelay_Cor() {
    co_await Wait::Seconds(1);
    Fevering_Func();
}

void FeverDirection_Script::Fevering_Func() {
    // isLightOn lets one sweep run per fever; Deactive_Func clears it so that the next fever
    // sweeps again.
    if (isLightOn || !isFever) return;
    isLightOn = true;
    // Replaces the handle of the delay that led here, so Deactive_Func can stop whichever of the
    // two is current.
    sweepHandle = StartSequence(this, Fevering_Cor());
    if (FeverSystem_Manager* fever = FeverSystem_Manager::Instace.Get()) fever->FeverDone_Func();
}

Sequence FeverDirection_Script::Fevering_Cor() {
    const float ranges[3] = {feverLightGroupRotateRange_Left, feverLightGroupRotateRange_Center,
                             feverLightGroupRotateRange_Right};
    while (isFever) {
        for (size_t i = 0; i < feverLightGroupTrfArr.size() && i < 3; ++i) {
            if (Transform* group = feverLightGroupTrfArr[i].Get()) {
                // The group jumps to its new angle, without a tween: a range of 30 gives an angle
                // between 0 and 30 every half second.
                group->SetLocalEulerAngles({0, 0, Random::Default().Range(0.0f, ranges[i])});
            }
        }
        co_await Wait::Seconds(0.5f);
    }
}

void FeverDirection_Script::Deactive_Func(bool _isImmediate) {
    isFever = false;
    isLightOn = false;
    KillTweens_Func();
    StopSequence(sweepHandle);
    sweepHandle = {};
    if (_isImmediate) {
        // At rest the background has scale 1, not 0; the lights are hidden by alpha 0.
        if (Transform* bg = feverBGTrf.Get()) bg->SetLocalScale({1, 1, 1});
        for (Ref<Image>& light : feverLightImageArr) Brindle_Library::SetFade_Func(light.Get(), 0);
        return;
    }
    bgTweener = Tweens::ScaleTo(feverBGTrf.Get(), 1, 1);
    for (Ref<Image>& light : feverLightImageArr) lightTweenerArr.push_back(Tweens::FadeTo(light.Get(), 0, 1));
}

GAME_SCENE_CHECKED(FeverDirection_Script)
BRINDLE_REGISTER(FeverDirection_Script)
