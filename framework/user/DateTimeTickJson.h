#pragma once
// A DateTimeTick in the saved record: {"tick": n} with its read-only members
// beside it (GetTime, GetRemainTime, GetPassTime, GetTimeStr, IsEmpty). Only
// "tick" is read back; a tick outside the calendar is an error.
#include <string>

#include "framework/time/DateTimeTick.h"
#include "framework/user/UserDataJson.h"

namespace Brindle::FrameWork {

template <>
struct UserDataJsonTraits<DateTimeTick> {
    static void Read(const UserJson& j, DateTimeTick& v, const std::string& path) {
        if (!j.is_object()) detail::Fail(path, "an object with \"tick\"", j);
        auto it = j.find("tick");
        if (it == j.end() || it->is_null()) return;
        std::int64_t tick = 0;
        detail::ReadValue(*it, tick, detail::Join(path, "tick"));
        if (tick < 0 || tick > engine::DateTime::MaxTicks)
            detail::Fail(detail::Join(path, "tick"), "a tick count of a date-time", *it);
        v.tick = tick;
    }
    static UserJson Write(const DateTimeTick& v) {
        UserJson out = UserJson::object();
        out["tick"] = v.tick;
        if (v.tick >= 0 && v.tick <= engine::DateTime::MaxTicks) {
            out["GetTime"] = v.GetTime().ToString("o");
            out["GetRemainTime"] = v.GetRemainTime().ToString("o");
            out["GetPassTime"] = v.GetPassTime().ToString();
            out["GetTimeStr"] = v.GetTimeStr();
        }
        out["IsEmpty"] = v.IsEmpty();
        return out;
    }
};

}  // namespace Brindle::FrameWork
