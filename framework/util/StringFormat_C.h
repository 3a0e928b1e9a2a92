#pragma once
// Fills a composite format ("{0} of {1}") with the texts a formatter supplies.
#include <string>
#include <string_view>

namespace Brindle {

class StringFormat_C {
public:
    class IFormatter {
    public:
        virtual ~IFormatter() = default;
        virtual int FormattingNum() const = 0;
        virtual std::string GetFormattingStr_Func(int id) = 0;
    };

    // 0 arguments: the base text; 1 to 5: formatted; otherwise an error line and the base text.
    static std::string GetFormatting_Func(std::string_view baseText, IFormatter& formatter);
};

}  // namespace Brindle
