/*
 * Checks three parts of localization: how a length of time becomes text, how a language number
 * becomes a code, and what a preview shows when its key or manager is missing. The first two call
 * static functions and need no scene. The last one builds a world and depends on the order of its
 * steps, because the preview answers differently before and after a manager component exists.
 */
#include <gtest/gtest.h>

#include "framework/localization/LczPreviewData.h"
#include "framework/localization/LocalizeSystem_Manager.h"
#include "platform/core/World.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

namespace {

using Brindle::FrameWork::LczPreviewData;
using Brindle::FrameWork::LocalizeSystem_Manager;
using engine::DateTime;
using engine::TimeSpan;

// Adds no behaviour of its own; it gives the test a component type that AddComponent can put on a
// scene object.
class TestLocalize_Manager : public LocalizeSystem_Manager {
    BRINDLE_COMPONENT(TestLocalize_Manager, LocalizeSystem_Manager)
};

TEST(TimeLengthText, FillsDaysHoursMinutesAndSecondsWithUnitLetters) {
    struct Case {
        TimeSpan length;
        bool withDays;
        const char* units[4];
        const char* text;
    };
    const TimeSpan len(2 * TimeSpan::TicksPerDay + 5 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                       9 * TimeSpan::TicksPerSecond);
    const Case cases[] = {
        {len, true, {}, "2D 05H 03M 09S"},
        {len, false, {}, " 53H 03M 09S"},
        {len, true, {"일", "시간", "분", "초"}, "2일 05시간 03분 09초"},
        {len, true, {"", nullptr, "m", ""}, "2D 05H 03m 09S"},
        {TimeSpan(0), true, {}, "0D 00H 00M 00S"},
        {TimeSpan(0), false, {}, " 00H 00M 00S"},
        // Beyond a month the days still count from the start, not from the month.
        {TimeSpan(40 * TimeSpan::TicksPerDay + TimeSpan::TicksPerSecond), true, {}, "40D 00H 00M 01S"},
        {TimeSpan(5 * TimeSpan::TicksPerDay), false, {}, " 120H 00M 00S"},
    };
    for (const Case& c : cases) {
        // A string_view must not be built from a null pointer, so null becomes an empty view. Null
        // and empty units therefore both fall back to the default letter.
        auto unit = [&](int i) { return c.units[i] ? std::string_view(c.units[i]) : std::string_view(); };
        EXPECT_EQ(LocalizeSystem_Manager::GetLczStatic_Func(c.length, c.withDays, unit(0), unit(1), unit(2), unit(3)),
                  c.text);
    }
    // The same length kept as a date-time on day 3 at 05:03:09.
    const DateTime asDate(1, 1, 3, 5, 3, 9);
    // Day 3 counts as two full days because the calendar starts at day 1. Without days the hours
    // are 2 * 24 + 5 = 53.
    EXPECT_EQ(LocalizeSystem_Manager::GetLczStatic_Func(asDate, true), "2D 05H 03M 09S");
    EXPECT_EQ(LocalizeSystem_Manager::GetLczStatic_Func(asDate, false), " 53H 03M 09S");
}

TEST(LanguageCodes, NumbersMapToTableColumnCodes) {
    // Numbers outside the table, such as 99 and -1, give en.
    const std::pair<int, const char*> cases[] = {{0, "af"},  {6, "cn"},  {10, "en"}, {12, "en"},
                                                 {23, "ko"}, {25, "lt"}, {40, "cn"}, {41, "tw"},
                                                 {42, "en"}, {43, "en"}, {99, "en"}, {-1, "en"}};
    for (auto [n, code] : cases) EXPECT_EQ(LocalizeSystem_Manager::GetGoogleLangCodeStr_Func(n), code) << n;
}

TEST(PreviewText, BlankKeysAndAMissingManagerAreShownAsSuch) {
    engine::World world;
    engine::Log::SetQuiet(true);  // no data manager in this folder
    LczPreviewData data;
    data.lczKey = "  ";
    EXPECT_EQ(data.GetLczStr(), "Lcz Key Empty");
    data.lczKey = "Title";
    EXPECT_EQ(data.GetLczStr(), "Lcz Manager Not Found");

    auto* lcz = world.CreateObject("Lcz")->AddComponent<TestLocalize_Manager>();
    lcz->Init_Func(0);
    ASSERT_NE(lcz->lczListenerObs, nullptr);
    // No data manager and no user system: no text, but no failure either.
    EXPECT_EQ(lcz->GetLcz_Func("Title"), std::nullopt);
    // With a manager present, a key that has no text gives an empty string, no longer the message
    // above.
    EXPECT_EQ(data.GetLczStr(), "");
    EXPECT_EQ(LocalizeSystem_Manager::GetPlayerLanguage_Func(), engine::SystemLanguage::Unknown);
    engine::Log::SetQuiet(false);
}

}  // namespace
