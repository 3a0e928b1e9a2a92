/*
 * Keeps table records in file order and finds them by key, and reads and writes them as JSON. A
 * vector holds the records and a hash map holds each key's position in it; both change together in
 * Add and Clear. The field traits fill the dictionary through Add, which is how a repeated key is
 * noticed, and write it back in the same order.
 */
#pragma once
// A table's records by key, in the order the asset lists them. Stored as
//   "dataDic": [{"key": "Title", "value": {...record fields...}}, ...]
// A key given twice is a load error naming the key.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Reflection.h"

namespace Brindle::DB::TableImporter {

template <class T>
class DataDictionary {
public:
    using Entry = std::pair<std::string, std::shared_ptr<T>>;

    // False when the key is already there (nothing changes then).
    bool Add(std::string key, std::shared_ptr<T> record) {
        if (index_.contains(key)) return false;
        // The size before the append is the new record's position: with two records present, the
        // third gets 2. The key is copied here because the next line moves it away.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(record));
        return true;
    }
    T* Find(std::string_view key) const {
        // The map is keyed by std::string without a transparent hash, so the view has to be copied
        // for the lookup.
        auto it = index_.find(std::string(key));
        // The pointer is borrowed; the shared_ptr in the entry keeps the record alive.
        return it == index_.end() ? nullptr : entries_[it->second].second.get();
    }
    bool Contains(std::string_view key) const { return index_.contains(std::string(key)); }
    size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<Entry> entries_;
    // Positions stay valid because entries are only appended or all cleared; removing or
    // reordering single entries would require rebuilding this map.
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace Brindle::DB::TableImporter

template <class T>
struct engine::FieldTraits<Brindle::DB::TableImporter::DataDictionary<T>> {
    using Dic = Brindle::DB::TableImporter::DataDictionary<T>;
    static void Read(const Json& j, Dic& v, ReadContext& ctx) {
        // Reading replaces earlier content, and a JSON null leaves the table empty.
        v.Clear();
        if (j.is_null()) return;
        if (!j.is_array())
            ctx.Fail("expected an array of {\"key\": text, \"value\": record}, got " + engine::JsonText::Excerpt(j));
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
            const Json& e = j[i];
            if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("value")) {
                ctx.Fail("expected {\"key\": text, \"value\": record}, got " + engine::JsonText::Excerpt(e));
            }
            std::string key = e["key"].get<std::string>();
            for (auto& [name, _] : e.items()) {
                // Rejects extra members, so a misspelled name is reported instead of ignored.
                if (name != "key" && name != "value") ctx.Fail("unknown member '" + name + "'");
            }
            auto record = std::make_shared<T>();
            // Errors inside the record then carry both position and key, such as [2] and 'Title'.
            // Both path parts are popped at the end of each pass.
            ctx.fieldPath.push_back("'" + key + "'");
            FieldTraits<T>::Read(e["value"], *record, ctx);
            if (!v.Add(key, std::move(record))) ctx.Fail("the key is given twice");
            ctx.fieldPath.pop_back();
            ctx.fieldPath.pop_back();
        }
    }
    static Json Write(const Dic& v, WriteContext& ctx) {
        Json a = Json::array();
        for (const auto& [key, record] : v)
            a.push_back(Json{{"key", key}, {"value", FieldTraits<T>::Write(*record, ctx)}});
        return a;
    }
};
