#pragma once
// An array indexed by an enumeration: the element of a key is the one at the
// key's integer value. A key past the end (or below 0) is std::out_of_range
// naming the key and the length, never a read outside the array.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Brindle::Extras {

template <class TEnum, class TValue>
requires std::is_enum_v<TEnum>
class WrapperObject {
public:
    std::vector<TValue> data;

    explicit WrapperObject(int _count) : data(static_cast<size_t>(_count < 0 ? 0 : _count)) {}

    TValue& operator[](TEnum _key) { return data[Index(_key)]; }
    const TValue& operator[](TEnum _key) const { return data[Index(_key)]; }

private:
    size_t Index(TEnum key) const {
        const auto i = static_cast<long long>(key);
        if (i < 0 || i >= static_cast<long long>(data.size())) {
            throw std::out_of_range("WrapperObject: key " + std::to_string(i) + " is outside its " +
                                    std::to_string(data.size()) + " elements");
        }
        return static_cast<size_t>(i);
    }
};

}  // namespace Brindle::Extras
