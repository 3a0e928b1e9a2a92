/*
 * Starts the game as a child process with many command lines and judges each run from outside, by
 * its exit code, its output and the files it leaves. Plain command lines are rows of one table,
 * which a single parameterized test walks through. Runs that need a set-up of their own have
 * separate tests: signals, asset folders, the data folder, screenshots and frame statistics. Most
 * runs load a tiny fixture scene under a short time limit, so that they end by themselves.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "Screenshot.h"
#include "BrindleSourceDir.h"

using namespace apptest;

namespace {

// Has to stay above kExitCases, whose rows append to it while the program's globals are being
// initialized, in the order they are written. The closing slash lets a file name follow directly;
// on its own the string serves as the directory in the cases that expect one to be refused.
const std::string kFixtures = BRINDLE_SOURCE_DIR "/tests/app/fixtures/";

// One command line and the ending it must have. The name is more than a label: the test picks
// extra checks by it, for names that begin with "help", contain "input script" or equal "version",
// so renaming a case can add or drop checks.
struct ExitCase {
    const char* name;
    // Without the program's own name, which GameProcess puts in front.
    std::vector<std::string> args;
    // In the table 0 is a run that did its work, 1 a screenshot that never came due, 2 a refused
    // option value or an output that cannot be written, and 3 a scene, asset or input script that
    // cannot be loaded.
    int code;
    // Looked for as a substring, so an empty one matches whatever the run printed.
    const char* stderrSays;  // on the one-line message ("" for none)
};

// A case without --until-seconds must end on its own, by printing its text or by refusing its
// input. If such a case began to run a scene, RunGame would kill it after its default 60 seconds
// and report -1, which no case expects.
const ExitCase kExitCases[] = {
    {"help", {"--help"}, 0, ""},
    {"help after a wrong word", {"--fulscreen", "a.json", "b.json", "-h"}, 0, ""},
    {"empty scene", {"", "--headless"}, 2, "the scene name is empty"},
    {"empty language", {"--lang", "", "--headless"}, 2, "--lang: the language is empty"},
    {"a run to its time limit", {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.2"}, 0, ""},
    {"every option at once",
     {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--lang", "ko_KR.UTF-8", "--seed", "42",
      "--size", "320x180"},
     0,
     ""},
    {"unknown option", {"--fulscreen"}, 2, "unknown option --fulscreen"},
    {"missing value", {"--headless", "--until-seconds"}, 2, "--until-seconds needs a value"},
    {"bad seconds", {"--until-seconds", "soon"}, 2, "'soon'"},
    {"negative seconds", {"--until-seconds", "-1"}, 2, "--until-seconds"},
    {"screenshot without time", {"--screenshot", "shot.png"}, 2, "T:FILE.png"},
    {"screenshot not png", {"--screenshot", "1:shot.jpg"}, 2, "shot.jpg"},
    {"bad size", {"--size", "800by600"}, 2, "800by600"},
    {"bad seed", {"--seed", "-4"}, 2, "--seed"},
    {"two scenes", {"a.json", "b.json"}, 2, "more than one scene"},
    {"unknown language", {kFixtures + "Tiny.json", "--headless", "--lang", "zz"}, 2, "'zz'"},
    {"missing scene", {"scenes/NoSuchScene", "--headless", "--until-seconds", "0.1"}, 3, "NoSuchScene"},
    {"malformed scene", {kFixtures + "Truncated.json", "--headless", "--until-seconds", "0.1"}, 3, "Truncated.json"},
    {"number out of range in a scene",
     {kFixtures + "Overflow.json", "--headless", "--until-seconds", "0.1"},
     3,
     "Overflow.json: not valid JSON: line"},
    {"number out of range in an input script",
     {kFixtures + "Tiny.json", "--headless", "--input", kFixtures + "OverflowScript.json"},
     3,
     "OverflowScript.json': not valid JSON: line"},
    {"unknown component",
     {kFixtures + "UnknownComponent.json", "--headless", "--until-seconds", "0.1"},
     3,
     "NoSuchComponentType"},
    {"missing sprite",
     {kFixtures + "MissingSprite.json", "--headless", "--until-seconds", "0.1"},
     3,
     "sprites/no_such_sprite"},
    {"missing input script",
     {kFixtures + "Tiny.json", "--headless", "--input", "/no/such/script.json"},
     3,
     "/no/such/script.json"},
    {"endless input script",
     {kFixtures + "Tiny.json", "--headless", "--input", "/dev/zero"},
     3,
     "/dev/zero holds more than 16 MB"},
    {"malformed input script",
     {kFixtures + "Tiny.json", "--headless", "--input", kFixtures + "BadScript.json"},
     3,
     "BadScript.json"},
    {"screenshot never due",
     {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--screenshot",
      "5:" + TempPath("never.png").string()},
     1,
     "before 1 screenshot"},
    {"screenshot not writable",
     {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--screenshot", "0:/no/such/dir/x.png"},
     2,
     "/no/such/dir/x.png: folder /no/such/dir: No such file or directory"},
    {"input script is a directory", {kFixtures + "Tiny.json", "--headless", "--input", kFixtures}, 3, "is a directory"},
    {"scene is a directory", {kFixtures, "--headless", "--until-seconds", "0.1"}, 3, "is a directory"},
    {"scene named without its folder",
     {"Showcase", "--headless", "--until-seconds", "0.1"},
     3,
     "did you mean scenes/Showcase?"},
    {"unknown autoplay mode", {"--autoplay=fast"}, 2, "--autoplay: 'fast' is not expert, casual, novice or idle"},
    {"unknown upgrade to buy",
     {"--autoplay", "--autoplay-buys", "attack,speed"},
     2,
     "--autoplay-buys: 'speed' in 'attack,speed' is not an upgrade (attack, hp, heal, gold, bomb, or none alone)"},
    {"nothing beside none", {"--autoplay-buys", "none,hp"}, 2, "'none' in 'none,hp' is not an upgrade"},
    {"empty word among upgrades", {"--autoplay-buys", "hp,,heal"}, 2, "'' in 'hp,,heal' is not an upgrade"},
    {"no upgrades to buy", {"--autoplay-buys", ""}, 2, "--autoplay-buys: the list is empty"},
    {"upgrades to buy",
     {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--autoplay-buys", "bomb,hp,heal,hp"},
     0,
     ""},
    {"no games", {"--games", "0"}, 2, "--games: '0'"},
    {"games not a number", {"--games", "two"}, 2, "--games: 'two'"},
    {"trace without a file", {"--headless", "--trace"}, 2, "--trace needs a value"},
    {"trace file empty", {"--trace", ""}, 2, "--trace: the file name is empty"},
    {"trace not writable",
     {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--trace", "/no/such/dir/t.jsonl"},
     2,
     "--trace: cannot write /no/such/dir/t.jsonl: No such file or directory"},
    {"trace is a directory",
     {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--trace", kFixtures},
     2,
     "is a directory, not a file"},
    {"version", {"--version"}, 0, ""},
};

class ExitCodes : public ::testing::TestWithParam<ExitCase> {};

// Runs one row of the table. The messages repeat the case's name and the whole of stderr, since
// the exit code alone does not tell what the game objected to.
TEST_P(ExitCodes, TellHowTheRunEnded) {
    const ExitCase& c = GetParam();
    RunResult r = RunGame(c.args);
    EXPECT_EQ(r.exitCode, c.code) << c.name << "\nstderr: " << r.err;
    EXPECT_NE(r.err.find(c.stderrSays), std::string::npos) << c.name << "\nstderr: " << r.err;
    // Goes by the expected code, not the one received. Code 1 is left out, so the screenshot that
    // never came due is held only to its substring.
    if (c.code >= 2) {
        // One line that names what is wrong.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << "\nstderr: " << r.err;
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        EXPECT_EQ(r.err.rfind("brindle-game: ", 0), 0u) << r.err;
    }
    // Covers both help cases. In the second a misspelt option and two scenes come before -h, and
    // the help text must still be printed to stdout with code 0.
    if (c.code == 0 && std::string(c.name).rfind("help", 0) == 0) {
        EXPECT_NE(r.out.find("--screenshot T:FILE"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("input script"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--autoplay-buys LIST"), std::string::npos) << r.out;
    }
    // The message may name its cause only once. When the text is missing altogether, `first` is
    // npos and `first + 1` wraps to 0; the second search then finds nothing either, and only the
    // check further up fails.
    if (std::string(c.name).find("input script") != std::string::npos) {
        size_t first = r.err.find(c.stderrSays);
        EXPECT_EQ(r.err.find(c.stderrSays, first + 1), std::string::npos) << "named twice: " << r.err;
    }
    if (std::string(c.name) == "version") {
        EXPECT_EQ(r.out.rfind("brindle-game 0.", 0), 0u) << r.out;
    }
}

// GoogleTest takes only letters, digits and underscores in these names, so "bad size" becomes
// bad_size. Case names must still differ after that change, as duplicates are rejected. The cast
// is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Cases, ExitCodes, ::testing::ValuesIn(kExitCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

// No time limit is given, so nothing but the signal is meant to end the run. Each signal gets a
// fresh process.
TEST(Runner, ATerminateSignalEndsAnEndlessRunCleanly) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        GameProcess p({kFixtures + "Tiny.json", "--headless", "--size", "64x36"});
        // The signal must not go out before the game has logged that it is running: until its
        // handlers are set, the default action would kill it and Wait would report -1.
        ASSERT_TRUE(p.WaitUntilRunning()) << "signal " << sig << ": the run did not start";
        p.Signal(sig);
        // A game that ignores the signal is killed after 20 seconds and reports -1, so the test
        // fails instead of hanging.
        RunResult r = p.Wait(20);
        EXPECT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
    }
}

// An asset folder of its own for one test, given to the game through BRINDLE_ASSETS.
struct AssetRoot {
    std::filesystem::path dir;
    // TempPath gives the same path for the same name within one process, so two roots alive at
    // once need different names. Only scenes/ is created; Put and Copy make no further folders.
    explicit AssetRoot(const std::string& name = "assets") : dir(TempPath(name)) {
        std::filesystem::create_directories(dir / "scenes");
    }
    // The folder goes with the object, which therefore has to outlive the runs that use it.
    ~AssetRoot() { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // game starts. An existing file is replaced.
    void Put(const std::string& rel, const std::string& text) const { std::ofstream(dir / rel) << text; }
    // Unlike Put, this throws when the target already exists.
    void Copy(const std::string& fixture, const std::string& rel) const {
        std::filesystem::copy_file(kFixtures + fixture, dir / rel);
    }
    // In the form GameProcess takes, where it replaces a BRINDLE_ASSETS inherited from the test's
    // environment.
    std::vector<std::string> Env() const { return {"BRINDLE_ASSETS=" + dir.string()}; }
};

// The two scenes are told apart by how they end: the one stored as Showcase loads, while the one
// stored as Game has an unknown component and must fail.
TEST(Runner, TheDefaultSceneIsGameWhenItExistsElseTheShowcase) {
    AssetRoot root;
    root.Copy("Tiny.json", "scenes/Showcase.json");
    RunResult showcase = RunGame({"--headless", "--until-seconds", "0.1"}, 30, root.Env());
    EXPECT_EQ(showcase.exitCode, 0) << showcase.err;
    // Showcase.json is still there, so exit code 3 with Game.json in the message shows that Game
    // is preferred.
    root.Copy("UnknownComponent.json", "scenes/Game.json");
    RunResult game = RunGame({"--headless", "--until-seconds", "0.1"}, 30, root.Env());
    EXPECT_EQ(game.exitCode, 3) << game.err;
    EXPECT_NE(game.err.find("Game.json"), std::string::npos) << game.err;
}

// The scene asked for is good in every case, so a failure can come only from the settings file. In
// the third case the bad entry is the number 4 at index 1, hence "scenes[1]" in the message.
TEST(Runner, BuildSettingsAreReadAndAMalformedListStopsTheRun) {
    AssetRoot root;
    root.Copy("Tiny.json", "scenes/Tiny.json");
    struct {
        const char* settings;
        int code;
        const char* says;
    } cases[] = {
        {R"({"scenes": ["scenes/Tiny"]})", 0, ""},
        {R"({"scenes": "scenes/Tiny"})", 3, "BuildSettings.json"},
        {R"({"scenes": ["scenes/Tiny", 4]})", 3, "scenes[1]"},
        {R"({"scenes": [)", 3, "BuildSettings.json"},
    };
    // All cases share one root; each Put overwrites the settings of the case before.
    for (auto& c : cases) {
        root.Put("scenes/BuildSettings.json", c.settings);
        RunResult r = RunGame({"scenes/Tiny", "--headless", "--until-seconds", "0.1"}, 30, root.Env());
        EXPECT_EQ(r.exitCode, c.code) << c.settings << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.settings << ": " << r.err;
    }
}

// The scene is given by its full path and is valid in itself; only the asset root differs between
// the two runs. The first must fail and name both folders.
TEST(Runner, ASceneOfAnotherAssetFolderIsAnErrorNamingItAndTheAssetRoot) {
    AssetRoot own, other("other-assets");
    own.Copy("Tiny.json", "scenes/Showcase.json");
    other.Copy("Tiny.json", "scenes/Main.json");
    const std::string scene = (other.dir / "scenes/Main.json").string();
    RunResult r = RunGame({scene, "--headless", "--until-seconds", "0.1"}, 30, own.Env());
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("belongs to the asset folder " + other.dir.string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("outside the asset root " + own.dir.string()), std::string::npos) << r.err;
    // Given its own folder as the asset root, the same file runs.
    RunResult ok = RunGame({scene, "--headless", "--until-seconds", "0.1"}, 30, other.Env());
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
}

// Neither "data" nor "nested" is created here, so the game has to make the missing parent as well.
TEST(Runner, TheDataFolderIsTheOneGiven) {
    auto dir = TempPath("data") / "nested";
    RunResult r =
        RunGame({kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.1", "--data-dir", dir.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_NE(ReadAll(dir / "brindle.log").find("running " + kFixtures + "Tiny.json headless"), std::string::npos);
    // Removes "data", the parent, since removing `dir` alone would leave it behind.
    std::filesystem::remove_all(dir.parent_path());
}

// The shot is due at 0.25 s, well within the 0.5 s run; one due after the end would give exit code
// 1.
TEST(Runner, AScreenshotIsTakenInAWindowAndHeadlessAtTheGivenTime) {
    auto headless = TempPath("tiny_headless.png"), windowed = TempPath("tiny_window.png");
    RunResult a = RunGame(
        {kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.5", "--screenshot", "0.25:" + headless.string()});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    // The video driver of the tests is the dummy one, so the window is off screen.
    RunResult b = RunGame({kFixtures + "Tiny.json", "--size", "960x540", "--until-seconds", "0.5", "--screenshot",
                           "0.25:" + windowed.string()});
    ASSERT_EQ(b.exitCode, 0) << b.err;
    Screenshot h(headless), w(windowed);
    // Without --size the headless picture is 1920x1080. The sizes are asserted first because the
    // pixel positions below hold only for them.
    ASSERT_EQ(h.Width(), 1920);
    ASSERT_EQ(h.Height(), 1080);
    ASSERT_EQ(w.Width(), 960);
    EXPECT_EQ(h.At(150, 150), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(h.At(1000, 600), (std::array<int, 3>{0x20, 0x40, 0x60}));
    // Half size: canvas (150, 150) is window (75, 75), the row 540 - 75 from the top.
    EXPECT_EQ(w.At(75, 74), (std::array<int, 3>{255, 0, 0}));
    std::filesystem::remove(headless);
    std::filesystem::remove(windowed);
}

}  // namespace

// Reads the JSON from the end of stdout, so other output may come before it.
TEST(Runner, FrameStatsEndTheRunWithOneJsonLineOfEveryFrame) {
    RunResult r = RunGame({kFixtures + "Tiny.json", "--headless", "--until-seconds", "0.5", "--frame-stats"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Starts the search one character before the final newline, to find the one that ends the
    // previous line. For "a\nb\n" it starts at index 2, finds the newline at 1 and keeps "b\n".
    // With a single line rfind gives npos, and adding 1 wraps to 0, the whole text.
    std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    // With exceptions turned off, text that is not JSON gives a discarded value, so the next check
    // fails and shows the output.
    nlohmann::json j = nlohmann::json::parse(last, nullptr, false);
    ASSERT_TRUE(j.is_object()) << r.out;
    const auto& s = j["frameStats"];
    EXPECT_EQ(s["frames"], 30) << last;  // 0.5 s of 1/60 s frames
    for (const char* key : {"p50Ms", "p99Ms", "maxMs"}) EXPECT_GE(s[key].get<double>(), 0) << key;
    EXPECT_LE(s["p50Ms"].get<double>(), s["maxMs"].get<double>());
    // Must hold before element 0 is read below.
    ASSERT_FALSE(s["slowest"].empty());
    // The list begins with the longest frame, so its time has to equal the maximum.
    EXPECT_DOUBLE_EQ(s["slowest"][0]["ms"].get<double>(), s["maxMs"].get<double>());
    EXPECT_TRUE(s["slowest"][0]["phases"].contains("render")) << last;
}
