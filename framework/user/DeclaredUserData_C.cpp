/*
 * Holds a user record whose game part is data instead of class members. `values` serves as both
 * the current values and the list of declared names, so it must hold the defaults before
 * FromJson_Func runs. Reading sorts saved members into `values` or `kept`, and writing merges the
 * two again.
 */
#include "framework/user/DeclaredUserData_C.h"

namespace Brindle::FrameWork {

bool DeclaredUserData_C::IsSameKind_Func(const UserJson& _default, const UserJson& _value) {
    if (_default.is_boolean()) return _value.is_boolean();
    // The whole-number test comes before the general one: a default of 0 refuses 1.5, while a
    // default of 0.5 accepts 2.
    if (_default.is_number_integer()) return _value.is_number_integer();
    if (_default.is_number()) return _value.is_number();
    if (_default.is_string()) return _value.is_string();
    return false;
}

UserJson DeclaredUserData_C::ToJson_Func() const {
    UserJson out = WriteRecord(static_cast<const UserData_C&>(*this));
    UserJson record = kept;
    // Declared values go in after the kept ones, so a name present in both is written with its
    // declared value.
    for (auto it = values.begin(); it != values.end(); ++it) record[it.key()] = it.value();
    out[RecordMember] = std::move(record);
    return out;
}

void DeclaredUserData_C::FromJson_Func(const UserJson& _json) {
    ReadRecord(_json, static_cast<UserData_C&>(*this));
    auto saved = _json.find(RecordMember);
    if (saved == _json.end() || saved->is_null()) return;
    const std::string path = RecordMember;
    if (!saved->is_object()) {
        UserDataJsonError error(path + ": expected an object, got " + engine::JsonText::Excerpt(*saved));
        // The framework members read above stay; only the named values remain at their defaults.
        if (UserJsonMemberErrors* errors = UserJsonMemberErrors::Current()) return errors->Add(error.what());
        throw error;
    }
    for (auto it = saved->begin(); it != saved->end(); ++it) {
        auto declared = values.find(it.key());
        if (declared == values.end()) {
            kept[it.key()] = it.value();
            continue;
        }
        if (it->is_null()) continue;
        if (!IsSameKind_Func(*declared, *it)) {
            UserDataJsonError error(path + "." + it.key() + ": expected a value like " +
                                    engine::JsonText::Excerpt(*declared) + ", got " + engine::JsonText::Excerpt(*it));
            if (UserJsonMemberErrors* errors = UserJsonMemberErrors::Current()) {
                errors->Add(error.what());
                continue;
            }
            throw error;
        }
        *declared = *it;
    }
}

}  // namespace Brindle::FrameWork
