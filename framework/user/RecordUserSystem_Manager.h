#pragma once
// A user system a game uses as it is: the framework's settings and play time,
// and a record of named values the scene declares with their defaults:
//   {"type": "Brindle.FrameWork.RecordUserSystem_Manager", "record": {"bestScore": 0, "plays": 0}}
// The saved text holds them under "record" (DeclaredUserData_C). Every change
// asks the save system for a deferred save.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/user/DeclaredUserData_C.h"
#include "framework/user/UserSystem_Manager.h"

namespace Brindle::FrameWork {

class RecordUserSystem_Manager : public UserSystem_Manager {
    BRINDLE_COMPONENT(RecordUserSystem_Manager, UserSystem_Manager)
public:
    // The declared members and their defaults: true/false, whole numbers, numbers or texts.
    UserJson record = UserJson::object();

    void Init_Func(int _layer) override;
    Common_C& GetCommon() override { return common_; }
    Log_C& GetLog() override { return log_; }
    UserData_C* GetUserData() override { return userData_.get(); }
    DeclaredUserData_C* GetDeclaredData() const { return userData_.get(); }

    // A declared member's value; a member not declared (or of another kind)
    // logs and answers the given fallback.
    std::int64_t GetInt_Func(std::string_view _name, std::int64_t _fallback = 0) const;
    double GetFloat_Func(std::string_view _name, double _fallback = 0) const;
    bool GetBool_Func(std::string_view _name, bool _fallback = false) const;
    std::string GetString_Func(std::string_view _name, std::string _fallback = {}) const;
    // Sets a declared member to a value of its kind; false (logged, nothing
    // changed) for a member not declared or a value of another kind.
    bool SetValue_Func(std::string_view _name, const UserJson& _value, bool _isSave = true);
    // Adds to a whole-number member, staying inside 64 bits; the new value.
    std::int64_t AddInt_Func(std::string_view _name, std::int64_t _amount, bool _isSave = true);
    // Raises a whole-number member to `_value` when that is higher; true when it rose.
    bool SetMax_Func(std::string_view _name, std::int64_t _value, bool _isSave = true);

    template <class V>
    void Reflect(V& v) {
        v.Field("record", record);
    }

protected:
    bool OnLoadUserDataStr_Func(const std::string& _text, std::string& _error) override;
    void OnLoadDefaultUserData_Func(std::shared_ptr<UserData_C> _record) override;
    std::shared_ptr<UserData_C> NewUserData_Func() override;

private:
    // The declared defaults, checked: throws std::invalid_argument naming the object and member.
    UserJson CheckedDeclaration_Func() const;
    const UserJson* Find_Func(std::string_view _name, const char* _operation) const;

    std::shared_ptr<DeclaredUserData_C> userData_;
    Common_C common_{*this};
    Log_C log_{*this};
};

}  // namespace Brindle::FrameWork
