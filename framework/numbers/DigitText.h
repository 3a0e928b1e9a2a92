#pragma once
// The pieces both large-number types write their texts from: a group as an
// integer or as three digits, and the decimal text of a thousandths group.
#include <string>

namespace Brindle::Vast {

class DigitText {
public:
    // The group's digits (0 ... 999 and more).
    static void AppendInt(std::string& out, long long value);
    // Three digits with leading zeros: 7 -> "007".
    static void AppendGroup(std::string& out, int group);
    // The decimals of a thousandths group p (0 ... 999) for a point:
    // point 1: p / 100 ("0" below 100); point 2: p / 10 as two digits;
    // any other point: three digits. 50 gives "0", "05" and "050".
    static void AppendPoint(std::string& out, int p, int point);
};

}  // namespace Brindle::Vast
