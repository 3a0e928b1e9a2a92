/*
 * Runs SceneCheck over a set of presentation objects built in code and compares the problems it
 * returns. One test demands that the untouched set yields none; the other relies on that, since it
 * spoils one field per case and expects exactly one problem. The spoiling is done on live
 * component fields after construction and before the check, with no scene file written. Each case
 * builds its own world, so the changes do not add up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/party/Player_Manager.h"
#include "game/presentation/Direction_Manager.h"
#include "game/util/SceneCheck.h"
#include "tests/game/presentation/PresentationFixture.h"

using presentation_test::PresentationWorld;

namespace {

// A complete set of presentation objects; each case spoils one field and the
// load check must name the file, the object, the component and the field.
struct Presentation {
    // Has to stay the first member: members are initialised in order of declaration, and the three
    // below are made through w.
    PresentationWorld w;
    DamagePrintSystem_Manager* printer = w.MakePrinter(2);
    CoinCurve_Manager* coins = w.MakeCoins(3, 0.5f, 0.8f);
    UserInterface_Manager* hud = w.MakeHud();
    Direction_Manager* directions = nullptr;
    Player_Manager* party = nullptr;
    engine::SceneObject* directionRoot = nullptr;

    Presentation() {
        directionRoot = w.world.CreateObject("Directions");
        directions = directionRoot->AddComponent<Direction_Manager>();
        // Children hang under directionRoot so that the check reaches them from that root and
        // reports paths such as 'Directions/GameStart'.
        auto child = [&](const char* name) { return w.world.CreateObject(name, directionRoot->transform()); };
        auto* start = child("GameStart")->AddComponent<Direction_GameStart_Script>();
        auto* levelUp = child("LevelUp")->AddComponent<Direction_LevelUp_Script>();
        auto* fever = child("Fever")->AddComponent<Direction_FeverTime_Script>();
        directions->startClass = start;
        directions->levelupClass = levelUp;
        directions->feverClass = fever;
        engine::Transform* node = child("Node")->transform();
        // Three entries are the minimum the check accepts; the "two title lines" case removes one
        // to fall below it.
        for (const char* key : {"Title", "Title_Line_1", "Title_Line_2"})
            start->directionDataArr.push_back(Entry(key, node));
        start->whooyaContentArr = {"Cheer_0"};
        start->whooyaInterval = 1;
        start->whooyaSize = 1;
        // Empty content and no position are accepted here; the start text's position and keys are
        // given separately in the next two lines.
        start->startTextData = Entry("", nullptr);
        start->startTextPos = node;
        start->startTextContentArr = {"StartPrompt_0"};
        start->btnObj = child("Button");
        levelUp->directionDataArr = {Entry("Banner_LevelUp_0", node)};
        fever->directionDataArr = {Entry("Banner_Fever_0", node)};
        // The party stands outside the checked trees; its coin thresholds are read.
        party = w.world.CreateObject("Party")->AddComponent<Player_Manager>();
        // Three thresholds match the three flight profiles asked of MakeCoins, which is the most
        // that passes.
        party->curveCoinConditionArr = {10, 50, 100};
    }
    // Sets each timing and the size to a real number, because a NaN left in one of them is
    // reported as missing. The key must be in the text table when the entry is one of a
    // directionDataArr.
    static DirectionData Entry(const char* key, engine::Transform* node) {
        DirectionData d;
        d.printPos = node;
        d.content = key;
        d.punchTime = 0.2f;
        d.printSize = 1;
        d.printTime = 1;
        d.clearTime = 0.2f;
        d.delayNextTime = 0.5f;
        return d;
    }
    Direction_GameStart_Script& Start() { return *directions->startClass; }
    // Runs the check again on the present state, so it can be called after a case has changed
    // fields. The path given here is the file name that each problem starts with.
    std::vector<std::string> Check() {
        SceneCheck check;
        return check.Run({w.canvas, directionRoot}, "scenes/Fixture.json");
    }
};

TEST(PresentationSceneData, ACompleteSetPasses) {
    Presentation p;
    EXPECT_EQ(p.Check(), std::vector<std::string>{});
}

TEST(PresentationSceneData, EachBadFieldIsNamed) {
    struct Case {
        const char* name;
        std::function<void(Presentation&)> spoil;
        std::vector<std::string> expected;  // parts of the one problem
    };
    // NaN marks a number that was never set, which tells it apart from a real 0. The lambdas that
    // use it capture by value.
    const float unset = std::nanf("");
    const Case cases[] = {
        {"missing default time",
         [=](Presentation& p) { p.printer->printTime = unset; },
         {"object 'Canvas/PrintLayer'", "component 'DamagePrintSystem_Manager'", "field 'printTime': missing"}},
        {"no text template",
         [](Presentation& p) { p.printer->dpObj = nullptr; },
         {"component 'DamagePrintSystem_Manager'", "field 'dpObj': missing"}},
        {"more thresholds than profiles",
         [](Presentation& p) {
             // Four thresholds against three profiles. The problem is expected at the coin
             // manager's randNum, not at the array changed here, because the party is not among
             // the checked roots.
             p.party->curveCoinConditionArr = {1, 2, 3, 4};
         },
         {"component 'CoinCurve_Manager'", "field 'randNum'", "3 flight profiles", "'curveCoinConditionArr' has 4"}},
        {"flight times crossed",
         [](Presentation& p) { p.coins->curveTime_min = 2; },
         {"component 'CoinCurve_Manager'", "field 'curveTime_min'", "curveTime_max"}},
        {"title not in the table",
         [](Presentation& p) { p.hud->storeBtnClassArr[2]->title = "NoSuchKey"; },
         {"object 'Canvas/Hud/Store/Button2'", "component 'StoreButton_Script'", "field 'title'", "'NoSuchKey'"}},
        {"a button in another's place",
         [](Presentation& p) { p.hud->storeBtnClassArr[0]->storeBtnType = StoreBtnType::HealUp; },
         {"component 'UserInterface_Manager'", "field 'storeBtnClassArr[0]'", "HealUp", "AttackUp"}},
        {"a store button short",
         [](Presentation& p) { p.hud->storeBtnClassArr.pop_back(); },
         {"component 'UserInterface_Manager'", "field 'storeBtnClassArr'", "holds 4"}},
        {"two title lines",
         [](Presentation& p) { p.Start().directionDataArr.pop_back(); },
         {"component 'Direction_GameStart_Script'", "field 'directionDataArr'", "at least 3"}},
        {"title line key unknown",
         [](Presentation& p) { p.Start().directionDataArr[1].content = "Nope"; },
         {"component 'Direction_GameStart_Script'", "field 'directionDataArr[1].content'", "'Nope'"}},
        {"banner wait missing",
         [=](Presentation& p) { p.directions->feverClass->directionDataArr[0].delayNextTime = unset; },
         {"component 'Direction_FeverTime_Script'", "field 'directionDataArr[0].delayNextTime': missing"}},
        {"no start button",
         [](Presentation& p) { p.Start().btnObj = nullptr; },
         {"object 'Directions/GameStart'", "field 'btnObj': missing"}},
    };
    for (const Case& c : cases) {
        // A new set for each case; a shared one would carry earlier damage along and give more
        // than one problem.
        Presentation p;
        c.spoil(p);
        std::vector<std::string> problems = p.Check();
        // Exactly one problem also proves that a bad field causes no follow-on reports. The
        // assertion protects problems[0] below, and its failure ends the whole loop, so later
        // cases do not run.
        ASSERT_EQ(problems.size(), 1u) << c.name << ": " << ::testing::PrintToString(problems);
        // rfind with position 0 can match only at the start, so this tests that the file name
        // comes first.
        EXPECT_EQ(problems[0].rfind("scenes/Fixture.json: ", 0), 0u) << c.name << ": " << problems[0];
        for (const std::string& part : c.expected) {
            EXPECT_NE(problems[0].find(part), std::string::npos)
                << c.name << ": '" << part << "' not in " << problems[0];
        }
    }
}

}  // namespace
