/*
 * Hands out unique action ids from 1; 0 marks actions without one.
 */
#include "framework/time/Action.h"

namespace Brindle::detail {

std::uint64_t NextActionId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace Brindle::detail
