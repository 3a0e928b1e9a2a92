/*
 * Registers the logging define asset, whose values are declared in its header.
 */
#include "framework/data/Log_C.h"

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

BRINDLE_REGISTER(Log_C)

}  // namespace Brindle::FrameWork
