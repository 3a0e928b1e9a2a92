#pragma once
// The base of both heroes: drag in the move area, damage to the party's shared
// hit points, the fever look, victory and defeat.
#include <vector>

#include "game/shared/Character_Script.h"
#include "game/party/HeroController_Script.h"
#include "platform/tween/Tween.h"

class Hero_Script : public Character_Script {
    BRINDLE_COMPONENT(Hero_Script, Character_Script)
public:
    engine::Ref<HeroController_Script> heroControllerClass;
    // How far a touched enemy is pushed back; the Warrior's slash carries it too.
    float pushPower = kUnsetFloat;
    engine::SpritePtr normalSprite;
    std::vector<engine::Color> iconColorArr;
    engine::Ref<engine::Image> feverImage;
    std::vector<engine::SpritePtr> feverSpriteArr;
    float feverSpriteChangeInterval = kUnsetFloat;

    template <class V>
    void Reflect(V& v) {
        v.Field("heroControllerClass", heroControllerClass);
        v.Field("pushPower", pushPower);
        v.Field("normalSprite", normalSprite);
        v.Field("iconColorArr", iconColorArr);
        v.Field("feverImage", feverImage);
        v.Field("feverSpriteArr", feverSpriteArr);
        v.Field("feverSpriteChangeInterval", feverSpriteChangeInterval);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void Init_Func() override;
    using Character_Script::Damaged_Func;
    void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) override;

    virtual void Drag_Func(engine::Vector2 _dragPos, engine::Vector2 _gapPos);
    virtual void DragBegin_Func() {}
    virtual void DragEnd_Func() {}
    virtual void Victory_Func();
    virtual void Defeat_Func();

    void SetFeverState_Func(bool _isOn);
    bool IsFeverState() const { return isFeverState; }

protected:
    void SetNormalState_Func() override;
    void CollideChar_Func(Character_Script* _charClass) override;
    // Stops the hero: sequences, tweens of the fever look and the collider.
    void StopHero_Func();

private:
    void FeverColor_Func();
    engine::Sequence FeverSprite_Cor();

    bool isFeverState = false;
    int iconColorID = 0;
    engine::Tween feverTweener;
    engine::Tween damagedTweener;
};
