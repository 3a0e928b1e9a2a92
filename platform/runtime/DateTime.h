#pragma once
// A calendar date and time in 100-nanosecond ticks from 0001-01-01 00:00:00
// (proleptic Gregorian calendar), with a kind that says how to read it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;
    // Throws std::out_of_range when ticks lie outside MinValue..MaxValue.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Each constructor throws std::out_of_range naming the first bad field.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    // The current time from the clock source (Clock.h): local and UTC.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);             // throws std::out_of_range outside 1..9999
    static int DaysInMonth(int year, int month);  // throws std::out_of_range for a bad year or month
    // The local time zone's offset from UTC at that moment (a Utc value is read
    // as UTC, any other as local time), through the C library; honours TZ.
    static TimeSpan LocalUtcOffset(DateTime dt);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Every Add throws std::out_of_range naming the operation when the result
    // leaves MinValue..MaxValue. Fractions are kept to the tick (truncated).
    DateTime Add(TimeSpan span) const;
    DateTime Subtract(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; a day past the end of the new month becomes its
    // last day (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime ToLocalTime() const;      // an Unspecified value is read as UTC
    DateTime ToUniversalTime() const;  // an Unspecified value is read as local
    static DateTime SpecifyKind(DateTime dt, DateTimeKind kind) { return DateTime(dt.ticks_, kind, 0); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
    // Comparison looks at the ticks only, never at the kind.
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Invariant default text "MM/dd/yyyy HH:mm:ss", e.g. "02/29/2024 13:05:09".
    std::string ToString() const;
    // A standard format (one letter: d D f F g G M m o O r R s t T u U y Y) or a
    // custom one: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s,
    // f.. F.. (up to 7), tt t, K, z zz zzz, g, ':' '/', quoted literals, '\' escapes,
    // '%' before a lone specifier. Throws FormatError for a malformed format.
    std::string ToString(std::string_view format) const;

    // Reads the invariant default text ("M/d/yyyy[ H:mm[:ss[.fffffff]]]") and ISO
    // text ("yyyy-MM-dd[(T| )HH:mm[:ss[.fffffff]]][Z|+hh:mm|-hh:mm]"); with a zone
    // the result is converted to local time (kind Local), otherwise Unspecified.
    // A fraction past 7 digits is rounded to the nearest tick, halves up
    // (".12345678" -> .1234568). Parse throws FormatError naming the text and the
    // bad field.
    static DateTime Parse(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);

private:
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
    static DateTime FromChecked(std::int64_t ticks, DateTimeKind kind, const char* operation);
    DateTime AddUnits(double value, std::int64_t ticksPerUnit, const char* operation) const;
    void Civil(int& year, int& month, int& day) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
