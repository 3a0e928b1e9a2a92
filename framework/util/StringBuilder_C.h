#pragma once
// String joining through one shared buffer: every Append_Func appends its
// pieces, takes the text, empties the buffer and returns the text.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle {

class StringBuilder_C {
public:
    static constexpr std::string_view Percent = "%";
    static constexpr size_t kCapacity = 1024;

    // 2 to 10 texts joined in order.
    template <class... Texts>
    requires(sizeof...(Texts) >= 2 && sizeof...(Texts) <= 10 &&
             (std::convertible_to<const Texts&, std::string_view> && ...)) static std::string
        Append_Func(const Texts&... texts) {
        std::string& b = AccessCarefully();
        (b.append(std::string_view(texts)), ...);
        return Take();
    }
    static std::string Append_Func(const std::vector<std::string>& texts);
    static std::string Append_Func(std::string_view text, int number);
    static std::string Append_Func(int number1, int number2);
    static std::string Append_Func(int number1, std::string_view text, int number2);
    static std::string Append_Func(std::string_view t1, std::string_view t2, std::string_view t3, int number,
                                   std::string_view t5, std::string_view t6);
    static std::string Append_Func(std::string_view t1, std::string_view t2, std::string_view t3, std::string_view t4,
                                   int number, std::string_view t6, bool isComma);

    // At least 1: the whole seconds as plain text; below 1: one decimal.
    static std::string GetTensionTime_Func(float remainTime);

    // Part 0, then for each later position up to max(part count, minPath) - 1
    // the separator and the part (the separator alone past the last part).
    // Empty for no parts.
    static std::string GetPath_Func(std::string_view separator, int minPath, const std::vector<std::string>& parts);
    static std::string GetPath_Func(std::string_view separator, const std::vector<std::string>& parts) {
        return GetPath_Func(separator, 0, parts);
    }

    // The shared buffer itself; the caller empties it after taking its text.
    static std::string& AccessCarefully();

private:
    static std::string Take();
};

}  // namespace Brindle
