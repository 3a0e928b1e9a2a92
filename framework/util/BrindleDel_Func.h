#pragma once
// The framework's one-argument callback with no result.
#include <functional>

namespace Brindle {

template <class T>
using BrindleDel_Func = std::function<void(T)>;

}  // namespace Brindle
