/*
 * Adds the slash and its pictures to the common hero behaviour. Each attack starts Slash_Cor,
 * which fires one shot and then steps through the pictures; normalSprite on the body marks that no
 * slash is showing, and Damaged_Func relies on that.
 */
#include "game/party/Warrior_Script.h"

#include "game/services/SoundSystem_Manager.h"
#include "game/util/Brindle_Library.h"

using namespace engine;

void Warrior_Script::Damaged_Func(float _damageValue, float _pushPower, HitSource _source) {
    Hero_Script::Damaged_Func(_damageValue, _pushPower, _source);
    // A slash in progress is not interrupted.
    if (Image* img = bodyImage.Get(); img && img->GetSprite() == normalSprite) StartSequence(this, DamagedFrame_Cor());
}

void Warrior_Script::Attack_Func() { StartSequence(this, Slash_Cor()); }

Sequence Warrior_Script::Slash_Cor() {
    ShotDef slash = MyShot_Func();
    slash.push = pushPower;
    slash.passesThrough = true;
    // The Warrior is the parent, so the slash moves along. Its lifetime is separate from the
    // pictures: 4 of them at 0.05 seconds take 0.2, whatever slashTime says.
    slash.parent = transform();
    slash.lifetime = slashTime;
    FireShell_Func(slash, slashRange);
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Warrior_Func();
    for (size_t i = 0; i < slashSpriteArr.size(); ++i) {
        if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, slashSpriteArr[i]);
        co_await Wait::Seconds(slashFrameTime);
    }
    if (Image* img = bodyImage.Get()) Brindle_Library::SetNativeSize(img, normalSprite);
}

GAME_SCENE_CHECKED(Warrior_Script)
BRINDLE_REGISTER(Warrior_Script)
