#pragma once
// The framework helpers' dictionary part (std::map, std::unordered_map and the
// like). A missing key gives the default value and raises nothing (unlike the
// game-side helper class).
#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/DictionaryReads.h"
#include "framework/util/EnumCompare.h"

namespace Brindle {

class Brindle_Library_Dictionary : public DictionaryReads<Brindle_Library_Dictionary> {
public:
    // GetValue_Func(dic, keys) and ReplaceValue_Func (it returns the old value, or
    // the default) read through this class's GetValue_Func.
    using DictionaryReads::GetValue_Func;

    // A dictionary keyed by an enumeration that hashes and compares its integer.
    template <class K, class V>
    requires std::is_enum_v<K>
    static std::unordered_map<K, V, EnumCompare<K>, EnumCompare<K>> SetInstance_NoGC_EnumKey_Func(
        const EnumCompare<K>& comparer = EnumCompare<K>::Instance()) {
        return std::unordered_map<K, V, EnumCompare<K>, EnumCompare<K>>(0, comparer, comparer);
    }
    template <class M>
    static void Add_Func(M& dic, const typename M::key_type& key, const typename M::mapped_type& value) {
        dic.emplace(key, value);
    }
    template <class M>
    static void Remove_Func(M& dic, const typename M::key_type& key) {
        dic.erase(key);
    }
    template <class M>
    static bool TryRemove_Func(M& dic, const typename M::key_type& key, typename M::mapped_type& value) {
        auto it = dic.find(key);
        if (it == dic.end()) return false;
        value = std::move(it->second);
        dic.erase(it);
        return true;
    }
    // For a dictionary of arrays: every element of every array.
    template <class M, class V>
    static void SetClearToValue_Func(M& dic, const V& value) {
        for (auto& [key, arr] : dic) std::fill(arr.begin(), arr.end(), value);
    }
    template <class M>
    static typename M::mapped_type GetValue_Func(const M& dic, const typename M::key_type& key) {
        auto it = dic.find(key);
        return it == dic.end() ? typename M::mapped_type{} : it->second;
    }
    // When absent, the generated value is added under the key.
    template <class M, class F>
    requires std::is_invocable_r_v<typename M::mapped_type, F>
    static typename M::mapped_type GetValue_Func(M& dic, const typename M::key_type& key, F generateDel) {
        auto it = dic.find(key);
        if (it != dic.end()) return it->second;
        return dic.emplace(key, generateDel()).first->second;
    }
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic) {
        std::vector<typename M::mapped_type> out;
        out.reserve(dic.size());
        for (const auto& [k, v] : dic) out.push_back(v);
        return out;
    }
    template <class M>
    static typename M::mapped_type GetTakeValue_Func(M& dic, const typename M::key_type& key) {
        typename M::mapped_type value{};
        TryRemove_Func(dic, key, value);
        return value;
    }
    // When absent, the generated value is returned without being added.
    template <class M, class F>
    requires std::is_invocable_r_v<typename M::mapped_type, F>
    static typename M::mapped_type GetTakeValue_Func(M& dic, const typename M::key_type& key, F generateDel) {
        typename M::mapped_type value{};
        if (TryRemove_Func(dic, key, value)) return value;
        return generateDel();
    }
    template <class M>
    static std::vector<typename M::key_type> GetKeys_Func(const M& dic) {
        std::vector<typename M::key_type> out;
        out.reserve(dic.size());
        for (const auto& [k, v] : dic) out.push_back(k);
        return out;
    }
};

}  // namespace Brindle
