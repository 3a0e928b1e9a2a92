#pragma once
// Sets UI labels from localization keys, in the player's language.
#include <exception>
#include <string>
#include <string_view>

#include "platform/runtime/Format.h"
#include "platform/ui/Text.h"

namespace Brindle::FrameWork {

class LczLibrary {
public:
    // The label shows the key's text (empty when the key has none).
    static void SetLcz_Func(engine::Text* _label, std::string_view _key);
    // The key's text, used as a format ("{0}", "{1:N0}", ...) with one to three
    // parameters. A missing text or a format that does not fit is logged with
    // the key and the label, and the label keeps what it showed.
    template <class P1, class... P>
    requires(sizeof...(P) <= 2) static void SetLcz_Format_Func(engine::Text* _label, std::string_view _key,
                                                               const P1& _p1, const P&... _ps) {
        std::string format;
        if (!FormatText_Func(_label, _key, format)) return;
        try {
            _label->SetText(engine::Format::Composite(format, _p1, _ps...));
        } catch (const std::exception& e) {
            FormatFailed_Func(_label, _key, e.what());
        }
    }

private:
    static bool FormatText_Func(engine::Text* _label, std::string_view _key, std::string& _format);
    static void FormatFailed_Func(engine::Text* _label, std::string_view _key, const char* _why);
};

}  // namespace Brindle::FrameWork
