/*
 * Looks up a key's text through the localization manager's Instance and puts it in a label,
 * logging the key and the label's path when that cannot be done. The template in the header calls
 * FormatText_Func for the format, and FormatFailed_Func when formatting throws.
 */
#include "framework/localization/LczLibrary.h"

#include "framework/localization/LocalizeSystem_Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

namespace {
// Accepts a null label, since a missing label is one of the problems it describes.
std::string Where(engine::Text* _label, std::string_view _key) {
    return "the key '" + std::string(_key) + "' for " +
           (_label ? "'" + _label->gameObject()->PathName() + "'" : "no label");
}
}  // namespace

void LczLibrary::SetLcz_Func(engine::Text* _label, std::string_view _key) {
    LocalizeSystem_Manager* lcz = LocalizeSystem_Manager::Instance.Get();
    if (!_label || !lcz) {
        engine::Log::Error("LczLibrary.SetLcz_Func: " + std::string(_label ? "no localization manager" : "no label") +
                           " (" + Where(_label, _key) + ")");
        return;
    }
    // A key without text clears the label here, whereas the format variant leaves the label as it
    // was.
    _label->SetText(lcz->GetLcz_Func(_key).value_or(std::string()));
}

// Returns true only with a non-empty format; on false the problem is already logged and _format is
// untouched, so the caller just returns.
bool LczLibrary::FormatText_Func(engine::Text* _label, std::string_view _key, std::string& _format) {
    LocalizeSystem_Manager* lcz = LocalizeSystem_Manager::Instance.Get();
    const char* problem = !_label ? "no label" : !lcz ? "no localization manager" : nullptr;
    if (!problem) {
        std::optional<std::string> text = lcz->GetLcz_Func(_key);
        if (text && !text->empty()) {
            _format = std::move(*text);
            return true;
        }
        problem = "no text to format";
    }
    engine::Log::Error(std::string("LczLibrary.SetLcz_Format_Func: ") + problem + " (" + Where(_label, _key) + ")");
    return false;
}

// Called from the template's catch block with the exception's message as _why.
void LczLibrary::FormatFailed_Func(engine::Text* _label, std::string_view _key, const char* _why) {
    engine::Log::Error("LczLibrary.SetLcz_Format_Func: the text of " + Where(_label, _key) +
                       " is not a format for its parameters: " + _why);
}

}  // namespace Brindle::FrameWork
