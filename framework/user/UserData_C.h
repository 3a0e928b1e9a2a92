#pragma once
// The framework part of the saved user record: play time, the sound switches,
// the language and the last-off time. A project's record derives from it and
// adds its members; Reflect lists the members of each class once.
#include <memory>

#include "framework/user/DateTimeTickJson.h"
#include "framework/user/UserDataJson.h"
#include "platform/device/SystemLanguage.h"

namespace Brindle::FrameWork {

class UserData_C {
public:
    virtual ~UserData_C() = default;

    int playtime = 0;
    bool isBgmOn = true;
    bool isSfxOn = true;
    int langTypeID = static_cast<int>(engine::SystemLanguage::English);
    DateTimeTick lastOffTime;

    template <class V>
    void Reflect(V& v) {
        v.Field("playtime", playtime);
        v.Field("isBgmOn", isBgmOn);
        v.Field("isSfxOn", isSfxOn);
        v.Field("langTypeID", langTypeID);
        v.Field("lastOffTime", lastOffTime);
    }

    // Every member of the record's own class, by name.
    virtual UserJson ToJson_Func() const { return WriteRecord(*this); }
    // Takes the members present; throws UserDataJsonError for a member of the wrong kind.
    virtual void FromJson_Func(const UserJson& _json) { ReadRecord(_json, *this); }
};

}  // namespace Brindle::FrameWork
