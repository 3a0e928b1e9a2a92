/*
 * Fills in the default sprite material name on first request and registers the general define
 * asset.
 */
#include "framework/data/Define_C.h"

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

const std::string& Define_C::GetSpriteDefaultMat() {
    if (spriteDefaultMat.empty()) spriteDefaultMat = std::string(DefaultSpriteShader);
    return spriteDefaultMat;
}

BRINDLE_REGISTER(Define_C)

}  // namespace Brindle::FrameWork
