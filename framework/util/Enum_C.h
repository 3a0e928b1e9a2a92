/*
 * Caches the values and names of an enumeration in static containers, one set per enumeration
 * type, so that lookups in both directions go through hash maps. The maps fill on first use: a
 * lookup that finds its map empty calls Init_Func, while GetEnumItemAll_Func fills a separate list
 * of its own. ToEnum_NoGC_Func tries the cache first, then parses the text and caches the result.
 * The containers are plain shared data without a lock, so calls belong on one thread.
 */
#pragma once
// Cached enumeration names and values (the enumeration declares its names with
// BRINDLE_ENUM_NAMES or BRINDLE_FLAG_NAMES, see EnumNames.h).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/util/EnumCompare.h"
#include "framework/util/EnumNames.h"
#include "framework/util/WhiteSpace.h"
#include "platform/runtime/FormatError.h"

namespace Brindle {

class Enum_C {
public:
    template <NamedEnum T>
    class EnumContainer {
    public:
        inline static std::vector<T> EnumList;
        inline static std::vector<T> AllEnumItemArr;
        inline static std::unordered_map<T, std::string, EnumCompare<T>, EnumCompare<T>> EnumByStrDic;
        inline static std::unordered_map<T, int, EnumCompare<T>, EnumCompare<T>> EnumByIntDic;
        inline static std::unordered_map<std::string, T> StrByEnumDic;

        // Adds every value's entries that are not there yet; without isForced
        // only when nothing is cached.
        static void Init_Func(bool isForced) {
            // EnumByStrDic alone stands for the whole cache here, so the containers below have to
            // be filled together.
            if (!isForced && !EnumByStrDic.empty()) return;
            auto values = EnumText::Values<T>();
            const auto& names = EnumText::Names<T>();
            for (size_t i = 0; i < values.size(); ++i) {
                // The search keeps EnumList free of repeats, both on a second forced call and when
                // two names share one value.
                if (std::find(EnumList.begin(), EnumList.end(), values[i]) == EnumList.end())
                    EnumList.push_back(values[i]);
                // emplace leaves an existing key alone. If A and B both equal 1, the value 1 keeps
                // the name listed first, while both names lead to 1 in StrByEnumDic.
                EnumByStrDic.emplace(values[i], names[i]);
                EnumByIntDic.emplace(values[i], static_cast<int>(EnumText::ToInteger(values[i])));
                StrByEnumDic.emplace(names[i], values[i]);
            }
        }

        static const std::vector<T>& GetEnumItemAll_Func() {
            if (AllEnumItemArr.empty()) {
                auto values = EnumText::Values<T>();
                AllEnumItemArr.assign(values.begin(), values.end());
            }
            return AllEnumItemArr;
        }

        static std::string ToString_NoGC_Func(T value) {
            if (EnumByStrDic.empty()) Init_Func(true);
            auto it = EnumByStrDic.find(value);
            // A value without a cached name, such as a combination of flags, is left to EnumText
            // and is not added to the cache.
            return it != EnumByStrDic.end() ? it->second : EnumText::ToString(value);
        }

        static bool TryToEnum_Func(std::string_view name, T& value) {
            // Reset first, so that a failed lookup leaves the default value and not what the
            // caller had in it.
            value = T{};
            if (IsBlank(name)) return false;
            if (StrByEnumDic.empty()) Init_Func(true);
            auto it = StrByEnumDic.find(std::string(name));
            if (it == StrByEnumDic.end()) return false;
            value = it->second;
            return true;
        }

        // A blank name gives the default; an unknown one throws
        // engine::FormatError naming the text.
        static T ToEnum_NoGC_Func(std::string_view name) {
            T value{};
            if (TryToEnum_Func(name, value)) return value;
            // TryToEnum_Func returns false for blank and unknown names alike; this second test
            // separates them, so that only unknown ones go on to the parser.
            if (IsBlank(name)) return T{};
            auto parsed = EnumText::Parse<T>(name, true);
            if (!parsed) throw engine::FormatError("'" + std::string(name) + "' is not a value of the enumeration");
            // Later lookups of the same text skip the parser, and from here on TryToEnum_Func and
            // IsEnum_Func accept that text too.
            StrByEnumDic.emplace(std::string(name), *parsed);
            return *parsed;
        }

        static bool IsEnum_Func(std::string_view name) {
            if (IsBlank(name)) return false;
            if (StrByEnumDic.empty()) Init_Func(true);
            return StrByEnumDic.count(std::string(name)) > 0;
        }

    private:
        static bool IsBlank(std::string_view text) { return WhiteSpace::IsBlank(text); }
    };

    template <NamedEnum T>
    static std::string ToString_Func(T value) {
        return EnumContainer<T>::ToString_NoGC_Func(value);
    }
};

}  // namespace Brindle
