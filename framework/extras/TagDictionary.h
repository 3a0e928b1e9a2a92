#pragma once
// A map from tags to the values that carry them: a value is listed under each
// of its tags. The keys are fixed when the dictionary is made (or regenerated);
// a value tagged with a key that was not generated is refused with
// std::out_of_range naming the key.
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindle::Extras {

// A value that carries tags.
template <class Key>
class ITagDic {
public:
    virtual ~ITagDic() = default;
    virtual std::vector<Key> GetTagKey_Func() const = 0;
};

template <class Key, class Value, class Compare = std::less<Key>>
class TagDictionary {
public:
    std::map<Key, std::vector<Value>, Compare> dic;

    explicit TagDictionary(const std::vector<Key>& _keys, Compare _compare = Compare()) : dic(_compare) {
        GenerateKey_Func(_keys);
    }

    // A new, empty map with an empty list per key; a key given twice is an error.
    void GenerateKey_Func(const std::vector<Key>& _keys) {
        std::map<Key, std::vector<Value>, Compare> fresh(dic.key_comp());
        for (const Key& k : _keys) {
            if (!fresh.emplace(k, std::vector<Value>{}).second)
                throw std::invalid_argument("TagDictionary: the key " + Text(k) + " is given twice");
        }
        dic = std::move(fresh);
    }

    // Appended to the list of each of its tags (again when it is already there).
    void Add_Func(const Value& _value) {
        for (const Key& k : TagsOf(_value)) dic.at(k).push_back(_value);
    }
    // Takes the first occurrence out of the list of each of its tags.
    void Remove_Func(const Value& _value) {
        for (const Key& k : TagsOf(_value)) {
            auto& list = dic.at(k);
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (*it == _value) {
                    list.erase(it);
                    break;
                }
            }
        }
    }
    bool TryGetListValue_Func(const Key& _key, std::vector<Value>*& _list) {
        auto it = dic.find(_key);
        _list = it == dic.end() ? nullptr : &it->second;
        return _list != nullptr;
    }
    bool IsEmpty_Func() const {
        for (const auto& [k, list] : dic) {
            if (!list.empty()) return false;
        }
        return true;
    }

private:
    static const ITagDic<Key>& Tagged(const Value& v) {
        if constexpr (requires { v->GetTagKey_Func(); }) {
            return *v;
        } else {
            return v;
        }
    }
    // The value's tags, each checked against the generated keys first: nothing
    // changes for a value with an unknown tag.
    std::vector<Key> TagsOf(const Value& v) const {
        std::vector<Key> tags = Tagged(v).GetTagKey_Func();
        for (const Key& k : tags) {
            if (!dic.count(k))
                throw std::out_of_range("TagDictionary: the tag " + Text(k) + " is not one of the dictionary's keys");
        }
        return tags;
    }
    static std::string Text(const Key& k) {
        if constexpr (requires(std::ostream & o) { o << k; }) {
            std::ostringstream s;
            s << '\'' << k << '\'';
            return s.str();
        } else if constexpr (std::is_enum_v<Key>) {
            return std::to_string(static_cast<long long>(k));
        } else {
            return "(a key)";
        }
    }
};

}  // namespace Brindle::Extras
