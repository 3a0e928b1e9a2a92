#include "game/services/TableDataKey_C.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "BrindleSourceDir.h"

namespace {

// The constants are generated from the table at build time: they hold its keys, in its order.
TEST(TableDataKey, OneConstantPerKeyOfTheLocalizationTable) {
    std::ifstream in(std::filesystem::path(BRINDLE_SOURCE_DIR) / "assets/data/DB_LocalizeDataGroup.json");
    ASSERT_TRUE(in);
    const nlohmann::json table = nlohmann::json::parse(in);
    std::vector<std::string> keys;
    for (const auto& k : table.at("keyArr")) keys.push_back(k.get<std::string>());
    const std::vector<std::string> constants(TableDataKey_C::Keys.begin(), TableDataKey_C::Keys.end());
    EXPECT_EQ(constants, keys);
    EXPECT_EQ(TableDataKey_C::Localize_Title, "Title");
}

}  // namespace
