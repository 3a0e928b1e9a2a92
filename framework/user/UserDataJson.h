#pragma once
// The saved user record as JSON. A record class lists its members once, in its
// Reflect member; writing gives every member by name; reading takes the members
// present, keeps the defaults of the missing ones (a null counts as missing) and
// ignores unknown ones. A member of the wrong kind throws UserDataJsonError
// naming the member path ("userCommonData.tryCount"), or, while a
// UserJsonMemberErrors is alive, keeps its default and is listed there.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/JsonText.h"

namespace Brindle::FrameWork {

using UserJson = nlohmann::json;

class UserDataJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Types with a JSON form of their own specialize this (Read, Write).
template <class T, class Enable = void>
struct UserDataJsonTraits;

namespace detail {
template <class T>
concept HasUserJsonTraits = requires(const UserJson& j, T& v, const std::string& p) {
    UserDataJsonTraits<T>::Read(j, v, p);
    UserDataJsonTraits<T>::Write(v);
};
[[noreturn]] inline void Fail(const std::string& path, const std::string& what, const UserJson& got) {
    std::string text = engine::JsonText::Excerpt(got);
    throw UserDataJsonError((path.empty() ? std::string("record") : path) + ": expected " + what + ", got " + text);
}

inline std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

template <class T>
void ReadValue(const UserJson& j, T& v, const std::string& path);
template <class T>
UserJson WriteValue(const T& v);
}  // namespace detail

// While alive on a thread, a member that cannot be read keeps its default and
// its reason is listed here instead of ending the whole read.
class UserJsonMemberErrors {
public:
    UserJsonMemberErrors() : previous_(current_) { current_ = this; }
    ~UserJsonMemberErrors() { current_ = previous_; }
    UserJsonMemberErrors(const UserJsonMemberErrors&) = delete;
    UserJsonMemberErrors& operator=(const UserJsonMemberErrors&) = delete;

    const std::vector<std::string>& Errors() const { return errors_; }
    static UserJsonMemberErrors* Current() { return current_; }
    void Add(std::string error) { errors_.push_back(std::move(error)); }

private:
    inline static thread_local UserJsonMemberErrors* current_ = nullptr;
    UserJsonMemberErrors* previous_;
    std::vector<std::string> errors_;
};

class UserJsonReader {
public:
    UserJsonReader(const UserJson& obj, std::string path) : obj_(obj), path_(std::move(path)) {}
    template <class T>
    void Field(std::string_view name, T& value) {
        auto it = obj_.find(name);
        if (it == obj_.end() || it->is_null()) return;
        UserJsonMemberErrors* errors = UserJsonMemberErrors::Current();
        if (!errors) {
            detail::ReadValue(*it, value, detail::Join(path_, name));
            return;
        }
        // Read into a copy: a member that fails half-way keeps its default whole.
        T read = value;
        try {
            detail::ReadValue(*it, read, detail::Join(path_, name));
        } catch (const UserDataJsonError& e) {
            errors->Add(e.what());
            return;
        }
        value = std::move(read);
    }

private:
    const UserJson& obj_;
    std::string path_;
};

class UserJsonWriter {
public:
    explicit UserJsonWriter(UserJson& out) : out_(out) {}
    template <class T>
    void Field(std::string_view name, const T& value) {
        out_[std::string(name)] = detail::WriteValue(value);
    }

private:
    UserJson& out_;
};

// Reads the members of `record` from an object; throws for anything but an object.
template <class T>
void ReadRecord(const UserJson& j, T& record, const std::string& path = {}) {
    if (!j.is_object()) detail::Fail(path, "an object", j);
    UserJsonReader r(j, path);
    record.Reflect(r);
}

template <class T>
UserJson WriteRecord(const T& record) {
    UserJson out = UserJson::object();
    UserJsonWriter w(out);
    const_cast<T&>(record).Reflect(w);
    return out;
}

namespace detail {

template <class T>
void ReadValue(const UserJson& j, T& v, const std::string& path) {
    if constexpr (HasUserJsonTraits<T>) {
        UserDataJsonTraits<T>::Read(j, v, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "true or false", j);
        v = j.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        long long n = 0;
        if (j.is_number_integer()) {
            n = j.get<long long>();
        } else if (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>() &&
                   std::abs(j.get<double>()) < 9.2e18) {
            n = static_cast<long long>(j.get<double>());
        } else {
            Fail(path, "a whole number", j);
        }
        if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(INT64_MAX)) {
            Fail(path, "a number in range", j);
        }
        if (n < static_cast<long long>(std::numeric_limits<I>::min()) ||
            n > static_cast<long long>(std::numeric_limits<I>::max())) {
            Fail(path, "a number in range", j);
        }
        v = static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) Fail(path, "a number", j);
        v = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) Fail(path, "a text", j);
        v = j.get<std::string>();
    } else if constexpr (requires {
                             typename T::value_type;
                             typename T::allocator_type;
                         }) {
        if (!j.is_array()) Fail(path, "an array", j);
        v.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            const std::string at = path + "[" + std::to_string(i) + "]";
            if constexpr (requires {
                              e.reset();
                              typename T::value_type::element_type;
                          }) {
                using E = typename T::value_type::element_type;
                if (j[i].is_null()) continue;  // a null entry is dropped
                e = std::make_shared<E>();
                ReadValue(j[i], *e, at);
            } else {
                ReadValue(j[i], e, at);
            }
            v.push_back(std::move(e));
        }
    } else {
        ReadRecord(j, v, path);
    }
}

template <class T>
UserJson WriteValue(const T& v) {
    if constexpr (HasUserJsonTraits<T>) {
        return UserDataJsonTraits<T>::Write(v);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<long long>(v);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (requires {
                             typename T::value_type;
                             typename T::allocator_type;
                         }) {
        UserJson a = UserJson::array();
        for (const auto& e : v) {
            if constexpr (requires {
                              e.get();
                              typename T::value_type::element_type;
                          }) {
                a.push_back(e ? WriteValue(*e) : UserJson());
            } else {
                a.push_back(WriteValue(e));
            }
        }
        return a;
    } else {
        return WriteRecord(v);
    }
}

}  // namespace detail

}  // namespace Brindle::FrameWork
