/*
 * Runs one text print as a chain of tweens: a print sets text, place and zero scale, then starts
 * the pop-in and the hold together; the hold's end starts the clear, and the clear's end
 * deactivates the object. That active state is what tells the pool whether the object is free.
 * Print_Func resets the lift, so Stack_Func has to come after it.
 */
#include "game/presentation/DamagePrint_Script.h"

#include "game/presentation/CanvasPoint.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/tween/Tweens.h"

BRINDLE_REGISTER(DamagePrint_Script)
GAME_SCENE_CHECKED(DamagePrint_Script)

void DamagePrint_Script::Init_Func() {
    if (damageText && damageText->rectTransform()) textHome_ = damageText->rectTransform()->AnchoredPosition();
    gameObject()->SetActive(false);
}

float DamagePrint_Script::LineHeight() const {
    return damageText ? (static_cast<float>(damageText->fontSize) + 2 * damageText->outlineWidth) * printSize : 0;
}

void DamagePrint_Script::Stack_Func(float lift) {
    stacked_ = true;
    SetLift(lift);
}

// Offsets from textHome_, not from the current place, so repeated lifts do not add up. The
// object's scale multiplies the offset: a lift of 30 at size 1.5 is set as 20 and shows as 30.
void DamagePrint_Script::SetLift(float lift) {
    lift_ = lift;
    if (damageText && damageText->rectTransform()) {
        // Inside the object, which pops in to printSize.
        damageText->rectTransform()->SetAnchoredPosition(textHome_ +
                                                         engine::Vector2(0, printSize > 0 ? lift / printSize : 0));
    }
}

bool DamagePrint_Script::IsBusy() const { return gameObject()->ActiveSelf(); }

void DamagePrint_Script::KillTweens() {
    punchTween_.Kill();
    holdTween_.Kill();
    clearColorTween_.Kill();
    clearScaleTween_.Kill();
}

void DamagePrint_Script::Print_Func(engine::Vector2 _pos, const std::string& _value, engine::Color _color,
                                    engine::SpritePtr _sprite, const std::vector<float>& _varArr) {
    // A clear started on this object while it was idle must not end the new print.
    KillTweens();
    if (_sprite && printImage) {
        Brindle_Library::SetNativeSize(printImage.Get(), _sprite);
        Brindle_Library::SetFade_Func(printImage.Get(), 1);
    }
    const DamagePrintSystem_Manager* printer = DamagePrintSystem_Manager::Instance.Get();
    float defaults[4] = {printer ? printer->punchTime : 0, printer ? printer->printSize : 1,
                         printer ? printer->printTime : 0, printer ? printer->clearTime : 0};
    float values[4] = {defaults[0], defaults[1], defaults[2], defaults[3]};
    if (_varArr.size() == 4) {
        for (size_t i = 0; i < 4; ++i) values[i] = _varArr[i] > 0 ? _varArr[i] : defaults[i];
    }
    punchTime = values[0];
    printSize = values[1];
    printTime = values[2];
    clearTime = values[3];

    gameObject()->SetActive(true);
    if (damageText) {
        damageText->SetText(_value);
        damageText->SetColor(_color);
    }
    origin_ = CanvasPoint::FromWorld(_pos);
    stacked_ = false;
    SetLift(0);
    transform()->SetPosition(engine::Vector3(origin_));
    transform()->SetLocalScale({0, 0, 0});

    punchTween_ = engine::Tweens::ScaleTo(transform(), printSize, punchTime);
    if (damageText) {
        // Tweening to the colour the text already has changes nothing visible; it serves as the
        // timer of the hold. It starts along with the pop-in, so printTime includes punchTime.
        holdTween_ =
            engine::Tweens::ColorTo(damageText.Get(), _color, printTime).OnComplete([this] { DoClear_Func(); });
    } else {
        // Without a text to tween, a float tween that writes nothing keeps the time.
        holdTween_ = engine::Tweens::FloatTo([] { return 0.0f; }, [](float) {}, 1, printTime)
                         .SetTarget(gameObject())
                         .OnComplete([this] { DoClear_Func(); });
    }
}

void DamagePrint_Script::DoClear_Func() { StartClear(false); }

void DamagePrint_Script::DoClearRealTime_Func() { StartClear(true); }

// The hold has to go first, or its end would start a second clear. The scale tween carries the
// completion because it runs with or without a text.
void DamagePrint_Script::StartClear(bool realTime) {
    KillTweens();
    if (damageText) {
        clearColorTween_ =
            engine::Tweens::ColorTo(damageText.Get(), engine::Color::Clear(), clearTime).SetUpdate(realTime);
    }
    clearScaleTween_ = engine::Tweens::ScaleTo(transform(), 0.0f, clearTime).SetUpdate(realTime).OnComplete([this] {
        PrintOver_Func();
    });
}

void DamagePrint_Script::PrintOver_Func() {
    if (printImage && printImage->GetSprite()) {
        printImage->SetSprite(nullptr);
        Brindle_Library::SetFade_Func(printImage.Get(), 0);
    }
    gameObject()->SetActive(false);
}
