#include "framework/util/Debug_C.h"

#include "framework/util/Enum_C.h"
#include "platform/runtime/Log.h"

namespace Brindle {

engine::Ref<Debug_C::IDebug_C>& Debug_C::Filter() {
    static engine::Ref<IDebug_C> filter;
    return filter;
}

void Debug_C::Init_Func(IDebug_C* filter) {
    Filter() = engine::Ref<IDebug_C>(filter);
    if (filter && !Filter().WasSet()) {
        engine::Log::Error("Debug_C.Init_Func) the log filter is no engine object (a data asset or a component): "
                           "it is not kept and every tag stays off");
    }
}

bool Debug_C::IsLogType_Func(PrintLogType type) {
    IDebug_C* filter = Filter().Get();
    return filter && filter->IsLogType_Func(type);
}

std::string Debug_C::GetLine_Func(std::string_view text, PrintLogType type) {
    return Enum_C::ToString_Func(type) + " : " + std::string(text);
}

void Debug_C::Log_Func(std::string_view text, PrintLogType type) { engine::Log::Info(GetLine_Func(text, type)); }
void Debug_C::Warning_Func(std::string_view text, PrintLogType type) { engine::Log::Warning(GetLine_Func(text, type)); }
void Debug_C::Error_Func(std::string_view text, PrintLogType type) { engine::Log::Error(GetLine_Func(text, type)); }

}  // namespace Brindle
