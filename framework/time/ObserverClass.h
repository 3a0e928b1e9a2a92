#pragma once
// Listener lists per registered key; a notice calls the key's listeners oldest first.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/util/EnumNames.h"
#include "platform/core/Object.h"
#include "platform/runtime/Log.h"

namespace Brindle {

template <class TKey>
class IListener {
public:
    virtual ~IListener() = default;
    virtual void Notify_Func(const TKey& key) = 0;
};

// A listener as a list keeps it: a listener that is an engine object (a
// component, say) is watched, and once it is destroyed it hears nothing.
template <class TKey>
struct ListenerEntry {
    IListener<TKey>* listener = nullptr;
    engine::Ref<engine::Object> guard;
    bool guarded = false;

    explicit ListenerEntry(IListener<TKey>* l) : listener(l) {
        if (auto* object = dynamic_cast<engine::Object*>(l)) {
            guard = object;
            guarded = true;
        }
    }
    // Null once a watched listener is gone.
    IListener<TKey>* Get() const { return guarded && !guard ? nullptr : listener; }
};

template <class TKey>
class ObserverClass {
public:
    std::map<TKey, std::vector<ListenerEntry<TKey>>> iListenerDic;
    std::vector<TKey> keyList;

    // Throws std::invalid_argument naming the key when it is registered already.
    void SetKey_Func(const TKey& key) {
        if (iListenerDic.count(key)) {
            throw std::invalid_argument("ObserverClass: the key '" + KeyText(key) + "' is registered already");
        }
        iListenerDic.emplace(key, std::vector<ListenerEntry<TKey>>{});
        keyList.push_back(key);
    }
    bool AddListener_Func(const TKey& key, IListener<TKey>* listener) {
        auto* list = Find(key);
        if (!list) return false;
        list->emplace_back(listener);
        return true;
    }
    bool Notify_Func(const TKey& key) {
        auto* list = Find(key);
        if (!list) return false;
        const std::vector<ListenerEntry<TKey>> listeners = *list;  // a listener may change the list
        for (const ListenerEntry<TKey>& entry : listeners) {
            if (IListener<TKey>* l = entry.Get()) l->Notify_Func(key);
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
        auto it = std::find_if(list->begin(), list->end(),
                               [listener](const ListenerEntry<TKey>& e) { return e.listener == listener; });
        if (it != list->end()) list->erase(it);
        return true;
    }
    // Empties every list and forgets the keys.
    void Clear_Func() {
        iListenerDic.clear();
        keyList.clear();
    }

private:
    std::vector<ListenerEntry<TKey>>* Find(const TKey& key) {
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
