/*
 * Builds small folder trees on disk and checks which assets folder the runner picks from them.
 * Each table row lists the folders that exist, what the environment names, and either the root
 * expected or the words an error must contain. A tree lives only as long as its row's test, so no
 * row sees another's folders. The last test checks how the candidate path beside the program is
 * put together, and needs no tree.
 */
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "app/runner/AssetRoot.h"
#include "platform/core/ResourcePath.h"

namespace {

// A prefix with bin/ and, when asked, share/mygame/assets; a second folder for
// BRINDLE_ASSETS and a third for the source tree.
struct Places {
    std::filesystem::path top = apptest::TempPath("asset-root");
    Places() {
        // Cleared first, because a leftover assets folder would count as a place that exists.
        std::filesystem::remove_all(top);
        std::filesystem::create_directories(top / "prefix/bin");
    }
    ~Places() { std::filesystem::remove_all(top); }
    std::filesystem::path Make(const std::string& rel) const {
        std::filesystem::create_directories(top / rel);
        return top / rel;
    }
    brindle_app::AssetRootPlaces For(const std::string& env) const {
        brindle_app::AssetRootPlaces p;
        p.besideProgram = (top / "prefix/bin/../share/mygame/assets").lexically_normal();
        // Unset must stay an empty string: joining "" to the top would name the top folder itself,
        // which exists.
        p.environment = env.empty() ? "" : (top / env).string();
        p.sourceTree = top / "source/assets";
        return p;
    }
};

struct RootCase {
    const char* name;
    std::vector<std::string> made;  // folders that exist
    const char* env;                // BRINDLE_ASSETS below the top ("" unset)
    const char* found;              // the root found below the top, or "" for an error
    std::vector<std::string> errorSays;
};

const RootCase kRootCases[] = {
    {"installed beside the program",
     {"prefix/share/mygame/assets", "env", "source/assets"},
     "env",
     "prefix/share/mygame/assets",
     {}},
    {"the environment before the source tree", {"env", "source/assets"}, "env", "env", {}},
    {"the source tree of a developer build", {"source/assets"}, "", "source/assets", {}},
    {"an environment naming no folder is no fall back",
     {"source/assets"},
     "missing",
     "",
     {"BRINDLE_ASSETS names", "missing", "share/mygame/assets"}},
    {"nothing anywhere", {}, "", "", {"share/mygame/assets", "BRINDLE_ASSETS (not set)", "source/assets"}},
};

class AssetRootFind : public ::testing::TestWithParam<RootCase> {};

TEST_P(AssetRootFind, TakesTheFirstPlaceThatExistsAndNamesThemAllWhenNoneDoes) {
    const RootCase& c = GetParam();
    Places places;
    for (const std::string& m : c.made) places.Make(m);
    // An empty expected root selects the error branch below.
    if (*c.found) {
        EXPECT_EQ(brindle_app::FindAssetRoot(places.For(c.env)), (places.top / c.found).lexically_normal());
        return;
    }
    try {
        brindle_app::FindAssetRoot(places.For(c.env));
        FAIL() << "no error";
    } catch (const engine::AssetError& e) {
        for (const std::string& part : c.errorSays)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, AssetRootFind, ::testing::ValuesIn(kRootCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest takes only letters, digits and underscores here, so "nothing anywhere" becomes
    // "nothing_anywhere".
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(AssetRootFind, TheInstalledPlaceIsRelativeToTheProgramFolder) {
    brindle_app::AssetRootPlaces p =
        brindle_app::AssetRootPlacesFor("/opt/game/bin/", "../share/brindle/assets", "/src/assets");
    EXPECT_EQ(p.besideProgram, std::filesystem::path("/opt/game/share/brindle/assets"));
    // With no program folder the place stays empty, not a relative path that would depend on the
    // current directory.
    EXPECT_TRUE(brindle_app::AssetRootPlacesFor("", "../share/brindle/assets", "").besideProgram.empty());
}

}  // namespace
