#pragma once
// Raised for a malformed format string or a text that does not parse; the
// message names the format or the text and what is wrong with it.
#include <stdexcept>

namespace engine {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace engine
