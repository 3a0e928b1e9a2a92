/*
 * Puts a picture on the coin's image, or does nothing when curveImage is unset.
 */
#include "game/presentation/Curve_Script.h"

#include "game/util/Brindle_Library.h"

BRINDLE_REGISTER(Curve_Script)
GAME_SCENE_CHECKED(Curve_Script)

void Curve_Script::Init_Func(engine::SpritePtr _sprite) {
    if (curveImage) Brindle_Library::SetNativeSize(curveImage.Get(), std::move(_sprite));
}
