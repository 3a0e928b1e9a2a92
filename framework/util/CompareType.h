#pragma once
// Comparison, logic and platform kinds shared by the helpers (values as stored).
namespace Brindle {

enum class CompareType { None = 0, More = 10, Less = 20, Above = 30, Below = 40, Equal = 50, Unequal = 60 };
enum class LogicType { None = 0, AND = 10, OR = 20 };
enum class PlatformType { None = 0, PC = 10, Android = 20, IOS = 30 };

}  // namespace Brindle
