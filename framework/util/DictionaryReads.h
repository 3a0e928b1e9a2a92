#pragma once
// The dictionary reads that are built on a single-key read: the values of a
// list of keys, and replacing a value. `Reads` (the class deriving from this
// one) supplies GetValue_Func(dic, key), which decides what a missing key
// gives: the default value (Brindle_Library) or an error (the game's strict
// lookups).
#include <vector>

namespace Brindle {

template <class Reads>
class DictionaryReads {
public:
    // The value of each key, in the keys' order.
    template <class M>
    static std::vector<typename M::mapped_type> GetValue_Func(const M& dic,
                                                              const std::vector<typename M::key_type>& keys) {
        std::vector<typename M::mapped_type> out;
        out.reserve(keys.size());
        for (const auto& k : keys) out.push_back(Reads::GetValue_Func(dic, k));
        return out;
    }
    // Returns the old value, as the single-key read gives it.
    template <class M>
    static typename M::mapped_type ReplaceValue_Func(M& dic, const typename M::key_type& key,
                                                     const typename M::mapped_type& value) {
        typename M::mapped_type old = Reads::GetValue_Func(dic, key);
        dic.erase(key);
        dic.emplace(key, value);
        return old;
    }
};

}  // namespace Brindle
