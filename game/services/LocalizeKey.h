#pragma once
// A localization key held by a scene field; reads its record from the game's table.
#include <string>
#include <string_view>

#include "game/services/LocalizeData.h"

// The base of the key holders the editor offers as drop-downs.
class TableDataKeyDropdown {
public:
    virtual ~TableDataKeyDropdown() = default;
};

class LocalizeKey : public TableDataKeyDropdown {
public:
    std::string key;

    const std::string& GetKey() const { return key; }
    // The record of the key in the game's localization table; null when absent.
    LocalizeData* GetData() const;
    operator const std::string&() const { return key; }

    template <class V>
    void Reflect(V& v) {
        v.Field("key", key);
    }
};
