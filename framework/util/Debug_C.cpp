/*
 * Holds one process-wide log filter and writes tagged lines to the engine log. Init_Func sorts the
 * filter into one of two slots, watched or plain, and IsLogType_Func reads whichever is in use.
 * Writing a line never touches the filter, so the two halves work independently.
 */
#include "framework/util/Debug_C.h"

#include "framework/util/Enum_C.h"
#include "platform/runtime/Log.h"

namespace Brindle {

Debug_C::FilterSlot& Debug_C::Filter() {
    static FilterSlot filter;
    return filter;
}

void Debug_C::Init_Func(IDebug_C* filter) {
    FilterSlot& slot = Filter();
    slot.watched = engine::Ref<IDebug_C>(filter);
    // An engine object is watched and forgotten when it goes; any other filter is the caller's to keep alive.
    slot.plain = slot.watched.WasSet() ? nullptr : filter;
}

bool Debug_C::IsLogType_Func(PrintLogType type) {
    const FilterSlot& slot = Filter();
    // WasSet, not Get, picks the slot: a watched filter that has gone yields null here and the
    // answer is false, as it is with no filter registered.
    IDebug_C* filter = slot.watched.WasSet() ? slot.watched.Get() : slot.plain;
    return filter && filter->IsLogType_Func(type);
}

std::string Debug_C::GetLine_Func(std::string_view text, PrintLogType type) {
    return Enum_C::ToString_Func(type) + " : " + std::string(text);
}

void Debug_C::Log_Func(std::string_view text, PrintLogType type) { engine::Log::Info(GetLine_Func(text, type)); }
void Debug_C::Warning_Func(std::string_view text, PrintLogType type) { engine::Log::Warning(GetLine_Func(text, type)); }
void Debug_C::Error_Func(std::string_view text, PrintLogType type) { engine::Log::Error(GetLine_Func(text, type)); }

}  // namespace Brindle
