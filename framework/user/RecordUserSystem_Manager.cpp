/*
 * Keeps a record of named values that the scene declares, and gives typed access to them. The
 * declaration in `record` is copied into each new DeclaredUserData_C, so changing a value never
 * alters the defaults. The base class drives the loading and calls the hooks here with a saved
 * text or a default record. Afterwards the getters and setters go through Find_Func, and changes
 * end in SetValue_Func, which guards the kind and asks for the save.
 */
#include "framework/user/RecordUserSystem_Manager.h"

#include <limits>
#include <stdexcept>

#include "platform/core/JsonText.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

void RecordUserSystem_Manager::Init_Func(int _layer) {
    // A bad declaration stops the start-up before any saved text is read or written.
    if (_layer == 0) CheckedDeclaration_Func();
    // The base pass at layer 1 calls back into the loading hooks below when there is no record
    // yet.
    UserSystem_Manager::Init_Func(_layer);
}

UserJson RecordUserSystem_Manager::CheckedDeclaration_Func() const {
    const std::string where = gameObject()->PathName() + ": RecordUserSystem_Manager.record";
    if (!record.is_object()) {
        throw std::invalid_argument(where + ": expected an object of named values, got " +
                                    engine::JsonText::Excerpt(record));
    }
    // Null, arrays and objects are refused because IsSameKind_Func matches none of them: such a
    // member could never be read back or set.
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!it->is_boolean() && !it->is_number() && !it->is_string()) {
            throw std::invalid_argument(where + "." + it.key() + ": expected true/false, a number or a text, got " +
                                        engine::JsonText::Excerpt(*it));
        }
    }
    return record;
}

// Leaves the last-off time unset; the callers stamp it.
std::shared_ptr<UserData_C> RecordUserSystem_Manager::NewUserData_Func() {
    auto data = std::make_shared<DeclaredUserData_C>();
    data->values = CheckedDeclaration_Func();
    return data;
}

bool RecordUserSystem_Manager::OnLoadUserDataStr_Func(const std::string& _text, std::string& _error) {
    auto data = std::make_shared<DeclaredUserData_C>();
    // The defaults must be in place before parsing, since FromJson_Func tells declared members
    // from kept ones by looking in `values`.
    data->values = CheckedDeclaration_Func();
    // Parsing fills a fresh object that replaces `userData_` only on success, so a failed text
    // leaves no half-read record behind.
    if (!TryParseUserData_Func(_text, *data, _error)) return false;
    userData_ = std::move(data);
    return true;
}

void RecordUserSystem_Manager::OnLoadDefaultUserData_Func(std::shared_ptr<UserData_C> _record) {
    // A record that is already of this kind is adopted whole, with its own values.
    if (auto data = std::dynamic_pointer_cast<DeclaredUserData_C>(_record)) {
        userData_ = std::move(data);
        return;
    }
    // A configured provider's record of another kind: its framework part, the declared defaults.
    auto data = std::static_pointer_cast<DeclaredUserData_C>(NewUserData_Func());
    // Assigning through the base reference copies the framework members only, so the declared
    // values set just before stay.
    if (_record) static_cast<UserData_C&>(*data) = *_record;
    if (data->lastOffTime.IsEmpty()) data->lastOffTime.SetNow_Func();
    userData_ = std::move(data);
}

// Shared lookup of the getters and setters; `_operation` only names the caller in the log. The
// pointer reaches into the live record, so use it at once and do not hold it across a reload.
const UserJson* RecordUserSystem_Manager::Find_Func(std::string_view _name, const char* _operation) const {
    if (!userData_) {
        engine::Log::Error(std::string("RecordUserSystem_Manager::") + _operation + ": no record yet (before layer 1)");
        return nullptr;
    }
    auto it = userData_->values.find(_name);
    if (it == userData_->values.end()) {
        engine::Log::Error(std::string("RecordUserSystem_Manager::") + _operation + ": '" + std::string(_name) +
                           "' is not a member the record declares (" + gameObject()->PathName() + ")");
        return nullptr;
    }
    return &*it;
}

std::int64_t RecordUserSystem_Manager::GetInt_Func(std::string_view _name, std::int64_t _fallback) const {
    const UserJson* v = Find_Func(_name, "GetInt_Func");
    // A declared member of another kind gives the fallback without a log entry; only a failed
    // lookup is logged.
    return v && v->is_number_integer() ? v->get<std::int64_t>() : _fallback;
}

double RecordUserSystem_Manager::GetFloat_Func(std::string_view _name, double _fallback) const {
    const UserJson* v = Find_Func(_name, "GetFloat_Func");
    return v && v->is_number() ? v->get<double>() : _fallback;
}

bool RecordUserSystem_Manager::GetBool_Func(std::string_view _name, bool _fallback) const {
    const UserJson* v = Find_Func(_name, "GetBool_Func");
    return v && v->is_boolean() ? v->get<bool>() : _fallback;
}

std::string RecordUserSystem_Manager::GetString_Func(std::string_view _name, std::string _fallback) const {
    const UserJson* v = Find_Func(_name, "GetString_Func");
    return v && v->is_string() ? v->get<std::string>() : _fallback;
}

bool RecordUserSystem_Manager::SetValue_Func(std::string_view _name, const UserJson& _value, bool _isSave) {
    const UserJson* current = Find_Func(_name, "SetValue_Func");
    if (!current) return false;
    if (!DeclaredUserData_C::IsSameKind_Func(*current, _value)) {
        engine::Log::Error("RecordUserSystem_Manager::SetValue_Func: '" + std::string(_name) + "' holds " +
                           engine::JsonText::Excerpt(*current) + "; " + engine::JsonText::Excerpt(_value) +
                           " is of another kind");
        return false;
    }
    // Find_Func has shown that the name exists, so this overwrites a member and never adds one.
    userData_->values[std::string(_name)] = _value;
    if (_isSave) Save_Func(false);
    return true;
}

std::int64_t RecordUserSystem_Manager::AddInt_Func(std::string_view _name, std::int64_t _amount, bool _isSave) {
    const UserJson* current = Find_Func(_name, "AddInt_Func");
    // Nothing is changed in this case, and GetInt_Func answers 0, its default fallback.
    if (!current || !current->is_number_integer()) return GetInt_Func(_name);
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = current->get<std::int64_t>();
    // The bound is moved by the amount instead of adding first, because signed overflow is
    // undefined. With `value` at kMax - 2 and `_amount` 5, the test kMax - 2 > kMax - 5 holds and
    // the result is kMax. The branch for negative amounts mirrors this at kMin.
    if (_amount > 0 && value > kMax - _amount) {
        value = kMax;
    } else if (_amount < 0 && value < kMin - _amount) {
        value = kMin;
    } else {
        value += _amount;
    }
    SetValue_Func(_name, value, _isSave);
    return value;
}

bool RecordUserSystem_Manager::SetMax_Func(std::string_view _name, std::int64_t _value, bool _isSave) {
    const UserJson* current = Find_Func(_name, "SetMax_Func");
    // An equal value does not count as a rise: with 40 stored, 40 answers false and asks for no
    // save, while 41 is stored.
    if (!current || !current->is_number_integer() || current->get<std::int64_t>() >= _value) return false;
    return SetValue_Func(_name, _value, _isSave);
}

BRINDLE_REGISTER_AS(RecordUserSystem_Manager, "Brindle.FrameWork.RecordUserSystem_Manager")

}  // namespace Brindle::FrameWork
