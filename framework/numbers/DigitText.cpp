/*
 * Appends digits straight to the caller's string, without temporary strings.
 */
#include "framework/numbers/DigitText.h"

namespace Brindle::Vast {

void DigitText::AppendInt(std::string& out, long long value) {
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    // Digits come out lowest first, so they are buffered and then written backwards. The do loop
    // runs once even for 0, which gives "0".
    char buf[24];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0) out.push_back(buf[--n]);
}

void DigitText::AppendGroup(std::string& out, int group) {
    // A value that does not fit three digits is written in full.
    if (group < 0 || group > 999) {
        AppendInt(out, group);
        return;
    }
    out.push_back(static_cast<char>('0' + group / 100));
    out.push_back(static_cast<char>('0' + group / 10 % 10));
    out.push_back(static_cast<char>('0' + group % 10));
}

void DigitText::AppendPoint(std::string& out, int p, int point) {
    if (point == 1) {
        AppendInt(out, p / 100);
        return;
    }
    if (point == 2) {
        // 50 gives 5, which needs the leading zero to read "05".
        const int t = p / 10;
        if (t < 10) out.push_back('0');
        AppendInt(out, t);
        return;
    }
    if (p < 100) out.push_back('0');
    if (p < 10) out.push_back('0');
    AppendInt(out, p);
}

}  // namespace Brindle::Vast
