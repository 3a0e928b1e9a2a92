/*
 * Registers the sound define asset, whose records are declared in its header.
 */
#include "framework/data/Sound_C.h"

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

BRINDLE_REGISTER(Sound_C)

}  // namespace Brindle::FrameWork
