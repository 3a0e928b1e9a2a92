#pragma once
// Reading JSON text that is sound but for some of its values (a saved record
// edited by hand or written by a broken tool): those values read as null, so
// whoever reads the result sees them as missing and keeps their defaults.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonSalvage {
public:
    // Like JsonText::Parse, but a number out of range (1e400), a bare word that
    // is no JSON value (NaN, Infinity) or an array or object nested past
    // JsonText::kMaxDepth reads as null, and `dropped` gets one line per such
    // value ("a.b[2]: ..."). Any other fault throws JsonTextError as Parse does,
    // for the text's first fault.
    static nlohmann::json Parse(std::string_view text, std::vector<std::string>& dropped);
};

}  // namespace engine
