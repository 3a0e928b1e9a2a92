/*
 * Shifts five groups through a scratch array, so none is overwritten before it is read, and logs
 * bad positions.
 */
#include "framework/numbers/IntArrangement.h"

#include <string>

#include "platform/runtime/Log.h"

namespace Brindle::Infinite {

void IntArrangement::ShiftDigit(int shift) {
    if (shift == 0 || shift > 4 || shift < -4) return;
    int out[Length] = {0, 0, 0, 0, 0};
    for (int p = 0; p < Length; ++p) {
        // With shift 1, position 0 takes group 1 and position 4 stays 0.
        const int from = p + shift;
        if (from >= 0 && from < Length) out[p] = groups[from];
    }
    for (int p = 0; p < Length; ++p) groups[p] = out[p];
}

void IntArrangement::LogOutOfRange(int position) {
    engine::Log::Error("Out Of Range // Index : " + std::to_string(position));
}

}  // namespace Brindle::Infinite
