#pragma once
// A UTF-8 text drawn in its rect with a font (NanumGothic by default, Hangul and
// Latin), a size in canvas pixels, a colour and an alignment.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/EnumFieldNames.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Lines longer than the rect: broken at word ends to fit (Wrap), or left as they are (Overflow).
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

// A scene names an alignment ("MiddleCenter") or gives its number.
template <>
struct EnumFieldNames<TextAnchor> {
    static constexpr bool defined = true;
    static constexpr std::array<std::string_view, 9> kNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                               "LowerLeft",  "LowerCenter",  "LowerRight"};
    static std::optional<TextAnchor> Parse(std::string_view name) {
        for (size_t i = 0; i < kNames.size(); ++i) {
            if (kNames[i] == name) return static_cast<TextAnchor>(i);
        }
        return std::nullopt;
    }
    static std::string Names() {
        std::string out;
        for (std::string_view n : kNames) out += (out.empty() ? "" : ", ") + std::string(n);
        return out;
    }
};

class Text : public Graphic {
    BRINDLE_COMPONENT(Text, Graphic)
public:
    Text() { raycastTarget = false; }

    std::string text;
    // A font family ("NanumGothic", "NanumGothicBold") or a resources path ("fonts/X").
    std::string font = "NanumGothic";
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // An outline around the glyphs, in canvas pixels (0: none); its colour's
    // alpha is taken times the text's, so it fades with the text.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }

    template <class V>
    void Reflect(V& v) {
        v.Field("text", text);
        v.Field("font", font);
        v.Field("fontSize", fontSize);
        v.Field("alignment", alignment);
        v.Field("horizontalOverflow", horizontalOverflow);
        v.Field("outlineWidth", outlineWidth);
        v.Field("outlineColor", outlineColor);
        v.Method("SetText", &Text::SetText);
    }
};

}  // namespace engine
