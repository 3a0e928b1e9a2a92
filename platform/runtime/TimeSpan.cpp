/*
 * Holds a span as one signed 64-bit tick count and converts it from units and text and back to
 * text. Construction and arithmetic end in a range check, so a value that does not fit throws
 * instead of wrapping. Printing splits the magnitude into days, hours, minutes, seconds and
 * fraction once, then hands these parts to a standard layout or to a loop over a custom format.
 * Reading goes the other way: ParseSpan collects the parts through a cursor, checks their ranges
 * and joins them, and Parse and TryParse differ only in how they report its result.
 */
#include "platform/runtime/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/runtime/FormatError.h"
#include "platform/runtime/TextCursor.h"

namespace engine {
namespace {

// Shared by the From* functions, with what naming the caller in the error. The product is
// range-checked while it is still a double, because converting an out-of-range double to an
// integer is undefined. The cast drops the part below one tick: 1.5 seconds gives 15000000 ticks,
// and -0.00000019 seconds gives -1.
TimeSpan FromUnits(double value, std::int64_t ticksPerUnit, const char* what) {
    if (std::isnan(value)) throw std::invalid_argument(std::string("TimeSpan::") + what + ": value is NaN");
    double ticks = value * static_cast<double>(ticksPerUnit);
    // 2^63 is exactly representable; anything at or beyond it overflows.
    if (!(ticks < 9223372036854775808.0) || ticks < -9223372036854775808.0) {
        throw std::overflow_error(std::string("TimeSpan::") + what + ": value out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::int64_t CheckedTicks(long double total, const char* what) {
    if (total > static_cast<long double>(INT64_MAX) || total < static_cast<long double>(INT64_MIN)) {
        throw std::overflow_error(std::string("TimeSpan: ") + what + " out of range");
    }
    return static_cast<std::int64_t>(total);
}

// The width is a minimum: 7 at width 2 gives "07", while 123 at width 2 stays "123". Callers pass
// non-negative values, since a minus sign would count as a digit and end up behind the zeros.
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

// The parts need not lie in their clock ranges and may differ in sign, because only the sum is
// checked: (0, 90, 0) is an hour and a half, and (1, -30, 0) is 30 minutes.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(CheckedTicks(static_cast<long double>(hours) * TicksPerHour +
                              static_cast<long double>(minutes) * TicksPerMinute +
                              static_cast<long double>(seconds) * TicksPerSecond,
                          "hours, minutes and seconds")) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(CheckedTicks(
          static_cast<long double>(days) * TicksPerDay + static_cast<long double>(hours) * TicksPerHour +
              static_cast<long double>(minutes) * TicksPerMinute + static_cast<long double>(seconds) * TicksPerSecond +
              static_cast<long double>(milliseconds) * TicksPerMillisecond,
          "days, hours, minutes, seconds and milliseconds")) {}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay, "FromDays"); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute, "FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond, "FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond, "FromMilliseconds"); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result;
    // The builtin returns true when the exact sum does not fit and does so without the undefined
    // behaviour of a signed overflow, so the test must come before result is used.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan::Add: result out of range");
    }
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
        throw std::overflow_error("TimeSpan::Subtract: result out of range");
    }
    return TimeSpan(result);
}

// The 64-bit range has one more negative value than positive ones, so -INT64_MIN does not fit.
// Duration refuses the same value for the same reason.
TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan::Negate: the minimum span has no negation");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan::Duration: the minimum span has no absolute value");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    // Work on the magnitude as unsigned so that MinValue prints too.
    bool negative = ticks_ < 0;
    // Subtracting from zero in unsigned arithmetic is well defined for every input: INT64_MIN
    // becomes 2^63, which the signed type could not hold.
    std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    auto days = static_cast<std::int64_t>(mag / TicksPerDay);
    // Days are taken off first, so hours stays below 24 without a modulo. For 900615000000 ticks
    // the parts are 1 day, 1 hour, 1 minute, 1 second and a fraction of 5000000.
    std::uint64_t rest = mag % TicksPerDay;
    auto hours = static_cast<std::int64_t>(rest / TicksPerHour);
    auto minutes = static_cast<std::int64_t>((rest / TicksPerMinute) % 60);
    auto seconds = static_cast<std::int64_t>((rest / TicksPerSecond) % 60);
    auto fraction = static_cast<std::int64_t>(rest % TicksPerSecond);

    // The standard forms differ in the days' separator, whether days and the
    // fraction always show, the hours' width and trailing zeros of the fraction.
    auto standard = [&](char daySep, bool allParts, int hourWidth, bool trimFraction) {
        std::string out;
        if (negative) out += '-';
        if (allParts || days != 0) {
            out += std::to_string(days);
            out += daySep;
        }
        AppendPadded(out, hours, hourWidth);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        // Only "g" trims, and it gets here only with a nonzero fraction, so at least one digit is
        // left after the point.
        if (allParts || fraction != 0) {
            std::string f;
            AppendPadded(f, fraction, 7);
            while (trimFraction && !f.empty() && f.back() == '0') f.pop_back();
            out += '.';
            out += f;
        }
        return out;
    };
    // A span of 1 day, 1:01:01 and half a second prints as "1.01:01:01.5000000" with "c",
    // "1:1:01:01.5" with "g" and "1:01:01:01.5000000" with "G".
    if (format.empty() || format == "c" || format == "t" || format == "T") return standard('.', false, 2, false);
    if (format == "g") return standard(':', false, 1, true);
    if (format == "G") return standard(':', true, 2, false);
    // One character is always taken as a standard format, so a custom format of a single specifier
    // has to be written with '%', as in "%h".
    if (format.size() == 1) {
        throw FormatError("TimeSpan format \"" + std::string(format) + "\" is not a known standard format");
    }

    // Custom format: the sign is never printed; literals must be quoted or escaped.
    auto fail = [&](const std::string& why) {
        throw FormatError("TimeSpan format \"" + std::string(format) + "\": " + why);
    };
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // The run is measured for every character, but only the letter cases consume it whole;
        // quotes, escapes and '%' advance i by their own length.
        std::size_t run = RunAt(format, i);
        switch (c) {
            case 'd':
                if (run > 8) fail("more than 8 'd'");
                AppendPadded(out, days, static_cast<int>(run));
                i += run;
                break;
            case 'h':
            case 'm':
            case 's': {
                if (run > 2) fail(std::string("more than 2 '") + c + "'");
                std::int64_t v = c == 'h' ? hours : c == 'm' ? minutes : seconds;
                AppendPadded(out, v, static_cast<int>(run));
                i += run;
                break;
            }
            case 'f':
            case 'F': {
                if (run > 7) fail(std::string("more than 7 '") + c + "'");
                std::string f;
                AppendPadded(f, fraction, 7);
                // Keeps the leading digits and so truncates, not rounds: a fraction of 1290000
                // under "f" gives "1". With 'F' the result may become empty, while a point written
                // before it as a literal stays.
                f.resize(run);
                if (c == 'F') {
                    while (!f.empty() && f.back() == '0') f.pop_back();
                }
                out += f;
                i += run;
                break;
            }
            case '\'':
            case '"': {
                // The text ends at the next quote of the same kind, so the other kind can stand
                // inside it. An empty pair prints nothing.
                std::size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) fail("unterminated quoted text");
                out.append(format.substr(i + 1, end - i - 1));
                i = end + 1;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) fail("'\\' at the end");
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                // Only the '%' is skipped; the next turn of the loop handles what follows as
                // usual.
                if (i + 1 >= format.size() || format[i + 1] == '%') fail("'%' must be followed by a specifier");
                ++i;
                break;
            default: fail(std::string("unquoted literal '") + c + "'");
        }
    }
    return out;
}

namespace {

struct SpanCursor : TextCursor {
    using TextCursor::TextCursor;
    // Digits as a number; nullopt when none. Sets width to the digit count.
    std::optional<std::uint64_t> Number(int& width) {
        // Once v passes the limit, further digits are read but no longer added, so v stays near
        // 10^12 at most and cannot wrap. The cursor still moves past the whole run, which lets the
        // syntax after it be checked.
        std::uint64_t v = 0;
        width = 0;
        while (!AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            // Far beyond any valid component: stays too large, so the range checks refuse it.
            if (v <= 100'000'000'000ULL) v = v * 10 + static_cast<std::uint64_t>(text[pos] - '0');
            ++pos;
            ++width;
        }
        if (width == 0) return std::nullopt;
        return v;
    }
};

enum class SpanParse { Ok, Format, Overflow };

// Malformed text is reported as Format even if a component is also too large, because ranges are
// checked only after the whole text has been read. The output ticks is written only on Ok.
SpanParse ParseSpan(std::string_view text, std::int64_t& ticks) {
    text = TrimSpaces(text);
    SpanCursor c{text};
    bool negative = c.Accept('-');
    int w = 0;
    auto first = c.Number(w);
    if (!first) return SpanParse::Format;
    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool hadDays = false;
    // A lone number counts as days: "5" is five days, while "5:00" is five hours.
    if (c.AtEnd()) {
        days = *first;
    } else {
        if (c.Accept('.')) {
            days = *first;
            hadDays = true;
            auto h = c.Number(w);
            if (!h) return SpanParse::Format;
            hours = *h;
            if (!c.Accept(':')) return SpanParse::Format;
        } else if (c.Accept(':')) {
            hours = *first;
        } else {
            return SpanParse::Format;
        }
        auto m = c.Number(w);
        if (!m) return SpanParse::Format;
        minutes = *m;
        if (c.Accept(':')) {
            auto s = c.Number(w);
            if (!s) return SpanParse::Format;
            seconds = *s;
            // Until a third colon shows up, "1:2:3" reads as hours, minutes and seconds. In
            // "1:2:3:4" the values move up to 1 day, 2 hours and 3 minutes, and 4 becomes the
            // seconds.
            if (c.Accept(':')) {
                // d:h:mm:ss form: shift the parts up by one.
                if (hadDays) return SpanParse::Format;
                days = hours;
                hours = minutes;
                minutes = seconds;
                auto s2 = c.Number(w);
                if (!s2) return SpanParse::Format;
                seconds = *s2;
            }
            if (c.Accept('.')) {
                std::string_view digits = DigitRun(c);
                if (digits.empty()) return SpanParse::Format;
                fraction = static_cast<std::uint64_t>(FractionTicks(digits));
            }
        }
        if (!c.AtEnd()) return SpanParse::Format;
    }
    // "24:00:00" is therefore an overflow and does not carry into a day. The fraction may carry,
    // though: "0:00:59.99999995" rounds up to a full minute.
    if (hours > 23 || minutes > 59 || seconds > 59) return SpanParse::Overflow;
    // The limit is 10675199 days. Checking it before the multiplication keeps the unsigned sum
    // below from wrapping, so the last check on mag can be relied on.
    if (days > static_cast<std::uint64_t>(INT64_MAX / TimeSpan::TicksPerDay)) return SpanParse::Overflow;
    std::uint64_t mag = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                        minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // A negative span may be one tick larger in magnitude, which lets the text of MinValue be read
    // back. The negation below is done unsigned for that value.
    if (mag > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0)) return SpanParse::Overflow;
    ticks = negative ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
    return SpanParse::Ok;
}

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view text) {
    std::int64_t ticks = 0;
    switch (ParseSpan(text, ticks)) {
        case SpanParse::Ok: return TimeSpan(ticks);
        case SpanParse::Overflow:
            throw std::overflow_error("TimeSpan::Parse: a component of \"" + std::string(text) + "\" is out of range");
        case SpanParse::Format: break;
    }
    throw FormatError("TimeSpan::Parse: \"" + std::string(text) + "\" is not a time span ([-][d.]hh:mm:ss[.fffffff])");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    std::int64_t ticks = 0;
    if (ParseSpan(text, ticks) != SpanParse::Ok) return std::nullopt;
    return TimeSpan(ticks);
}

}  // namespace engine
