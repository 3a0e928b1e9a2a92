#pragma once
// A two-key map: reading the inner map of a first key never fails (an absent
// key gets an empty inner map), and ContainsKey asks without creating one.
#include <map>

namespace Brindle::Extras {

template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    std::map<T2, T3>& operator[](const T1& _key1) { return std::map<T1, std::map<T2, T3>>::operator[](_key1); }
    bool ContainsKey(const T1& _key1, const T2& _key2) const {
        auto it = this->find(_key1);
        return it != this->end() && it->second.count(_key2) > 0;
    }
};

}  // namespace Brindle::Extras
