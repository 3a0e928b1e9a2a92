/*
 * Measures a stored tick count against the framework clock, giving the time left or the time
 * passed, and zero when the moment lies on the other side.
 */
#include "framework/time/DateTimeTick.h"

#include "framework/time/TimeSystem_Manager.h"

namespace Brindle {

DateTimeTick DateTimeTick::Parse(std::string_view text) { return DateTimeTick(engine::DateTime::Parse(text)); }

engine::DateTime DateTimeTick::GetRemainTime() const {
    const engine::DateTime now = TimeSystem_Manager::Instance()->Now();
    // With tick 500 and now 300 the result holds 200 ticks; equal values give zero.
    if (now.Ticks() <= tick) return engine::DateTime(tick - now.Ticks());
    return engine::DateTime();
}

engine::TimeSpan DateTimeTick::GetPassTime() const {
    const engine::DateTime now = TimeSystem_Manager::Instance()->Now();
    if (tick <= now.Ticks()) return engine::TimeSpan(now.Ticks() - tick);
    return engine::TimeSpan::Zero();
}

void DateTimeTick::SetNow_Func() { tick = TimeSystem_Manager::Instance()->Now().Ticks(); }

}  // namespace Brindle
