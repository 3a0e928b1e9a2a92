#pragma once
// The visitors that walk a reflected class's fields: read from JSON, write to
// JSON, copy for Instantiate, remap references.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/ReflectContext.h"

namespace engine {

// ---------------------------------------------------------------------------
// Visitors

class JsonReadVisitor {
public:
    JsonReadVisitor(const Json& obj, ReadContext& ctx) : obj_(obj), ctx_(ctx) {}
    template <class T>
    void Field(std::string_view name, T& value) {
        seen_.push_back(name);
        auto it = obj_.find(name);
        if (it == obj_.end()) return;
        ctx_.fieldPath.emplace_back(name);
        FieldTraits<T>::Read(*it, value, ctx_);
        ctx_.fieldPath.pop_back();
    }
    template <class F>
    void Method(std::string_view, F) {}
    // Fails on a member that no Field() named.
    void CheckUnknown(std::initializer_list<std::string_view> alsoKnown = {}) const;

private:
    const Json& obj_;
    ReadContext& ctx_;
    std::vector<std::string_view> seen_;
};

class JsonWriteVisitor {
public:
    JsonWriteVisitor(Json& out, WriteContext& ctx) : out_(out), ctx_(ctx) {}
    template <class T>
    void Field(std::string_view name, const T& value) {
        out_[std::string(name)] = FieldTraits<T>::Write(value, ctx_);
    }
    template <class F>
    void Method(std::string_view, F) {}

private:
    Json& out_;
    WriteContext& ctx_;
};

// Copying fields for Instantiate: collect the source's field addresses, then
// assign them in the same order to the copy and remap references.
class CollectVisitor {
public:
    template <class T>
    void Field(std::string_view, T& value) {
        fields.push_back(&value);
    }
    template <class F>
    void Method(std::string_view, F) {}
    std::vector<const void*> fields;
};

class AssignVisitor {
public:
    AssignVisitor(const std::vector<const void*>& fields, const RemapContext& ctx) : fields_(fields), ctx_(ctx) {}
    template <class T>
    void Field(std::string_view, T& value) {
        value = *static_cast<const T*>(fields_[next_++]);
        detail::RemapField(value, ctx_);
    }
    template <class F>
    void Method(std::string_view, F) {}

private:
    const std::vector<const void*>& fields_;
    size_t next_ = 0;
    const RemapContext& ctx_;
};

class RemapVisitor {
public:
    explicit RemapVisitor(const RemapContext& ctx) : ctx_(ctx) {}
    template <class T>
    void Field(std::string_view, T& value) {
        detail::RemapField(value, ctx_);
    }
    template <class F>
    void Method(std::string_view, F) {}

private:
    const RemapContext& ctx_;
};

}  // namespace engine
