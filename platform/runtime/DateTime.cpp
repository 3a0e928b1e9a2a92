/*
 * Does calendar arithmetic on a single tick count, converting to year, month and day only when a
 * field or a month step needs them. DateToTicks checks and packs a date, and Civil unpacks it
 * again. Additions pass through a range check before a value is built with the unchecked private
 * constructor. Now and UtcNow read Clock and convert between local time and UTC with an offset
 * asked of the C library for that moment.
 */
#include "platform/runtime/DateTime.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

#include "platform/runtime/Clock.h"

namespace engine {
namespace {

// Entry m is the number of days before month m + 1, so days[m] - days[m - 1] is the length of
// month m, counted from 1.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

[[noreturn]] void OutOfRange(const std::string& what) { throw std::out_of_range("DateTime: " + what); }

void CheckField(const char* field, int value, int low, int high) {
    if (value < low || value > high) {
        OutOfRange(std::string(field) + " " + std::to_string(value) + " is out of range (" + std::to_string(low) +
                   ".." + std::to_string(high) + ")");
    }
}

std::int64_t DateToTicks(int year, int month, int day) {
    CheckField("year", year, 1, 9999);
    CheckField("month", month, 1, 12);
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The month has to pass its check first, since it indexes the table here.
    CheckField("day", day, 1, days[month] - days[month - 1]);
    std::int64_t y = year - 1;
    // Counts the days since 0001-01-01, with the leap days of the full years before. For
    // 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 + 0 + 1 - 1 = 719162, the day on
    // which UnixEpochTicks falls.
    std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    CheckField("hour", hour, 0, 23);
    CheckField("minute", minute, 0, 59);
    // A leap second, written as 60, is refused.
    CheckField("second", second, 0, 59);
    CheckField("millisecond", millisecond, 0, 999);
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange("ticks " + std::to_string(ticks) + " are out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

// A reading that is not Utc is taken as local already and only relabelled; its ticks stay the
// same.
DateTime DateTime::Now() {
    DateTime now = Clock::Current();
    if (now.kind_ == DateTimeKind::Utc) return now.ToLocalTime();
    return SpecifyKind(now, DateTimeKind::Local);
}

DateTime DateTime::UtcNow() {
    DateTime now = Clock::Current();
    if (now.kind_ == DateTimeKind::Utc) return now;
    // The relabelling changes no ticks, but makes the conversion treat an Unspecified reading
    // explicitly as local.
    return SpecifyKind(now, DateTimeKind::Local).ToUniversalTime();
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    CheckField("year", year, 1, 9999);
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    CheckField("year", year, 1, 9999);
    CheckField("month", month, 1, 12);
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

// Peels off 400-, 100-, 4- and 1-year blocks in turn, leaving in n the zero-based day of the year.
void DateTime::Civil(int& year, int& month, int& day) const {
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year block divides into a fourth century that does not exist. For
    // 0400-12-31, n is 146096 and the quotient 4; held at 3 it leaves 36524 days, and the same
    // correction for y1 below ends at day 365 of year 400.
    if (y100 == 4) y100 = 3;
    n -= y100 * kDaysPer100Years;
    std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = n / 365;
    // The 366th day of a leap year closing a 4-year block would otherwise count as the start of a
    // fifth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // The search stops by month 12 at the latest, because n is below the year's length, the
    // table's last entry.
    int m = 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    const int* days = Leap(y) ? kDaysToMonth366 : kDaysToMonth365;
    return days[m - 1] + d;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }

// The gate for computed ticks: the three-argument constructor it ends in checks nothing, so
// arithmetic that could leave the calendar has to come through here.
DateTime DateTime::FromChecked(std::int64_t ticks, DateTimeKind kind, const char* operation) {
    if (ticks < 0 || ticks > MaxTicks) {
        OutOfRange(std::string(operation) + ": the result is outside 0001-01-01..9999-12-31");
    }
    return DateTime(ticks, kind, 0);
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t result;
    // On 64-bit overflow the result becomes -1, which FromChecked refuses, so overflow and a plain
    // out-of-range sum give the same exception.
    if (__builtin_add_overflow(ticks_, span.Ticks(), &result)) result = -1;
    return FromChecked(result, kind_, "Add");
}

DateTime DateTime::Subtract(TimeSpan span) const {
    std::int64_t result;
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &result)) result = -1;
    return FromChecked(result, kind_, "Subtract");
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t result;
    if (__builtin_add_overflow(ticks_, ticks, &result)) result = -1;
    return FromChecked(result, kind_, "AddTicks");
}

DateTime DateTime::AddUnits(double value, std::int64_t ticksPerUnit, const char* operation) const {
    // NaN would slip through both limit comparisons, as they are false for it, and converting it
    // to an integer is undefined.
    if (std::isnan(value)) OutOfRange(std::string(operation) + ": value is NaN");
    // Anything beyond the whole calendar range is out of range; this also keeps the
    // integer arithmetic below from overflowing.
    double limit = static_cast<double>(MaxTicks) / static_cast<double>(ticksPerUnit) + 1.0;
    if (value > limit || value < -limit) {
        OutOfRange(std::string(operation) + ": the result is outside 0001-01-01..9999-12-31");
    }
    // Whole units are multiplied as integers, and only the fraction in floating point, so large
    // values keep their ticks. AddDays(1.5) gives 864000000000 + 432000000000; for -1.5 both parts
    // are negative, as the cast truncates toward zero.
    auto whole = static_cast<std::int64_t>(value);
    double fraction = value - static_cast<double>(whole);
    std::int64_t delta = whole * ticksPerUnit + static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
    return FromChecked(ticks_ + delta, kind_, operation);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddUnits(value, TimeSpan::TicksPerMillisecond, "AddMilliseconds");
}
DateTime DateTime::AddSeconds(double value) const { return AddUnits(value, TimeSpan::TicksPerSecond, "AddSeconds"); }
DateTime DateTime::AddMinutes(double value) const { return AddUnits(value, TimeSpan::TicksPerMinute, "AddMinutes"); }
DateTime DateTime::AddHours(double value) const { return AddUnits(value, TimeSpan::TicksPerHour, "AddHours"); }
DateTime DateTime::AddDays(double value) const { return AddUnits(value, TimeSpan::TicksPerDay, "AddDays"); }

// Works on a running month number, so that crossing a year needs no special case.
DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) {
        OutOfRange("AddMonths: " + std::to_string(months) + " months is out of range (-120000..120000)");
    }
    int y, m, d;
    Civil(y, m, d);
    // January 2024 less one month gives 2024 * 12 + 0 - 1 = 24287, which divides into year 2023
    // and month 12.
    std::int64_t index = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    std::int64_t year = index >= 0 ? index / 12 : -1;
    int month = static_cast<int>(index - year * 12) + 1;
    if (year < 1 || year > 9999) OutOfRange("AddMonths: the result is outside 0001-01-01..9999-12-31");
    int last = DaysInMonth(static_cast<int>(year), month);
    // The day must be shortened before DateToTicks, which would throw for a date such as February
    // 30.
    if (d > last) d = last;
    return DateTime(DateToTicks(static_cast<int>(year), month, d) + ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddYears(int years) const {
    // This bound keeps years * 12 within what AddMonths accepts, 120000 either way, and the sum
    // below from overflowing.
    if (years < -10'000 || years > 10'000) {
        OutOfRange("AddYears: " + std::to_string(years) + " years is out of range (-10000..10000)");
    }
    int y = Year() + years;
    // Checked here so that the error names AddYears. The day rule comes from AddMonths: February
    // 29 plus one year is February 28.
    if (y < 1 || y > 9999) OutOfRange("AddYears: the result is outside 0001-01-01..9999-12-31");
    return AddMonths(years * 12);
}

TimeSpan DateTime::LocalUtcOffset(DateTime dt) {
    // localtime_r need not reread the TZ variable by itself, so it is done explicitly on each
    // call.
    tzset();
    std::time_t t;
    if (dt.kind_ == DateTimeKind::Utc) {
        std::int64_t seconds = (dt.ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
        // Division truncates toward zero, so times before the epoch are moved down to the second
        // that contains them: half a second before it gives 0, then -1.
        if (dt.ticks_ < UnixEpochTicks && (dt.ticks_ - UnixEpochTicks) % TimeSpan::TicksPerSecond != 0) --seconds;
        t = static_cast<std::time_t>(seconds);
    } else {
        int y, m, d;
        dt.Civil(y, m, d);
        std::tm fields{};
        fields.tm_year = y - 1900;
        fields.tm_mon = m - 1;
        fields.tm_mday = d;
        fields.tm_hour = dt.Hour();
        fields.tm_min = dt.Minute();
        fields.tm_sec = dt.Second();
        // A negative value leaves it to mktime to decide whether daylight saving time applies on
        // that date.
        fields.tm_isdst = -1;
        t = std::mktime(&fields);
        if (t == static_cast<std::time_t>(-1) && fields.tm_year != 69) return TimeSpan();
    }
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan();
    // tm_gmtoff counts seconds east of UTC, so the offset is positive there and is added to UTC to
    // get local time.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // The Utc label makes LocalUtcOffset read the ticks as UTC even when this value is
    // Unspecified.
    DateTime utc(ticks_, DateTimeKind::Utc, 0);
    std::int64_t local = ticks_ + LocalUtcOffset(utc).Ticks();
    // Like the clock itself, a local time beyond the calendar is held at its ends.
    if (local < 0) local = 0;
    if (local > MaxTicks) local = MaxTicks;
    return DateTime(local, DateTimeKind::Local, 0);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is looked up for the local reading, then subtracted, the reverse of ToLocalTime.
    std::int64_t utc = ticks_ - LocalUtcOffset(DateTime(ticks_, DateTimeKind::Local, 0)).Ticks();
    // Held at the calendar's ends too, so neither conversion throws near the first or last day.
    if (utc < 0) utc = 0;
    if (utc > MaxTicks) utc = MaxTicks;
    return DateTime(utc, DateTimeKind::Utc, 0);
}

}  // namespace engine
