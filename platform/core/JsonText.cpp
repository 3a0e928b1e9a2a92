/*
 * Parses JSON with a nesting limit and makes short texts for error messages. Parse runs the
 * library's event parser over a handler that builds the tree, counts depth and remembers why it
 * stopped; a failure is then turned into a line, a column and a reason. Excerpt prints a value
 * only as far as the size limit needs, so quoting a huge document stays cheap.
 */
#include "platform/core/JsonText.h"

#include <optional>

namespace engine {
namespace {

using Json = nlohmann::json;

// The library's tree builder, stopped at the nesting limit and keeping the
// place and text of the first error instead of throwing.
class LimitedSax : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit LimitedSax(Json& result) : json_sax_dom_parser(result, false) {}

    // These hide the base functions rather than override them, which works because the parser is a
    // template on the handler type. Enter runs first, so the base never opens a container beyond
    // the limit.
    bool start_object(std::size_t n) { return Enter() && json_sax_dom_parser::start_object(n); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t n) { return Enter() && json_sax_dom_parser::start_array(n); }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& ex) {
        errorPosition_ = position;
        error_ = ex.what();
        return false;
    }

    bool TooDeep() const { return tooDeep_; }
    std::optional<std::size_t> ErrorPosition() const { return errorPosition_; }
    const std::string& Error() const { return error_; }

private:
    // Returning false stops the parser without a parse_error call, so this flag is the only trace
    // of the cause and Parse has to ask for it.
    bool Enter() {
        if (++depth_ <= JsonText::kMaxDepth) return true;
        tooDeep_ = true;
        return false;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
    std::optional<std::size_t> errorPosition_;
    std::string error_;
};

// The offset of the bracket that opens level kMaxDepth + 1.
std::size_t FirstTooDeep(std::string_view text) {
    // The start events carry no offset, so the text is scanned again. Everything up to the bracket
    // sought was already accepted by the parser, so tracking strings and brackets is enough.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and brackets behind it are not counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > JsonText::kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// The library's message without its "[json.exception.parse_error.101] parse
// error at line 1, column 2: " prefix: the place is given separately.
std::string Reason(const std::string& what) {
    std::string text = what;
    if (text.rfind("[json.exception.", 0) == 0) {
        if (auto close = text.find("] "); close != std::string::npos) text = text.substr(close + 2);
    }
    // Only messages that start with "parse error" lose this second part. A number overflow message
    // has no place in it and is kept whole.
    if (auto colon = text.find(": "); text.rfind("parse error", 0) == 0 && colon != std::string::npos) {
        text = text.substr(colon + 2);
    }
    return text;
}

void Append(const Json& value, int depth, std::size_t maxChars, std::string& out) {
    // The length is checked before each value, so the text can run past the limit by a piece or a
    // few closing brackets; Excerpt trims that. Containers at depth 3 are shortened, so [[[[1]]]]
    // becomes [[[[...]]]].
    if (out.size() > maxChars) return;
    switch (value.type()) {
        case Json::value_t::array: {
            if (value.empty()) {
                out += "[]";
                return;
            }
            if (depth >= 3) {
                out += "[...]";
                return;
            }
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                if (out.size() > maxChars) break;
                if (!first) out += ", ";
                first = false;
                Append(item, depth + 1, maxChars, out);
            }
            out += ']';
            return;
        }
        case Json::value_t::object: {
            if (value.empty()) {
                out += "{}";
                return;
            }
            if (depth >= 3) {
                out += "{...}";
                return;
            }
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (out.size() > maxChars) break;
                if (!first) out += ", ";
                first = false;
                // Dumping the key adds quotes and escapes. The replace handler matters because
                // dump throws on invalid UTF-8 by default, which would hide the error being
                // reported.
                out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += ": ";
                Append(it.value(), depth + 1, maxChars, out);
            }
            out += '}';
            return;
        }
        case Json::value_t::string: {
            const std::string& s = value.get_ref<const std::string&>();
            // A long string is cut before escaping to avoid work on text that is dropped. The cut
            // may split a character, which the replace handler turns into a replacement mark.
            if (s.size() > maxChars) {
                out += Json(s.substr(0, maxChars)).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += "...";
            } else {
                out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
            }
            return;
        }
        default: out += value.dump(); return;
    }
}

}  // namespace

Json JsonText::Parse(std::string_view text) {
    Json result;
    LimitedSax sax(result);
    // The last argument demands that the input ends after the value, so "{} x" is an error.
    bool ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true);
    if (ok && !result.is_discarded()) return result;
    if (sax.TooDeep()) {
        throw JsonTextError(Place(text, FirstTooDeep(text)) + ": arrays and objects nested deeper than " +
                            std::to_string(kMaxDepth) + " levels");
    }
    if (sax.ErrorPosition()) throw JsonTextError(Place(text, *sax.ErrorPosition()) + ": " + Reason(sax.Error()));
    throw JsonTextError("not valid JSON");
}

std::string JsonText::Excerpt(const Json& value, std::size_t maxChars) {
    std::string out;
    Append(value, 0, maxChars, out);
    if (out.size() > maxChars) {
        // UTF-8 continuation bytes have the form 10xxxxxx. If a two-byte character starts at 79
        // and the limit is 80, the cut moves back to 79.
        std::size_t cut = maxChars;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        out.resize(cut);
        out += "...";
    }
    return out;
}

std::string JsonText::Place(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace engine
