// Enumeration fields of scene files take a declared name or a number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/util/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"

namespace enum_field_test {
// The gap before Winter keeps value and position apart: "Winter" has to load as 3, although it is
// the third name.
enum class Season { Spring = 0, Summer = 1, Winter = 3 };
// Has no name list, so a field of this type loads from a number only and "B" is refused.
enum class Unnamed { A = 0, B = 1 };
}  // namespace enum_field_test
// The order of the names here is the order in which the error text lists them.
BRINDLE_ENUM_NAMES(enum_field_test::Season, Spring, Summer, Winter)

namespace enum_field_test {

class Calendar : public engine::Component {
    BRINDLE_COMPONENT(Calendar, engine::Component)
public:
    Season season = Season::Spring;
    Unnamed unnamed = Unnamed::A;
    template <class V>
    void Reflect(V& v) {
        // The key given here is both the one looked up in the JSON and the one the error has to
        // mention.
        v.Field("season", season);
        v.Field("unnamed", unnamed);
    }
};
BRINDLE_REGISTER(Calendar)

struct Case {
    const char* fields;
    // Rows that expect an error never compare this value; Spring just fills the place.
    Season season;                   // when it loads
    // Empty means the scene must load. Otherwise the load must throw, and each part must occur
    // somewhere in the message.
    std::vector<const char*> error;  // else what the error names
};

TEST(EnumField, ANameOrANumberIsTakenAndAnythingElseIsAnErrorListingTheNames) {
    const Case cases[] = {
        {R"("season": "Winter")", Season::Winter, {}},
        {R"("season": 1)", Season::Summer, {}},
        {R"("season": "Autumn")", Season::Spring, {"'Calendar'", "season", "\"Autumn\"", "Spring, Summer, Winter"}},
        {R"("season": "3")", Season::Spring, {"season", "\"3\"", "Spring, Summer, Winter"}},
        {R"("season": true)", Season::Spring, {"season", "a name (Spring, Summer, Winter) or a number"}},
        {R"("unnamed": "B")", Season::Spring, {"unnamed", "expected an enum number"}},
    };
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("brindle-enum-field-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const Case& c : cases) {
        const auto file = dir / ("case" + std::to_string(++n) + ".json");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(file) << R"({"objects": [{"id": 1, "name": "Calendar", "components": [{"type": "Calendar", )"
                            << c.fields << "}]}]}";
        // A new world for each case, so that the search by type cannot return the Calendar of an
        // earlier row.
        engine::World world;
        try {
            world.LoadSceneNow(file.string());
            ASSERT_TRUE(c.error.empty()) << c.fields << " was taken";
            EXPECT_EQ(world.FindObjectOfType<Calendar>()->season, c.season) << c.fields;
        } catch (const engine::SceneError& e) {
            ASSERT_FALSE(c.error.empty()) << c.fields << ": " << e.what();
            for (const char* part : c.error) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace enum_field_test
