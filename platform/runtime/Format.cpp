/*
 * Turns a typed value into text under a format string, and fills "{index,alignment:format}" items
 * in a composite string. A finite number is first broken into a NumberDigits: a sign, a digit
 * string, and a scale that says how many of those digits stand before the decimal point.
 * ParseStandard then decides the path: a letter with an optional precision goes to StandardText,
 * other formats to CustomText, which first measures a section and then writes it. Both round the
 * digits before laying them out. An empty result from StandardText is a signal to ToString to use
 * the shortest round-trip digits instead. Malformed formats end in a FormatError.
 */
#include "platform/runtime/Format.h"

#include <cmath>
#include <optional>
#include <vector>

#include "platform/runtime/NumberDigits.h"

namespace engine {
namespace {

constexpr int kDoubleCustomPrecision = 15;
constexpr int kFloatCustomPrecision = 7;
// For a double this is just the point where plain digits give way to scientific form, since its
// digits come from the shortest round trip. For a float the value is also rounded to this many
// digits.
constexpr int kDoubleGeneralPrecision = 15;
constexpr int kFloatGeneralPrecision = 7;
// A float's round-trip text ("R") stays in plain digits up to this many.
constexpr int kFloatRoundTripPrecision = 9;
// "N99999999" would build a string of a hundred million digits.
constexpr int kMaxPrecision = 99;
// Widest field a composite item pads to.
constexpr int kMaxAlignment = 1000;

// Being noreturn lets StandardText end its switch in a call to this without a return after it.
[[noreturn]] void Fail(std::string_view format, const std::string& why) {
    throw FormatError("format \"" + std::string(format) + "\": " + why);
}

// The letter keeps its case, because 'x', 'e' and 'g' choose lower-case output.
struct Standard {
    char letter;
    int precision;  // -1: none given
};

// A letter followed by at most nine digits is a standard format; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G', -1};
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    // Nine digits at most means the sum below stays within an int, so the precision limit can be
    // tested after the loop.
    if (format.size() > 10) return std::nullopt;
    int precision = -1;
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return std::nullopt;
        // Starting from -1 keeps "F0" (precision 0) apart from "F" (none given). For "N12" the
        // value goes -1, 1, 12.
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    // The format is known to be standard by now, so too large a precision throws instead of being
    // read as custom text.
    if (precision > kMaxPrecision) {
        Fail(format, "precision " + std::to_string(precision) + " is above " + std::to_string(kMaxPrecision));
    }
    return Standard{c, precision};
}

// Places outside the stored digits read as zero, on both sides. With 0.05 held as digits "5" and
// scale -1, the first two decimals are indexes -1 and 0, giving "05".
char DigitAt(const NumberDigits& n, int index) {
    if (index < 0 || index >= static_cast<int>(n.digits.size())) return '0';
    return n.digits[static_cast<std::size_t>(index)];
}

void AppendGrouped(std::string& out, const std::string& whole) {
    std::size_t first = whole.size() % 3;
    // A length divisible by three starts with a full group, or "123456" would begin with a comma.
    // "1234567" has a first group of one and gives "1,234,567".
    if (first == 0) first = 3;
    out.append(whole, 0, first);
    for (std::size_t i = first; i < whole.size(); i += 3) {
        out += ',';
        out.append(whole, i, 3);
    }
}

// Integer part and `decimals` places of a rounded number.
void AppendFixed(std::string& out, const NumberDigits& n, int decimals, bool grouped) {
    std::string whole;
    if (n.scale > 0) {
        for (int i = 0; i < n.scale; ++i) whole += DigitAt(n, i);
    } else {
        whole = "0";
    }
    if (grouped) {
        AppendGrouped(out, whole);
    } else {
        out += whole;
    }
    if (decimals > 0) {
        out += '.';
        // Decimal place k lies k digits after the integer part. 12.5 has digits "125" and scale 2,
        // so two places read indexes 2 and 3 and give "50".
        for (int k = 0; k < decimals; ++k) out += DigitAt(n, n.scale + k);
    }
}

// minDigits pads with zeros but does not cut a longer exponent: 5 with three digits and a positive
// sign gives "E+005". A minus is written whatever positiveSign says.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign) {
    out += letter;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (positiveSign) {
        out += '+';
    }
    std::string digits = std::to_string(exponent);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// The general form: plain digits, or scientific when the exponent is large or small.
std::string GeneralText(const NumberDigits& n, int maxDigits, char expLetter) {
    std::string out;
    if (n.negative) out += '-';
    int digPos = n.scale;
    bool scientific = false;
    // digPos is the count of integer digits. 0.0001 has scale -3 and stays plain; 0.00001 has
    // scale -4 and becomes "1E-05". In scientific form one digit goes before the point and the
    // rest follow it.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t di = 0;
    const std::string& d = n.digits;
    if (digPos > 0) {
        do {
            out += di < d.size() ? d[di++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // After the integer loop digPos is 0 or still negative. Negative means zeros between the point
    // and the first digit: scale -3 writes three, so digits "1" become "0.0001".
    if (di < d.size() || digPos < 0) {
        out += '.';
        while (digPos < 0) {
            out += '0';
            ++digPos;
        }
        out.append(d, di, std::string::npos);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expLetter, 2, true);
    return out;
}

// The per-mille sign in UTF-8; in a custom format it multiplies by 1000.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// substr shortens at the end of the text, so a cut-off sign simply fails to match; i must not be
// past the end.
bool PerMilleAt(std::string_view format, std::size_t i) { return format.substr(i, kPerMille.size()) == kPerMille; }

std::string Symbol(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// The integer's full digits (trailing zeros included).
std::string IntegerText(const NumberDigits& n) {
    std::string text;
    for (int i = 0; i < n.scale; ++i) text += DigitAt(n, i);
    return text.empty() ? "0" : text;
}

// n is a copy because most cases round or rescale it. rawBits and bitWidth matter to 'X' alone,
// which prints bits, not a signed value.
std::string StandardText(NumberDigits n, Standard s, std::string_view format, FormatArg::Type type,
                         std::uint64_t rawBits, int bitWidth) {
    const bool integer = !n.floating;
    // Clearing this bit upper-cases an ASCII letter; ParseStandard lets nothing but letters
    // through.
    const char letter = static_cast<char>(s.letter & ~0x20);  // upper case
    int precision = s.precision;
    std::string out;
    switch (letter) {
        case 'N':
        case 'F': {
            if (precision < 0) precision = 2;
            // Round counts from the first significant digit, so the integer digits are added:
            // 12.345 with "F1" keeps 2 + 1 digits. AppendFixed must come afterwards, as rounding
            // 9.99 to 10.0 adds an integer digit.
            n.Round(n.scale + precision);
            if (n.negative) out += '-';
            AppendFixed(out, n, precision, letter == 'N');
            return out;
        }
        case 'P': {
            if (precision < 0) precision = 2;
            // Moving the point two places multiplies by 100: 0.1234 goes from scale 0 to 2 and
            // prints "12.34 %". Zero keeps its scale, as a larger one would print extra integer
            // zeros.
            if (!n.IsZero()) n.scale += 2;
            n.Round(n.scale + precision);
            if (n.negative) out += '-';
            AppendFixed(out, n, precision, true);
            out += " %";
            return out;
        }
        case 'E': {
            if (precision < 0) precision = 6;
            // One digit stands before the point, hence the + 1. 1234.5 with "E2" keeps "123" at
            // scale 4 and prints "1.23E+003".
            n.Round(precision + 1);
            if (n.negative) out += '-';
            out += n.IsZero() ? '0' : n.digits[0];
            if (precision > 0) {
                out += '.';
                for (int k = 1; k <= precision; ++k) out += DigitAt(n, k);
            }
            AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, s.letter, 3, true);
            return out;
        }
        case 'D': {
            if (!integer) Fail(format, "'D' takes integers only");
            if (n.negative) out += '-';
            std::string digits = IntegerText(n);
            // The precision is a minimum number of digits and the sign is not counted: -42 with
            // "D5" gives "-00042".
            if (precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
            out += digits;
            return out;
        }
        case 'X': {
            if (!integer) Fail(format, "'X' takes integers only");
            // A negative Int32 arrives sign-extended to 64 bits. Without the mask -1 would print
            // sixteen F's instead of eight.
            std::uint64_t bits = bitWidth == 32 ? (rawBits & 0xFFFFFFFFULL) : rawBits;
            const char* hex = s.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string digits;
            // Digits are found from the lowest four bits upwards, so each goes in front. Running
            // the body before the test makes zero print "0".
            do {
                digits.insert(digits.begin(), hex[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            if (precision > static_cast<int>(digits.size())) out.append(precision - digits.size(), '0');
            out += digits;
            return out;
        }
        case 'G': {
            char expLetter = s.letter == 'g' ? 'e' : 'E';
            if (integer) {
                // Passing the integer's own digit count as the limit keeps it out of scientific
                // form, however long it is. "G0" counts as no precision here.
                if (precision <= 0) return GeneralText(n, n.scale, expLetter);
                n.Round(precision);
                return GeneralText(n, precision, expLetter);
            }
            if (precision <= 0) {
                if (type == FormatArg::Type::Float) {
                    // 12345678f rounds to 1234568 at scale 8, which is above seven, and prints
                    // "1.234568E+07".
                    n.Round(kFloatGeneralPrecision);
                    if (n.IsZero()) n.negative = false;  // the engine prints -0f as "0"
                    return GeneralText(n, kFloatGeneralPrecision, expLetter);
                }
                return std::string();  // handled by the caller: shortest digits
            }
            n.Round(precision);
            return GeneralText(n, precision, expLetter);
        }
        case 'R':
            if (integer) return GeneralText(n, n.scale, 'E');
            return std::string();  // handled by the caller: shortest digits
        // A single unknown letter counts as a standard format, so "y" throws here and is not
        // printed as literal text.
        default: Fail(format, std::string("'") + s.letter + "' is not a known standard format");
    }
}

// ---- custom numeric formats ----

// The start of section `wanted` (0, 1 or 2), or 0 when that section is missing or empty.
std::size_t FindSection(std::string_view format, int wanted) {
    if (wanted == 0) return 0;
    std::size_t i = 0;
    int section = 0;
    while (i < format.size()) {
        char c = format[i++];
        // Quoted and escaped characters are stepped over so that a ';' among them does not end a
        // section.
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i] != c) ++i;
            if (i < format.size()) ++i;
        } else if (c == '\\') {
            if (i < format.size()) ++i;
        } else if (c == ';') {
            if (++section == wanted) {
                // Nothing between this ';' and the next one, or the end, means the section is
                // empty and the first is used. For "0.0;(0.0)" section 1 starts at index 4.
                if (i < format.size() && format[i] != ';') return i;
                return 0;
            }
        }
    }
    return 0;
}

// Positions count digit placeholders ('0' and '#') from the section's start, not characters.
// "#,##0.0#" gives digitCount 6, decimalPos 4, firstDigit 3 (placeholders before the first '0')
// and lastDigit 5 (placeholders up to and including the last '0'). firstDigit keeps its huge start
// value when there is no '0'.
struct SectionInfo {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    int scaleAdjust = 0;
    bool thousandSeps = false;
    bool scientific = false;
};

// This pass must read quotes, escapes and exponents the same way as the writing loop in
// CustomText, or the counts no longer fit the placeholders met there.
SectionInfo ScanSection(std::string_view format, std::size_t start) {
    SectionInfo s;
    int thousandPos = -1;
    int thousandCount = 0;
    std::size_t i = start;
    while (i < format.size()) {
        char c = format[i++];
        if (c == ';') break;
        switch (c) {
            case '#': ++s.digitCount; break;
            case '0':
                if (s.firstDigit == 0x7FFFFFFF) s.firstDigit = s.digitCount;
                ++s.digitCount;
                s.lastDigit = s.digitCount;
                break;
            case '.':
                if (s.decimalPos < 0) s.decimalPos = s.digitCount;
                break;
            case ',':
                // A comma has two meanings, settled by where it stands. Between digits it asks for
                // group separators; directly before the decimal point, or after the last
                // placeholder when there is none, each one divides by 1000. thousandPos and
                // thousandCount remember the latest run until that is known.
                if (s.digitCount > 0 && s.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == s.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        s.thousandSeps = true;
                    }
                    thousandPos = s.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': s.scaleAdjust += 2; break;
            case '\xE2':
                // Other characters begin with the same byte, so the whole sign is compared. i has
                // already moved past the first byte, hence the - 1.
                if (PerMilleAt(format, i - 1)) {
                    s.scaleAdjust += 3;
                    i += kPerMille.size() - 1;
                }
                break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != c) ++i;
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case 'E':
            case 'e':
                // An 'E' is an exponent only with a '0' after it, or a sign and a '0'; otherwise
                // it is plain text. The zeros are skipped so that they are not counted as digit
                // placeholders.
                if ((i < format.size() && format[i] == '0') ||
                    (i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0')) {
                    while (++i < format.size() && format[i] == '0') {}
                    s.scientific = true;
                }
                break;
            default: break;
        }
    }
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        // "0,," ends with thousandPos 1, count 2 and decimalPos 1, so the scale drops by 6 and
        // 12345678 prints as "12".
        if (thousandPos == s.decimalPos) {
            s.scaleAdjust -= thousandCount * 3;
        } else {
            s.thousandSeps = true;
        }
    }
    return s;
}

// Must run before CustomText writes anything: its loop looks for the closing quote without testing
// whether one was found.
void CheckQuotes(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) Fail(format, "unterminated quoted text");
            i = end;
        }
    }
}

std::string CustomText(NumberDigits n, std::string_view format) {
    CheckQuotes(format);
    // The sections are for positive, negative and zero values in that order; FindSection falls
    // back to the first.
    std::size_t section = FindSection(format, n.IsZero() ? 2 : n.negative ? 1 : 0);
    SectionInfo info;
    // A value can round to zero under its own section and then belongs to the zero section. 0.001
    // with "0.0;-0.0;zero" loses its digits in the first pass and prints "zero". The second pass
    // takes the IsZero branch, so there are at most two.
    while (true) {
        info = ScanSection(format, section);
        if (!n.IsZero()) {
            n.scale += info.scaleAdjust;
            // Digits to keep are the integer digits plus the placeholders after the point: 12.345
            // with "0.0" keeps 2 + 2 - 1 = 3. In scientific form each placeholder takes one digit
            // whatever the scale.
            int pos = info.scientific ? info.digitCount : n.scale + info.digitCount - info.decimalPos;
            n.Round(pos);
            if (n.IsZero()) {
                std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here positions are measured from the decimal point: above zero to its left, zero and
    // below to its right. Placeholders between firstDigit and lastDigit must show a digit even
    // when the value has none. "#,##0.0#" gives 1 and -1.
    int firstDigit = info.firstDigit < info.decimalPos ? info.decimalPos - info.firstDigit : 0;
    int lastDigit = info.lastDigit > info.decimalPos ? info.decimalPos - info.lastDigit : 0;
    int digPos, adjust;
    if (info.scientific) {
        digPos = info.decimalPos;
        adjust = 0;
    } else {
        // adjust compares the value's integer digits with the placeholders for them. 12345 with
        // "0" has digPos 5 and adjust 4, so four digits must be written ahead of the first
        // placeholder. 7 with "000" has digPos 3 and adjust -2, so two placeholders come before
        // its digit.
        digPos = n.scale > info.decimalPos ? n.scale : info.decimalPos;
        adjust = n.scale - info.decimalPos;
    }
    // Digits before the point that get a group separator after them: 3, 6, 9 ... below numDigits.
    int groupLimit = 0;
    if (info.thousandSeps) {
        // Placeholders left of the value's first digit count for grouping only when a '0' forces
        // them out. 7 with "#,##0" has limit 1 and no comma, while "0,000" has limit 4 and gives
        // "0,007".
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        groupLimit = firstDigit > totalDigits ? firstDigit : totalDigits;
    }
    // Asked just after a digit is written and before digPos drops, so position - 1 integer digits
    // are still to come.
    auto separatorDue = [&](int position) {
        return info.thousandSeps && position > 1 && (position - 1) % 3 == 0 && position - 1 < groupLimit;
    };

    std::string out;
    const bool sectionZero = section == 0;
    // A separate negative section supplies its own sign, so the minus belongs to the first section
    // alone. With scale 0 it waits until the end, where it is added only if something was written.
    if (n.negative && sectionZero && n.scale != 0) out += '-';
    bool decimalWritten = false;
    std::size_t di = 0;
    auto nextDigit = [&]() -> char { return di < n.digits.size() ? n.digits[di] : '\0'; };
    bool scientific = info.scientific;
    std::size_t i = section;
    while (i < format.size()) {
        char c = format[i++];
        if (c == ';') break;
        // Surplus integer digits come out at the first placeholder or point, after any literal
        // text before it: 123 with "$0" gives "$123".
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            while (adjust > 0) {
                char d = nextDigit();
                out += d != '\0' ? n.digits[di++] : '0';
                if (separatorDue(digPos)) out += ',';
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char d;
                // This placeholder lies left of the value's first digit: it shows '0' once a '0'
                // placeholder has been reached, otherwise nothing.
                if (adjust < 0) {
                    ++adjust;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    if (d != '\0') {
                        ++di;
                    } else {
                        // The digits have run out, so zeros fill up to the last '0' placeholder.
                        // 1.5 with "0.00#" has lastDigit -2: position -1 gets a zero, position -2
                        // nothing, and the result is "1.50".
                        d = digPos > lastDigit ? '0' : '\0';
                    }
                }
                if (d != '\0') {
                    out += d;
                    if (separatorDue(digPos)) out += ',';
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is left out when no decimal would follow it, so 5 with "0.##" prints
                // "5" and not "5.".
                if (lastDigit < 0 || (info.decimalPos < info.digitCount && nextDigit() != '\0')) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            // ScanSection has already used the commas; separators are placed by digit position,
            // not where the comma stands.
            case ',': break;
            case '\'':
            case '"': {
                std::size_t end = format.find(c, i);
                out.append(format.substr(i, end - i));
                i = end + 1;
                break;
            }
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    // The loop below moves on before it tests. With no sign that passes over the
                    // first '0', which is therefore counted here; with a sign it passes over the
                    // sign.
                    if (i < format.size() && format[i] == '0') {
                        ++minDigits;
                    } else if (i + 1 < format.size() && format[i] == '+' && format[i + 1] == '0') {
                        positiveSign = true;
                    } else if (i + 1 < format.size() && format[i] == '-' && format[i + 1] == '0') {
                    } else {
                        out += c;
                        break;
                    }
                    while (++i < format.size() && format[i] == '0') ++minDigits;
                    if (minDigits > 10) minDigits = 10;
                    // 1234 with "0.00E+00" has scale 4 and decimalPos 1, so the exponent is 3 and
                    // the text "1.23E+03".
                    int exponent = n.IsZero() ? 0 : n.scale - info.decimalPos;
                    AppendExponent(out, exponent, c, minDigits, positiveSign);
                    // Just the first exponent is filled in. A later one is copied as text along
                    // with its zeros, which ScanSection did not count as placeholders.
                    scientific = false;
                } else {
                    out += c;
                    if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
                    while (i < format.size() && format[i] == '0') out += format[i++];
                }
                break;
            }
            // '%' and the bytes of the per-mille sign are printed here too; their scaling was
            // applied through scaleAdjust.
            default: out += c; break;
        }
    }
    if (n.negative && sectionZero && n.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    switch (type_) {
        case Type::Bool: return i_ ? "True" : "False";
        case Type::Char: return std::string(1, static_cast<char>(i_));
        case Type::Text: return std::string(text_);
        case Type::DateTime: return engine::DateTime(i_, kind_).ToString(format);
        case Type::TimeSpan: return engine::TimeSpan(i_).ToString(format);
        default: break;
    }
    const bool isFloat = type_ == Type::Float || type_ == Type::Double;
    // Infinity and NaN have no digits to lay out, so they leave before NumberDigits is built. The
    // format is still checked, and a bad one throws whatever the value; the letters listed must
    // match the cases in StandardText.
    if (isFloat && !std::isfinite(d_)) {
        // Symbols stand in for every format, standard or custom, once the format is valid.
        auto s = ParseStandard(format);
        if (s) {
            char upper = static_cast<char>(s->letter & ~0x20);
            if (upper == 'D' || upper == 'X') Fail(format, std::string("'") + s->letter + "' takes integers only");
            if (std::string_view("NFPEGR").find(upper) == std::string_view::npos) {
                Fail(format, std::string("'") + s->letter + "' is not a known standard format");
            }
        } else {
            CheckQuotes(format);
        }
        return Symbol(d_);
    }

    NumberDigits n;
    std::uint64_t raw = 0;
    int width = 64;
    switch (type_) {
        case Type::Int32:
        case Type::Int64:
            // Negating in unsigned arithmetic also works for the smallest Int64, whose magnitude
            // 9223372036854775808 does not fit the signed type.
            n = NumberDigits::FromInteger(i_ < 0 ? 0 - static_cast<std::uint64_t>(i_) : static_cast<std::uint64_t>(i_),
                                          i_ < 0);
            raw = static_cast<std::uint64_t>(i_);
            width = type_ == Type::Int32 ? 32 : 64;
            break;
        case Type::UInt32:
        case Type::UInt64:
            n = NumberDigits::FromInteger(u_, false);
            raw = u_;
            width = type_ == Type::UInt32 ? 32 : 64;
            break;
        default: n = NumberDigits::Exact(d_); break;
    }

    auto standard = ParseStandard(format);
    if (standard) {
        std::string text = StandardText(n, *standard, format, type_, raw, width);
        // Empty can serve as the signal because the other standard layouts write at least one
        // digit.
        if (!text.empty()) return text;
        // Shortest round-trip digits ("G" and "R" on a double, "R" on a float).
        char expLetter = standard->letter == 'g' ? 'e' : 'E';
        if (type_ == Type::Float) {
            // Narrowing back to float matters: as a double, 0.1f would need 0.10000000149011612 to
            // read back, while as a float "0.1" is enough.
            NumberDigits shortest = NumberDigits::Shortest(static_cast<float>(d_));
            int count = static_cast<int>(shortest.digits.size());
            return GeneralText(shortest, count > kFloatRoundTripPrecision ? count : kFloatRoundTripPrecision,
                               expLetter);
        }
        NumberDigits shortest = NumberDigits::Shortest(d_);
        int count = static_cast<int>(shortest.digits.size());
        // The limit grows with the digit count so that long values stay plain. 1234567890123456
        // has 16 digits and would turn scientific at a fixed limit of 15.
        return GeneralText(shortest, count > kDoubleGeneralPrecision ? count : kDoubleGeneralPrecision, expLetter);
    }
    // Integers skip this and keep their full digits.
    if (isFloat) n.Round(type_ == Type::Float ? kFloatCustomPrecision : kDoubleCustomPrecision);
    return CustomText(std::move(n), format);
}

// The precision travels inside a format string, so this follows the same path and limits as a
// written "N2".
std::string Format::N(double value, int decimals) {
    return FormatArg(value).ToString("N" + std::to_string(Decimals(decimals)));
}

std::string Format::F(double value, int decimals) {
    return FormatArg(value).ToString("F" + std::to_string(Decimals(decimals)));
}

std::string Format::General(float value) { return FormatArg(value).ToString(); }
std::string Format::General(double value) { return FormatArg(value).ToString(); }

std::string Format::CompositeList(std::string_view format, std::initializer_list<FormatArg> args) {
    // Each call throws, so parsing does not continue after it and no partial text is returned. The
    // position is a byte offset into the composite format.
    auto fail = [&](std::size_t at, const std::string& why) {
        throw FormatError("composite format \"" + std::string(format) + "\" at " + std::to_string(at) + ": " + why);
    };
    std::vector<const FormatArg*> list;
    // The pointers refer to the caller's argument list and are used only during this call.
    for (const auto& a : args) list.push_back(&a);
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            fail(i, "'}' without '{' (write \"}}\" for a brace)");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        std::size_t itemStart = i;
        ++i;
        std::size_t index = 0;
        bool anyDigit = false;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Tested after each digit, so a long run of digits is refused before index can
            // overflow. The alignment loop below does the same.
            if (index > 1'000'000) fail(itemStart, "index too large");
            anyDigit = true;
            ++i;
        }
        // Spaces are accepted after the index but not before it, so "{ 0}" fails here just as "{}"
        // does.
        if (!anyDigit) fail(itemStart, "the item has no index");
        while (i < format.size() && format[i] == ' ') ++i;
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            while (i < format.size() && format[i] == ' ') ++i;
            bool left = false;
            if (i < format.size() && format[i] == '-') {
                left = true;
                ++i;
            }
            bool alignDigits = false;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                alignment = alignment * 10 + (format[i] - '0');
                if (alignment > kMaxAlignment) fail(itemStart, "alignment above " + std::to_string(kMaxAlignment));
                alignDigits = true;
                ++i;
            }
            if (!alignDigits) fail(itemStart, "the alignment has no digits");
            if (left) alignment = -alignment;
            while (i < format.size() && format[i] == ' ') ++i;
        }
        // Inside an item's format "{{" and "}}" stand for one brace, as everywhere
        // else; a lone '}' ends the item.
        std::string itemFormat;
        if (i < format.size() && format[i] == ':') {
            ++i;
            while (i < format.size()) {
                const char f = format[i];
                // Pairs are taken from the left: in "{0:0}}}" the first two closing braces become
                // one '}' in the item's format, and the third ends the item.
                const bool doubled = i + 1 < format.size() && format[i + 1] == f;
                if (f == '}' && !doubled) break;
                if (f == '{' && !doubled) fail(i, "'{' inside an item's format (write \"{{\" for a brace)");
                itemFormat += f;
                i += (f == '{' || f == '}') ? 2 : 1;
            }
        }
        // Catches both the end of the text and a stray character after the index or alignment, as
        // in "{0x}".
        if (i >= format.size() || format[i] != '}') fail(itemStart, "the item is not closed with '}'");
        ++i;
        if (index >= list.size()) {
            fail(itemStart,
                 "index " + std::to_string(index) + " but only " + std::to_string(list.size()) + " argument(s)");
        }
        std::string text = list[index]->ToString(itemFormat);
        // The sign gives the side and the magnitude the width in bytes: "42" with 6 gets four
        // spaces before it, with -6 four after it. Longer text is not cut.
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width && alignment > 0) out.append(width - text.size(), ' ');
        out += text;
        if (text.size() < width && alignment < 0) out.append(width - text.size(), ' ');
    }
    return out;
}

}  // namespace engine
