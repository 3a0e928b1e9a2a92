#pragma once
// Dictionary lookups (std::map, std::unordered_map and the like) that fail
// loudly on a missing key: KeyMissingError with "Key 없음 : " and the key's
// text (an enumeration key prints its name); likewise the last item of an
// empty list.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/util/Brindle_Library_Dictionary.h"
#include "framework/util/DictionaryReads.h"
#include "framework/util/EnumNames.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

// A lookup of a key the dictionary does not hold.
class KeyMissingError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class StrictDictionary : public Brindle::DictionaryReads<StrictDictionary> {
public:
    // GetValue_Func(dic, keys) and ReplaceValue_Func (it returns the old value)
    // read through this class's GetValue_Func: a missing key raises.
    using DictionaryReads::GetValue_Func;

    template <class M>
    static const typename M::mapped_type& GetValue_Func(const M& dic, const typename M::key_type& key) {
        auto it = dic.find(key);
        if (it == dic.end()) throw KeyMissingError("Key 없음 : " + KeyText(key));
        return it->second;
    }
    // Every value in the dictionary's key order.
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic) {
        return GetValue_Func(dic, GetKeys_Func(dic));
    }
    // returnNum values drawn uniformly from all values, with repetition.
    template <class M>
    static std::vector<typename M::mapped_type> GetValueRandom(const M& dic, int returnNum) {
        std::vector<typename M::mapped_type> all = GetValue_Func(dic);
        std::vector<typename M::mapped_type> out;
        if (all.empty()) return out;
        for (int i = 0; i < returnNum; ++i) {
            out.push_back(all[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(all.size())))]);
        }
        return out;
    }
    template <class M>
    static std::vector<typename M::key_type> GetKeys_Func(const M& dic) {
        return Brindle::Brindle_Library_Dictionary::GetKeys_Func(dic);
    }
    template <class M>
    static void SetValueAll_Func(M& dic, const typename M::mapped_type& value) {
        for (auto& [k, v] : dic) v = value;
    }
    // For a dictionary of arrays: every element of every array.
    template <class M, class V>
    requires(!std::is_convertible_v<const V&, typename M::mapped_type>) static void SetValueAll_Func(M& dic,
                                                                                                     const V& value) {
        for (auto& [k, arr] : dic) {
            for (auto& e : arr) e = value;
        }
    }
    // Throws std::out_of_range for an empty list.
    template <class T>
    static const T& GetLastItem_Func(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("GetLastItem_Func: the list is empty");
        return list.back();
    }

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::string(std::string_view(key));
        } else if constexpr (std::is_enum_v<K>) {
            return Brindle::EnumText::ToString(key);
        } else if constexpr (std::is_arithmetic_v<K>) {
            return engine::Format::General(key);
        } else {
            return "?";
        }
    }
};
