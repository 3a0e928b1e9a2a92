#pragma once
// A data table: records keyed by text, also reachable by position. Missing
// keys and positions past the end answer the first record. The count and the
// lookups hold from the moment the asset is loaded.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DataDictionary.h"
#include "framework/data/Data_C.h"
#include "platform/core/DataAsset.h"
#include "platform/runtime/Log.h"

namespace Brindle::DB::TableImporter {

template <class T>
class DataGroup_C : public engine::DataAsset {
    BRINDLE_DATA_ASSET(DataGroup_C, engine::DataAsset)
public:
    std::vector<std::shared_ptr<T>> dataArr;
    DataDictionary<T> dataDic;
    std::vector<std::string> keyArr;

    const std::vector<std::shared_ptr<T>>& GetDataArr() const { return Lined(); }
    const DataDictionary<T>& GetDataDic() const { return dataDic; }
    int GetDataNum() const { return static_cast<int>(Lined().size()); }
    const std::vector<std::string>& GetKeyArr() const { return keyArr; }

    // Initializes every record in the dictionary's order and lines them up by position.
    virtual void Init_Func() {
        dataArr.clear();
        dataArr.reserve(dataDic.Count());
        for (const auto& [key, record] : dataDic) {
            record->Init_Func();
            dataArr.push_back(record);
        }
        initialized_ = true;
        Init_Library_Func();
        Init_Project_Func();
    }

    // Throws std::out_of_range for a negative id or an empty table.
    T* GetData_Func(int id) const {
        if (id < 0) throw std::out_of_range(DebugName() + ": record index " + std::to_string(id) + " is negative");
        if (id >= GetDataNum()) return First();
        return Lined()[static_cast<size_t>(id)].get();
    }
    T* GetData_Func(std::string_view key) const {
        if (T* found = dataDic.Find(key)) return found;
        return First();
    }
    bool TryGetData_Func(std::string_view key, T*& data) const {
        data = nullptr;
        if (IsBlank(key)) return false;
        data = dataDic.Find(key);
        return data != nullptr;
    }
    bool IsContain_Func(std::string_view key) const { return !IsBlank(key) && dataDic.Contains(key); }

    template <class V>
    void Reflect(V& v) {
        v.Field("dataDic", dataDic);
        v.Field("keyArr", keyArr);
    }

protected:
    virtual void Init_Library_Func() {}
    virtual void Init_Project_Func() {}

private:
    // The records by position. Before Init_Func they are the asset's records in
    // file order (not yet initialized), with one warning naming the table.
    const std::vector<std::shared_ptr<T>>& Lined() const {
        if (initialized_) return dataArr;
        if (!warnedUninitialized_) {
            warnedUninitialized_ = true;
            engine::Log::Warning(DebugName() +
                                 ": read before its data manager initialized it; answering its records as loaded");
        }
        if (loaded_.size() != dataDic.Count()) {
            loaded_.clear();
            for (const auto& [key, record] : dataDic) loaded_.push_back(record);
        }
        return loaded_;
    }
    T* First() const {
        if (!Lined().empty()) return Lined().front().get();
        if (dataDic.Count() > 0) return dataDic.Entries().front().second.get();
        throw std::out_of_range(DebugName() + ": the table has no records");
    }
    static bool IsBlank(std::string_view key) { return key.find_first_not_of(" \t\r\n") == std::string_view::npos; }

    bool initialized_ = false;
    mutable bool warnedUninitialized_ = false;
    mutable std::vector<std::shared_ptr<T>> loaded_;
};

}  // namespace Brindle::DB::TableImporter
