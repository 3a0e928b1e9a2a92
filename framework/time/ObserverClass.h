#pragma once
// Listener lists per registered key; a notice calls the key's listeners oldest first.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/EnumNames.h"
#include "platform/runtime/Log.h"

namespace Brindle {

template <class TKey>
class IListener {
public:
    virtual ~IListener() = default;
    virtual void Notify_Func(const TKey& key) = 0;
};

template <class TKey>
class ObserverClass {
public:
    std::map<TKey, std::vector<IListener<TKey>*>> iListenerDic;
    std::vector<TKey> keyList;

    // Throws std::invalid_argument naming the key when it is registered already.
    void SetKey_Func(const TKey& key) {
        if (iListenerDic.count(key)) {
            throw std::invalid_argument("ObserverClass: the key '" + KeyText(key) + "' is registered already");
        }
        iListenerDic.emplace(key, std::vector<IListener<TKey>*>{});
        keyList.push_back(key);
    }
    bool AddListener_Func(const TKey& key, IListener<TKey>* listener) {
        auto* list = Find(key);
        if (!list) return false;
        list->push_back(listener);
        return true;
    }
    bool Notify_Func(const TKey& key) {
        auto* list = Find(key);
        if (!list) return false;
        std::vector<IListener<TKey>*> listeners = *list;  // a listener may change the list
        for (IListener<TKey>* l : listeners) {
            if (l) l->Notify_Func(key);
        }
        return true;
    }
    bool Clear_Func(const TKey& key) {
        auto* list = Find(key);
        if (!list) return false;
        list->clear();
        return true;
    }
    bool Clear_Func(const TKey& key, IListener<TKey>* listener) {
        auto* list = Find(key);
        if (!list) return false;
        auto it = std::find(list->begin(), list->end(), listener);
        if (it != list->end()) list->erase(it);
        return true;
    }
    // Empties every list and forgets the keys.
    void Clear_Func() {
        iListenerDic.clear();
        keyList.clear();
    }

private:
    std::vector<IListener<TKey>*>* Find(const TKey& key) {
        auto it = iListenerDic.find(key);
        if (it == iListenerDic.end()) {
            engine::Log::Error("Bug : " + KeyText(key) + ", Key에 대응하는 값이 없습니다.");
            return nullptr;
        }
        return &it->second;
    }
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_convertible_v<const TKey&, std::string>) {
            return std::string(key);
        } else if constexpr (std::is_enum_v<TKey>) {
            return EnumText::ToString(key);
        } else {
            return std::to_string(key);
        }
    }
};

}  // namespace Brindle
