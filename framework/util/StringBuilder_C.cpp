/*
 * Joins texts and numbers in one static buffer and returns the result as a separate string. Each
 * joining method appends its pieces and ends with Take, which leaves the buffer empty for the next
 * call; text left behind would show up at the start of the next result. The buffer has no lock, so
 * calls must not overlap between threads.
 */
#include "framework/util/StringBuilder_C.h"

#include <algorithm>

#include "platform/runtime/Format.h"

namespace Brindle {

std::string& StringBuilder_C::AccessCarefully() {
    // Created on first use with its capacity reserved, so that joins up to that size need no
    // growth of the buffer.
    static std::string buffer = [] {
        std::string b;
        b.reserve(kCapacity);
        return b;
    }();
    return buffer;
}

std::string StringBuilder_C::Take() {
    std::string& b = AccessCarefully();
    // A copy and not a move: moving would give the buffer's storage away along with the text.
    std::string text = b;
    b.clear();
    return text;
}

std::string StringBuilder_C::Append_Func(const std::vector<std::string>& texts) {
    std::string& b = AccessCarefully();
    for (const auto& t : texts) b += t;
    return Take();
}

std::string StringBuilder_C::Append_Func(std::string_view text, int number) {
    AccessCarefully().append(text).append(engine::Format::N(number, 0));
    return Take();
}

std::string StringBuilder_C::Append_Func(int number1, int number2) {
    AccessCarefully().append(engine::Format::N(number1, 0)).append(engine::Format::N(number2, 0));
    return Take();
}

std::string StringBuilder_C::Append_Func(int number1, std::string_view text, int number2) {
    AccessCarefully().append(engine::Format::N(number1, 0)).append(text).append(engine::Format::N(number2, 0));
    return Take();
}

std::string StringBuilder_C::Append_Func(std::string_view t1, std::string_view t2, std::string_view t3, int number,
                                         std::string_view t5, std::string_view t6) {
    AccessCarefully().append(t1).append(t2).append(t3).append(engine::Format::N(number, 0)).append(t5).append(t6);
    return Take();
}

std::string StringBuilder_C::Append_Func(std::string_view t1, std::string_view t2, std::string_view t3,
                                         std::string_view t4, int number, std::string_view t6, bool isComma) {
    // With isComma the number is written as in the other overloads, otherwise in the general form.
    std::string numberText = isComma ? engine::Format::N(number, 0) : engine::Format::General(number);
    AccessCarefully().append(t1).append(t2).append(t3).append(t4).append(numberText).append(t6);
    return Take();
}

std::string StringBuilder_C::GetTensionTime_Func(float remainTime) {
    // The cast drops the fraction, so 1.9 shows as 1.
    if (remainTime >= 1) return engine::Format::General(static_cast<int>(remainTime));
    return engine::Format::Composite("{0:N1}", remainTime);
}

std::string StringBuilder_C::GetPath_Func(std::string_view separator, int minPath,
                                          const std::vector<std::string>& parts) {
    // Returns before the buffer is touched, and guards the access to part 0 below.
    if (parts.empty()) return {};
    std::string& b = AccessCarefully();
    b += parts[0];
    int count = std::max(static_cast<int>(parts.size()), minPath);
    // Positions past the last part add a separator alone: "a" and "b" with "/" and a minPath of 4
    // give "a/b//".
    for (int i = 1; i < count; ++i) {
        b += separator;
        if (i < static_cast<int>(parts.size())) b += parts[i];
    }
    return Take();
}

}  // namespace Brindle
