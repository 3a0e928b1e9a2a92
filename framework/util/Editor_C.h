#pragma once
// Path helpers of the framework's editor side.
#include <string>
#include <vector>

namespace Brindle {

class Editor_C {
public:
    // The parts joined by "/" (StringBuilder_C::GetPath_Func("/", 0, parts)); empty for no parts.
    static std::string GetPath_Func(const std::vector<std::string>& parts);
};

}  // namespace Brindle
