#include "framework/util/Brindle_Library_List.h"

#include "platform/runtime/Log.h"

namespace Brindle {

void Brindle_Library_List::LogPickError(int pickNum, int length) {
    engine::Log::Error("_pickNum : " + std::to_string(pickNum));
    engine::Log::Error("_arr.Length : " + std::to_string(length));
}

}  // namespace Brindle
