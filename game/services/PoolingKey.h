#pragma once
// The game's pool keys.
#include <string_view>

struct PoolingKey {
    static constexpr std::string_view ToastElem = "ToastElem";
};
