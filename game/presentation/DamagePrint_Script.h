#pragma once
// One floating text of the printer: pops in to its size, holds, then fades to
// transparent black while shrinking away, and goes idle (inactive) again. A
// picture may show behind the text. Busy while its object is active.
#include <string>
#include <vector>

#include "game/util/SceneCheck.h"
#include "platform/assets/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DamagePrint_Script : public engine::Component {
    BRINDLE_COMPONENT(DamagePrint_Script, engine::Component)
public:
    engine::Ref<engine::Text> damageText;

    // Deactivates the object: it starts idle.
    void Init_Func();
    // _pos is a world position. _varArr of exactly 4 entries gives pop-in time,
    // size, stay time and clear time (an entry <= 0 takes the printer's default);
    // any other length takes the four defaults.
    void Print_Func(engine::Vector2 _pos, const std::string& _value, engine::Color _color, engine::SpritePtr _sprite,
                    const std::vector<float>& _varArr);
    // Fades and shrinks over the clear time, then PrintOver_Func. Ends the hold
    // of the current print, so a hold started before cannot clear a later print.
    void DoClear_Func();
    // The same clear on real time: it runs on while the game is paused, as the
    // title's texts clear when play starts and the tutorial stops the game.
    void DoClearRealTime_Func();
    // Removes the picture and deactivates the object (idle).
    void PrintOver_Func();

    // Lifts the text above the print's spot (canvas units, once popped in) and
    // makes it part of the numbers' stacks, so numbers started on one
    // spot stack upward instead of running together. A print starts out of any
    // stack, not lifted.
    void Stack_Func(float lift);
    // The height of the current print's text line, outline included, on the canvas.
    float LineHeight() const;

    bool IsBusy() const;
    // Where the current print started, on the canvas.
    engine::Vector2 Origin() const { return origin_; }
    bool IsStacked() const { return stacked_; }
    // Where the text's middle is, on the canvas, once popped in.
    float TextY() const { return origin_.y + lift_; }
    engine::Image* PrintImage() const { return printImage.Get(); }
    float PunchTime() const { return punchTime; }
    float PrintSize() const { return printSize; }
    float PrintTime() const { return printTime; }
    float ClearTime() const { return clearTime; }

    template <class V>
    void Reflect(V& v) {
        v.Field("damageText", damageText);
        v.Field("printImage", printImage);
        v.Method("DoClear_Func", &DamagePrint_Script::DoClear_Func);
        v.Method("PrintOver_Func", &DamagePrint_Script::PrintOver_Func);
    }

private:
    void KillTweens();
    void StartClear(bool realTime);
    void SetLift(float lift);

    engine::Ref<engine::Image> printImage;
    float punchTime = 0;
    float printSize = 0;
    float printTime = 0;
    float clearTime = 0;
    engine::Vector2 origin_{};
    bool stacked_ = false;
    float lift_ = 0;
    // The text's place in the object as the template sets it.
    engine::Vector2 textHome_{};
    engine::Tween punchTween_;
    engine::Tween holdTween_;
    engine::Tween clearColorTween_;
    engine::Tween clearScaleTween_;
};
