#include "framework/numbers/IntArrangement.h"

#include <string>

#include "platform/runtime/Log.h"

namespace Brindle::Infinite {

void IntArrangement::ShiftDigit(int shift) {
    if (shift == 0 || shift > 4 || shift < -4) return;
    int v[Length] = {_val1, _val2, _val3, _val4Ex, _val5Ex};
    int out[Length] = {0, 0, 0, 0, 0};
    for (int p = 0; p < Length; ++p) {
        const int from = p + shift;
        if (from >= 0 && from < Length) out[p] = v[from];
    }
    _val1 = out[0];
    _val2 = out[1];
    _val3 = out[2];
    _val4Ex = out[3];
    _val5Ex = out[4];
}

void IntArrangement::LogOutOfRange(int position) {
    engine::Log::Error("Out Of Range // Index : " + std::to_string(position));
}

}  // namespace Brindle::Infinite
