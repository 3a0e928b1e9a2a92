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
    // Removes the picture and deactivates the object (idle).
    void PrintOver_Func();

    bool IsBusy() const;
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

    engine::Ref<engine::Image> printImage;
    float punchTime = 0;
    float printSize = 0;
    float printTime = 0;
    float clearTime = 0;
    engine::Tween punchTween_;
    engine::Tween holdTween_;
    engine::Tween clearColorTween_;
    engine::Tween clearScaleTween_;
};
