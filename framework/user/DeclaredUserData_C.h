#pragma once
// A user record whose game part is declared as data: the framework members and
// "record", an object of named values (true/false, whole numbers, numbers,
// texts). Reading takes a saved value of its member's declared kind; a value of
// another kind keeps the default (and is reported like any member that cannot
// be read); saved members no longer declared are kept as they are.
#include <string>

#include "framework/user/UserData_C.h"

namespace Brindle::FrameWork {

class DeclaredUserData_C : public UserData_C {
public:
    static constexpr const char* RecordMember = "record";

    // Declared members with their values (defaults until read or set).
    UserJson values = UserJson::object();
    // Saved members that are not declared, written back unchanged.
    UserJson kept = UserJson::object();

    // Whether `_value` has the kind of the declared `_default`.
    static bool IsSameKind_Func(const UserJson& _default, const UserJson& _value);

    UserJson ToJson_Func() const override;
    void FromJson_Func(const UserJson& _json) override;
};

}  // namespace Brindle::FrameWork
