#include "platform/core/JsonSalvage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/JsonText.h"

namespace engine {
namespace {

using Json = nlohmann::json;

std::string Deep(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

std::string Nested(int levels, const std::string& inner) {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

std::string Repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

struct MendCase {
    const char* name;
    std::string text;
    std::string expected;  // the value read, as JSON
    std::vector<std::string> dropped;
};

class JsonSalvageParse : public ::testing::TestWithParam<MendCase> {};

// Values the parser cannot hold read as null; everything around them is kept
// exactly, and each dropped value is named by its path.
TEST_P(JsonSalvageParse, BadValuesReadAsNullAndTheRestIsKept) {
    const MendCase& c = GetParam();
    std::vector<std::string> dropped;
    Json value = JsonSalvage::Parse(c.text, dropped);
    EXPECT_EQ(value, Json::parse(c.expected)) << value.dump();
    EXPECT_EQ(dropped, c.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonSalvageParse,
    ::testing::Values(
        MendCase{
            "Sound", R"({"a": 1e-400, "b": [true, null, -0.5e3]})", R"({"a": 0.0, "b": [true, null, -500.0]})", {}},
        MendCase{"Overflow",
                 R"({"tryCount": 77, "playtime": 1e400, "x": -2E+999})",
                 R"({"tryCount": 77, "playtime": null, "x": null})",
                 {"playtime: '1e400' is out of range", "x: '-2E+999' is out of range"}},
        // A tiny number still reads as 0 beside a bad one, as the plain parser reads it.
        MendCase{"NanInAList",
                 R"({"list": [{"type": 1, "quantity": NaN}, {"type": 2, "quantity": 1e-999}]})",
                 R"({"list": [{"type": 1, "quantity": null}, {"type": 2, "quantity": 0.0}]})",
                 {"list[0].quantity: 'NaN' is not a JSON value"}},
        MendCase{"WordsInStringsAndKeysStay",
                 R"({"NaN": "NaN 1e400 [", "v": Infinity})",
                 R"({"NaN": "NaN 1e400 [", "v": null})",
                 {"v: 'Infinity' is not a JSON value"}},
        MendCase{
            "EscapedKey", R"({"a\"b": {"c": nan}})", R"({"a\"b": {"c": null}})", {"a\"b.c: 'nan' is not a JSON value"}},
        // The top object and "junk" take two levels, so 254 arrays fit under the limit.
        MendCase{"TooDeep",
                 R"({"keep": 3, "junk": {"deeper": )" + Deep(300) + "}}",
                 R"({"keep": 3, "junk": {"deeper": )" + Nested(254, "null") + "}}",
                 {"junk.deeper" + Repeated("[0]", 254) + ": arrays and objects nested deeper than 256 levels"}},
        MendCase{"MisspeltLiteral",
                 R"({"a": tru, "b": false})",
                 R"({"a": null, "b": false})",
                 {"a: 'tru' is not a JSON value"}},
        MendCase{"BareTopLevel", "NaN", "null", {"record: 'NaN' is not a JSON value"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Anything else wrong with the text is still an error, reported where the text
// first goes wrong, and nothing is said to be dropped.
TEST(JsonSalvage, TextThatIsBrokenBesidesItsValuesStillFails) {
    for (std::string text : {R"({"a": NaN, "b": 3)", R"({"a": 1e400 "b": 2})", R"({NaN: 1})", R"([1e400,,])"}) {
        std::string plainError;
        try {
            JsonText::Parse(text);
        } catch (const JsonTextError& e) {
            plainError = e.what();
        }
        std::vector<std::string> dropped;
        try {
            JsonSalvage::Parse(text, dropped);
            ADD_FAILURE() << "read " << text;
        } catch (const JsonTextError& e) {
            EXPECT_EQ(std::string(e.what()), plainError) << text;
        }
        EXPECT_TRUE(dropped.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
