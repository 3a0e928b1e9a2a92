/*
 * Builds editor paths by delegating to StringBuilder_C, so no joining logic lives here.
 */
#include "framework/util/Editor_C.h"

#include "framework/util/StringBuilder_C.h"

namespace Brindle {

std::string Editor_C::GetPath_Func(const std::vector<std::string>& parts) {
    return StringBuilder_C::GetPath_Func("/", 0, parts);
}

}  // namespace Brindle
