/*
 * Parses JSON text and, when that fails, tries once more with the values the parser cannot hold
 * replaced by null. The first error starts a ValueMender, which scans the text once, copies what
 * it accepts and tracks the open containers so that each replaced value can be noted by its path.
 * The mended text then goes through the same parser, so faults of structure are still refused. The
 * helpers before the mender find where strings and containers end and decide whether a number fits
 * a double.
 */
#include "platform/core/JsonSalvage.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/JsonText.h"
#include "platform/runtime/FloatChars.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// These characters end a bare token, such as a number or a word.
bool IsDelimiter(char c) {
    return c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"' || c == ' ' || c == '\t' ||
           c == '\n' || c == '\r';
}

// About log10 of the magnitude of a number in JSON's grammar, enough to tell
// a value past the largest double from one below the smallest.
long long DecimalExponent(std::string_view token) {
    std::size_t i = token.empty() || token[0] != '-' ? 0 : 1;
    long long exponent = 0;
    std::size_t mantissa = i;
    while (mantissa < token.size() && (token[mantissa] == '0' || token[mantissa] == '.')) ++mantissa;
    std::size_t point = token.find('.', i);
    std::size_t e = token.find_first_of("eE", i);
    std::size_t intEnd = std::min(point, std::min(e, token.size()));
    // For 123.4 the whole part ends at 3 and the first nonzero digit is at 0, giving 3. For 0.001
    // that digit is at 4 and the point at 1, giving -3.
    if (mantissa < intEnd) {
        exponent = static_cast<long long>(intEnd - mantissa);  // digits of a whole part that is not 0
    } else {
        exponent = -static_cast<long long>(mantissa - std::min(point, token.size()));  // zeros after the point
    }
    if (e != std::string_view::npos) {
        long long written = 0;
        const char* from = token.data() + e + 1;
        // std::from_chars takes a minus sign but not a plus, so the plus is stepped over.
        if (from < token.data() + token.size() && *from == '+') ++from;
        auto [end, ec] = std::from_chars(from, token.data() + token.size(), written);
        if (ec == std::errc::result_out_of_range) written = *from == '-' ? -(1LL << 40) : (1LL << 40);
        exponent += std::clamp(written, -(1LL << 40), 1LL << 40);
    }
    return exponent;
}

// A JSON number (its grammar) whose value a double can hold.
bool IsFiniteNumber(std::string_view token) {
    std::size_t i = 0;
    // Consumes a run of digits and tells whether there was at least one, which JSON requires after
    // a point and after an exponent mark.
    auto digits = [&] {
        std::size_t start = i;
        while (i < token.size() && token[i] >= '0' && token[i] <= '9') ++i;
        return i > start;
    };
    if (i < token.size() && token[i] == '-') ++i;
    // A leading 0 stands alone: for 01 the scan stops behind the 0, and the length test below
    // refuses the token.
    if (i < token.size() && token[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
        if (!digits()) return false;
    }
    // The whole token must be used up, so 12abc fails although it begins with a number.
    if (i != token.size()) return false;
    double value = 0;
    auto [end, ec] = FloatFromChars(token.data(), token.data() + token.size(), value);
    if (ec == std::errc()) return std::isfinite(value);
    // Out of range: too large overflows, too small reads as 0 (as Parse takes it).
    return DecimalExponent(token) < 0;
}

// The end of the string token that starts at text[start] (one past its closing
// quote), or npos when it never closes.
std::size_t StringEnd(std::string_view text, std::size_t start) {
    for (std::size_t i = start + 1; i < text.size(); ++i) {
        // Steps over the character after a backslash, so an escaped quote does not end the string.
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i + 1;
    }
    return std::string_view::npos;
}

// One past the bracket that closes the array or object opening at text[start].
std::size_t ContainerEnd(std::string_view text, std::size_t start) {
    // text[start] is an opening bracket, so depth is at least 1 when a closing one is met and
    // cannot wrap below zero.
    std::size_t depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        // Strings are jumped over whole, because brackets inside them do not count. The step back
        // by one makes up for the loop's own ++i.
        if (c == '"') {
            i = StringEnd(text, i);
            if (i == std::string_view::npos) return i;
            --i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Rewrites the values Parse cannot hold as null, noting each by its member
// path; leaves everything else as it is.
class ValueMender {
public:
    // Holds a view, so the text must outlive the mender. frames_ is not cleared between calls, so
    // each mender serves one Mend.
    explicit ValueMender(std::string_view text) : text_(text) {}

    // For {"a":[1,1e999]} the result is {"a":[1,null]}, and dropped gains "a[1]: '1e999' is out of
    // range".
    std::string Mend(std::vector<std::string>& dropped) {
        std::string out;
        out.reserve(text_.size());
        for (std::size_t i = 0; i < text_.size();) {
            char c = text_[i];
            if (c == '"') {
                std::size_t end = StringEnd(text_, i);
                // An unclosed string is copied through to the end, which leaves the fault for the
                // second parse.
                if (end == std::string_view::npos) end = text_.size();
                std::string_view token = text_.substr(i, end - i);
                // Only a string in key position is remembered, since a string value must not
                // replace the key in the path.
                if (!frames_.empty() && frames_.back().isObject && frames_.back().wantsKey) {
                    frames_.back().key = Decoded(token);
                }
                out += token;
                i = end;
                continue;
            }
            if (c == '[' || c == '{') {
                // Tested before the push, so kMaxDepth levels are kept and a container one level
                // deeper is replaced whole.
                if (static_cast<int>(frames_.size()) >= JsonText::kMaxDepth) {
                    std::size_t end = ContainerEnd(text_, i);
                    // Without a closing bracket there is no place to resume from, so mending gives
                    // up and returns no text.
                    if (end == std::string_view::npos) return {};
                    dropped.push_back(Path() + ": arrays and objects nested deeper than " +
                                      std::to_string(JsonText::kMaxDepth) + " levels");
                    out += "null";
                    i = end;
                    continue;
                }
                // An object begins by wanting a key. Arrays get the flag too, but it is read only
                // together with isObject.
                frames_.push_back(Frame{c == '{', true, {}, 0});
            } else if (c == ']' || c == '}') {
                // A stray closing bracket finds no frame to pop; it is still copied, so the second
                // parse meets it.
                if (!frames_.empty()) frames_.pop_back();
            } else if (c == ':') {
                if (!frames_.empty()) frames_.back().wantsKey = false;
            } else if (c == ',') {
                if (!frames_.empty()) {
                    // Both members are updated whatever the container's kind, as only the one that
                    // suits it is used.
                    frames_.back().wantsKey = true;
                    ++frames_.back().index;
                }
            } else if (!IsDelimiter(c)) {
                std::size_t end = i;
                while (end < text_.size() && !IsDelimiter(text_[end])) ++end;
                std::string_view token = text_.substr(i, end - i);
                // A bare word where a key belongs is no value; it is copied unchanged, since null
                // could not serve as a key either.
                bool isValue = frames_.empty() || !frames_.back().isObject || !frames_.back().wantsKey;
                if (isValue && token != "true" && token != "false" && token != "null" && !IsFiniteNumber(token)) {
                    std::string shown(token.substr(0, 40));
                    dropped.push_back(Path() + ": " +
                                      (IsNumberLike(token) ? "'" + shown + "' is out of range"
                                                           : "'" + shown + "' is not a JSON value"));
                    out += "null";
                } else {
                    out += token;
                }
                i = end;
                continue;
            }
            // Brackets, colons, commas and white space are copied as they stand.
            out += c;
            ++i;
        }
        return out;
    }

private:
    // One open container: key is the last key met in an object, index the number of commas passed
    // in an array.
    struct Frame {
        bool isObject;
        bool wantsKey;
        std::string key;
        std::size_t index;
    };

    // Looks at the first character only. It chooses the wording of the note, not whether the token
    // is dropped.
    static bool IsNumberLike(std::string_view token) {
        return !token.empty() && (token[0] == '-' || (token[0] >= '0' && token[0] <= '9'));
    }

    // Parsing the token resolves its escapes, so paths show the real key. A token that does not
    // parse falls back to its raw characters, because a bad key must not stop the scan.
    static std::string Decoded(std::string_view token) {
        try {
            return Json::parse(token).get<std::string>();
        } catch (const std::exception&) {
            return std::string(token.substr(1, token.size() > 2 ? token.size() - 2 : 0));
        }
    }

    // Joins the frames from the outside in, giving paths like "a[1].b"; a value outside any
    // container is called "record".
    std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.isObject) path += (path.empty() ? "" : ".") + f.key;
            else path += "[" + std::to_string(f.index) + "]";
        }
        return path.empty() ? std::string("record") : path;
    }

    std::string_view text_;
    std::vector<Frame> frames_;
};

}  // namespace

Json JsonSalvage::Parse(std::string_view text, std::vector<std::string>& dropped) {
    try {
        return JsonText::Parse(text);
    } catch (const JsonTextError& original) {
        std::vector<std::string> mended;
        std::string repaired = ValueMender(text).Mend(mended);
        // Nothing was replaced, so a second parse would fail the same way; the first error is
        // passed on.
        if (mended.empty()) throw;
        Json result;
        try {
            result = JsonText::Parse(repaired);
        } catch (const JsonTextError&) {
            // A bare throw here would pass on the second error, whose position refers to the
            // mended text.
            throw original;  // it fails for another reason too: report the text's first fault
        }
        // Notes are appended only after the second parse succeeds, so a failing call leaves the
        // caller's list as it was.
        dropped.insert(dropped.end(), mended.begin(), mended.end());
        return result;
    }
}

}  // namespace engine
