#pragma once
// The tagged log helper: lines carry a PrintLogType tag; a registered filter
// says which tags are wanted. The write operations do not consult the filter;
// callers ask IsLogType_Func first.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/util/EnumNames.h"
#include "platform/core/Object.h"

namespace Brindle {

class Debug_C {
public:
    enum class PrintLogType : std::int32_t {
        None = 0,
        Design_Upgrade = 2,
        Design_StageClearGold = 4,
        HeroAni = 8,
        MonsterSpawn = 16,
        Rush = 32,
        Matchable = 64,
        TouchPos = 128,
        Tile = 256,
        Combo = 512,
        Event = 1024,
        Dialogue = 2048,
        PropAction = 4096,
        Event_Begin = 8192,
        Event_Condition = 16384,
        Event_Action = 32768,
        Direction = 65536,
        DB_GoogleAccess = 8388608,
        DB_ExcelToString_IgnoreCol = 16777216,
        DB_Generate = 33554432,
        DB_StringToJson = 67108864,
        DB_ExcelToString = 134217728,
        DB_Json = 218103808,
        TileSystem_C = 268435456,
        Save = 536870912,
        Common = 1073741824,
        All = -1,
    };

    class IDebug_C {
    public:
        virtual ~IDebug_C() = default;
        virtual bool IsLogType_Func(PrintLogType type) = 0;
    };

    // Keeps the filter (null: none). A filter that is an engine object (a data
    // asset or a component) is forgotten when that object goes; any other
    // filter must outlive its use.
    static void Init_Func(IDebug_C* filter);
    static bool IsLogType_Func(PrintLogType type);

    static void Log_Func(std::string_view text, PrintLogType type);
    static void Warning_Func(std::string_view text, PrintLogType type);
    static void Error_Func(std::string_view text, PrintLogType type);
    // Objects other than texts are not written.
    template <class T>
    requires(!std::convertible_to<const T&, std::string_view>) static void Log_Func(const T&, PrintLogType) {}

    // "MonsterSpawn : text", a combination "HeroAni, MonsterSpawn : text".
    static std::string GetLine_Func(std::string_view text, PrintLogType type);

private:
    struct FilterSlot {
        engine::Ref<IDebug_C> watched;
        IDebug_C* plain = nullptr;
    };
    static FilterSlot& Filter();
};

constexpr Debug_C::PrintLogType operator|(Debug_C::PrintLogType a, Debug_C::PrintLogType b) {
    return static_cast<Debug_C::PrintLogType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Debug_C::PrintLogType operator&(Debug_C::PrintLogType a, Debug_C::PrintLogType b) {
    return static_cast<Debug_C::PrintLogType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace Brindle

BRINDLE_FLAG_NAMES(Brindle::Debug_C::PrintLogType, None, Design_Upgrade, Design_StageClearGold, HeroAni, MonsterSpawn,
                   Rush, Matchable, TouchPos, Tile, Combo, Event, Dialogue, PropAction, Event_Begin, Event_Condition,
                   Event_Action, Direction, DB_GoogleAccess, DB_ExcelToString_IgnoreCol, DB_Generate, DB_StringToJson,
                   DB_ExcelToString, DB_Json, TileSystem_C, Save, Common, All)
