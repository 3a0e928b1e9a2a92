// Text of DateTime: invariant-culture formatting and parsing.
#include <cstdlib>
#include <string>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/FormatError.h"
#include "platform/runtime/TextCursor.h"

namespace engine {
namespace {

// Three-letter forms are cut from these names, so the first three letters of each must serve as
// its abbreviation.
constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
// The order follows the DayOfWeek values, which index it directly, with Sunday at 0.
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum: 7 at width 2 gives "07", but 2024 at width 2 stays "2024". A minus sign
// is not counted in it.
void Pad(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// Turns a one-letter standard format into the custom format it stands for; any other length is
// returned unchanged. The value is passed by reference because some letters also require it in UTC
// before its fields are read.
std::string Expand(std::string_view format, DateTime& value) {
    if (format.size() != 1) return std::string(format);
    switch (format[0]) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M':
        case 'm': return "MMMM dd";
        case 'o':
        // The quotes make the separators plain text for the loop in ToString.
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // Only a Local value is shifted; an Unspecified one is printed as it stands, although
            // the text says GMT.
            if (value.Kind() == DateTimeKind::Local) value = value.ToUniversalTime();
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        // Unlike 'R', this also shifts an Unspecified value, which ToUniversalTime reads as local.
        case 'U': value = value.ToUniversalTime(); return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'y':
        case 'Y': return "yyyy MMMM";
        default: throw FormatError("DateTime format \"" + std::string(format) + "\" is not a known standard format");
    }
}

// The number of z letters picks the form: for five and a half hours, 1 gives "+5", 2 gives "+05"
// and 3 or more "+05:30".
void AppendOffset(std::string& out, TimeSpan offset, int digits) {
    std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    // The sign is written first and then dropped, so that the division and remainder work on a
    // positive count: -210 minutes becomes "-03:30".
    if (minutes < 0) minutes = -minutes;
    Pad(out, minutes / 60, digits == 1 ? 1 : 2);
    if (digits >= 3) {
        out += ':';
        Pad(out, minutes % 60, 2);
    }
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G"); }

// Walks the format from left to right, one step per specifier, after Expand has replaced a
// standard letter. The fields come from value, which Expand may have moved to UTC, while errors
// quote the format as the caller gave it.
std::string DateTime::ToString(std::string_view spec) const {
    if (spec.empty()) spec = "G";
    DateTime value = *this;
    const std::string format = Expand(spec, value);
    auto fail = [&](const std::string& why) {
        throw FormatError("DateTime format \"" + std::string(spec) + "\": " + why);
    };
    int year, month, day;
    value.Civil(year, month, day);
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // run is the number of format characters this step uses up; cases that read a different
        // amount set it again before i moves on.
        std::size_t run = RunAt(format, i);
        int n = static_cast<int>(run);
        switch (c) {
            case 'y':
                if (n <= 2) {
                    // One or two letters show the year within its century: 2005 gives "5" or "05".
                    // More letters show the full year, padded to their number.
                    Pad(out, year % 100, n);
                } else {
                    Pad(out, year, n);
                }
                break;
            case 'M':
                if (n <= 2) {
                    Pad(out, month, n);
                } else {
                    out += n == 3 ? std::string(kMonthNames[month - 1], 3) : kMonthNames[month - 1];
                }
                break;
            case 'd':
                if (n <= 2) {
                    Pad(out, day, n);
                } else {
                    const char* name = kDayNames[static_cast<int>(value.DayOfWeek())];
                    out += n == 3 ? std::string(name, 3) : name;
                }
                break;
            case 'H': Pad(out, value.Hour(), n >= 2 ? 2 : 1); break;
            // Midnight and noon both show as 12 on the twelve-hour clock, and 13 as 1.
            case 'h': Pad(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, n >= 2 ? 2 : 1); break;
            case 'm': Pad(out, value.Minute(), n >= 2 ? 2 : 1); break;
            case 's': Pad(out, value.Second(), n >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                // Must come before the resize below, which would otherwise lengthen the seven
                // digits with null characters.
                if (n > 7) fail(std::string("more than 7 '") + c + "'");
                std::string f;
                // The ticks within the second are written as seven digits and cut to the first n,
                // without rounding: 1234567 ticks under "fff" give "123".
                Pad(f, value.ticks_ % TimeSpan::TicksPerSecond, 7);
                f.resize(run);
                // Capital F drops trailing zeros, so half a second under "FFF" gives "5".
                if (c == 'F') {
                    while (!f.empty() && f.back() == '0') f.pop_back();
                    // When no digit is left, the point already written goes as well: "ss.FFF" on a
                    // whole second gives just the seconds.
                    if (f.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += f;
                break;
            }
            case 't': {
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                out += n == 1 ? std::string(designator, 1) : designator;
                break;
            }
            case 'g': out += "A.D."; break;
            case 'K':
                // An Unspecified value writes nothing here, so its text carries no zone.
                if (value.kind_ == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (value.kind_ == DateTimeKind::Local) {
                    AppendOffset(out, LocalUtcOffset(value), 3);
                }
                break;
            case 'z': {
                // Here an Unspecified value does get an offset, that of local time.
                TimeSpan offset = value.kind_ == DateTimeKind::Utc ? TimeSpan() : LocalUtcOffset(value);
                AppendOffset(out, offset, n);
                break;
            }
            case ':':
            case '/':
                // One character is written, so one is consumed; repeated separators are handled
                // one by one.
                run = 1;
                out += c;
                break;
            case '\'':
            case '"': {
                // Only the same quote character closes the text, so the other kind can stand
                // inside it.
                std::size_t end = format.find(c, i + 1);
                if (end == std::string::npos) fail("unterminated quoted text");
                out.append(format, i + 1, end - i - 1);
                run = end + 1 - i;
                break;
            }
            case '\\':
                if (i + 1 >= format.size()) fail("'\\' at the end");
                out += format[i + 1];
                run = 2;
                break;
            case '%':
                // The sign itself prints nothing, and the next step handles the specifier. It
                // makes a lone letter a custom format: "%d" has two characters, so Expand leaves
                // it alone and the day is printed, not the short date.
                if (i + 1 >= format.size() || format[i + 1] == '%') fail("'%' must be followed by a specifier");
                run = 1;
                break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

namespace {

struct DateCursor : TextCursor {
    using TextCursor::TextCursor;
    // 1..maxDigits digits; false when none.
    bool Number(int maxDigits, int& value, int& digits) {
        value = 0;
        digits = 0;
        // Stopping at maxDigits leaves further digits for the next check to refuse, and keeps the
        // value small enough not to overflow.
        while (!AtEnd() && text[pos] >= '0' && text[pos] <= '9' && digits < maxDigits) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        return digits > 0;
    }
};

// Empty when it parsed; otherwise what is wrong.
std::string ParseDate(std::string_view text, DateTime& result) {
    text = TrimSpaces(text);
    DateCursor c{text};
    int a = 0, b = 0, y = 0, digits = 0, yearDigits = 0;
    int year, month, day;
    // The length of this first number helps choose the layout: four digits and a dash start a
    // year, one or two digits and a slash a month.
    if (!c.Number(4, a, digits)) return "no date";
    if (digits == 4 && c.Accept('-')) {
        year = a;
        if (!c.Number(2, b, digits) || digits != 2) return "the month is not two digits";
        month = b;
        if (!c.Accept('-') || !c.Number(2, b, digits) || digits != 2) return "the day is not two digits";
        day = b;
    } else {
        if (digits > 2 || !c.Accept('/')) return "the date is neither M/d/yyyy nor yyyy-MM-dd";
        month = a;
        if (!c.Number(2, b, digits) || !c.Accept('/')) return "the day is missing";
        day = b;
        if (!c.Number(4, y, yearDigits) || yearDigits != 4) return "the year is not four digits";
        year = y;
    }
    if (year < 1 || year > 9999) return "the year is out of range";
    if (month < 1 || month > 12) return "the month is out of range";
    // The year and month are checked above because DaysInMonth throws for bad ones, whereas this
    // function reports errors as text.
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return "the day is out of range";

    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    bool zone = false;
    std::int64_t offsetTicks = 0;
    // A date alone is complete and means midnight; a zone is looked for only after a time.
    if (!c.AtEnd()) {
        if (!c.Accept('T') && !c.Accept(' ')) return "unexpected text after the date";
        while (c.Accept(' ')) {}
        // The hour may have one digit, but minutes and seconds need two.
        if (!c.Number(2, hour, digits)) return "the hour is missing";
        if (!c.Accept(':') || !c.Number(2, minute, digits) || digits != 2) return "the minute is not two digits";
        if (c.Accept(':')) {
            if (!c.Number(2, second, digits) || digits != 2) return "the second is not two digits";
            if (c.Accept('.')) {
                std::string_view digits = DigitRun(c);
                if (digits.empty()) return "the fraction of a second is empty";
                // Kept as ticks, not as a field, because rounding can fill a whole second:
                // .99999999 becomes 10000000 ticks.
                fraction = FractionTicks(digits);
            }
        }
        if (hour > 23) return "the hour is out of range";
        if (minute > 59) return "the minute is out of range";
        if (second > 59) return "the second is out of range";
        if (c.Accept('Z')) {
            zone = true;
        } else if (c.Peek() == '+' || c.Peek() == '-') {
            bool negative = c.Peek() == '-';
            ++c.pos;
            int oh = 0, om = 0;
            if (!c.Number(2, oh, digits) || digits != 2) return "the zone hours are not two digits";
            // The colon is optional, so "+0530" and "+05:30" read the same.
            c.Accept(':');
            if (!c.Number(2, om, digits) || digits != 2) return "the zone minutes are not two digits";
            if (oh > 14 || om > 59) return "the zone offset is out of range";
            zone = true;
            offsetTicks = (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
        }
        if (!c.AtEnd()) return "unexpected text after the time";
    }
    // The fields have passed their checks by now, so this constructor does not throw.
    DateTime local(year, month, day, hour, minute, second);
    // Adding the fraction here lets a rounded-up second carry into the minute, hour or day. Only
    // the last second of the calendar can overshoot, which is tested next.
    std::int64_t ticks = local.Ticks() + fraction;
    if (ticks > DateTime::MaxTicks) return "the time, its fraction rounded to the tick, is past the last one";
    if (zone) {
        // Local time is UTC plus the offset, so the offset is taken away: 2024-01-01T00:00+05:30
        // is 2023-12-31 18:30 UTC.
        std::int64_t utc = ticks - offsetTicks;
        if (utc < 0 || utc > DateTime::MaxTicks) return "the time with its zone is out of range";
        // The text's own offset is not kept; the same moment is expressed in this machine's zone.
        result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    } else {
        result = DateTime(ticks, DateTimeKind::Unspecified);
    }
    return {};
}

}  // namespace

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    std::string error = ParseDate(text, result);
    // The message quotes the text as passed in, before its outer spaces were trimmed.
    if (!error.empty()) throw FormatError("DateTime::Parse: \"" + std::string(text) + "\": " + error);
    return result;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateTime result;
    // Malformed text yields an empty optional with no exception raised on the way, since ParseDate
    // returns its reason as a string.
    if (!ParseDate(text, result).empty()) return std::nullopt;
    return result;
}

}  // namespace engine
