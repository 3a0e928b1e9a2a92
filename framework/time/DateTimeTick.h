#pragma once
// A point or length of time as one 64-bit count of 100-nanosecond ticks from
// 0001-01-01 (the date-time's own scale); 0 is empty. This is how times are saved.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Brindle {

struct DateTimeTick {
    std::int64_t tick = 0;

    DateTimeTick() = default;
    explicit DateTimeTick(std::int64_t ticks) : tick(ticks) {}
    explicit DateTimeTick(engine::DateTime time) : tick(time.Ticks()) {}
    explicit DateTimeTick(engine::TimeSpan span) : tick(span.Ticks()) {}
    // The standard date-time parse; throws engine::FormatError naming the text.
    static DateTimeTick Parse(std::string_view text);

    // Throws std::out_of_range when the ticks are no date-time (a damaged record).
    engine::DateTime GetTime() const { return engine::DateTime(tick); }
    engine::TimeSpan ToTimeSpan() const { return engine::TimeSpan(tick); }
    // Against the framework clock: the length time - now as a date-time while
    // now <= time, else the zero date-time.
    engine::DateTime GetRemainTime() const;
    // now - time while time <= now, else zero.
    engine::TimeSpan GetPassTime() const;
    std::string GetTimeStr() const { return GetTime().ToString(); }
    std::string ToString() const { return GetTimeStr(); }
    bool IsEmpty() const { return tick == 0; }
    void SetNow_Func();

    DateTimeTick operator+(DateTimeTick o) const { return DateTimeTick(tick + o.tick); }
    DateTimeTick operator-(DateTimeTick o) const { return DateTimeTick(tick - o.tick); }
    bool operator==(const DateTimeTick&) const = default;
    auto operator<=>(const DateTimeTick&) const = default;

    template <class V>
    void Reflect(V& v) {
        v.Field("tick", tick);
    }
};

}  // namespace Brindle
