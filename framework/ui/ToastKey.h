#pragma once
// The toast keys the framework itself shows.
#include <string_view>

namespace Brindle::UI {

struct ToastKey {
    static constexpr std::string_view BtnContinuousAlarm = "BtnContinuousAlarm";
    static constexpr std::string_view AdsFail = "AdsFail";
};

}  // namespace Brindle::UI
