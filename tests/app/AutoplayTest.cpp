// The runner's autoplay bot, trace and summary: the recorder in process on
// told events, and whole headless games of the real scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <map>
#include <set>

#include "BrindleSourceDir.h"
#include "GameProcess.h"
#include "app/game/GameRecorder.h"
#include "game/shared/GameContext.h"

using namespace apptest;
using nlohmann::json;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

std::vector<json> JsonLines(const std::string& text) {
    std::vector<json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(json::parse(line));
    }
    return out;
}

TEST(Recorder, TracesEveryEventWithItsOwnFieldsAndTalliesEachGame) {
    auto trace = TempPath("recorder.jsonl");
    std::vector<json> ended;
    auto first = std::make_unique<GameContext>();
    GameContext::Install(first.get());
    {
        brindle_app::GameRecorder recorder(trace.string());
        recorder.OnGameEnded([&](const json& s) { ended.push_back(s); });
        EXPECT_EQ(recorder.Summary()["result"], "running");
        EXPECT_EQ(recorder.Summary()["gameSeconds"], 0.0);

        first->stateChanged.Send({GameState::Play});
        first->kill.Send({MonsterType::Normal, 5, {}});
        first->goldGained.Send({5, 5});
        // A field named like the line's own keys stays the event's.
        first->purchased.Send({StoreBtnType::AttackUp, 5, 2});
        first->goldGained.Send({7, 7});
        first->hitTaken.Send({3, 97, 100, HitSource::Enemy});
        first->hitTaken.Send({0, 97, 100, HitSource::Shot});  // no harm done (fever): not counted
        first->levelUp.Send({2, 30});
        // Under way: the tally so far; gold is what was gained, not what is left.
        json running = recorder.Summary();
        EXPECT_EQ(running["result"], "running");
        EXPECT_EQ(running["kills"], 1);
        EXPECT_EQ(running["hitsTaken"], 1);
        EXPECT_EQ(running["stage"], 2);
        EXPECT_EQ(running["gold"], 12.0);
        EXPECT_TRUE(recorder.GameUnderWay());

        // The game's own end counts are the ones it scores.
        first->gameEnded.Send({.isVictory = true,
                               .stage = 9,
                               .kills = 30,
                               .gold = 40,
                               .bestStage = 9,
                               .tryCount = 3,
                               .hitsTaken = 4,
                               .bossKills = 5});
        EXPECT_EQ(recorder.GamesEnded(), 1);
        EXPECT_FALSE(recorder.GameUnderWay());

        // A restart: the next scene's context is heard, the last one's no more;
        // the next game starts from nothing but keeps the best stage and the tries.
        first.reset();
        GameContext second;
        GameContext::Install(&second);
        second.stateChanged.Send({GameState::Ready});
        second.stateChanged.Send({GameState::Play});
        second.kill.Send({MonsterType::Boss, 50, {}});
        json next = recorder.Summary();
        EXPECT_EQ(next["result"], "running");
        EXPECT_EQ(next["kills"], 1);
        EXPECT_EQ(next["bossKills"], 1);
        EXPECT_EQ(next["stage"], 1);
        EXPECT_EQ(next["gold"], 0);
        EXPECT_EQ(next["bestStage"], 9);
        EXPECT_EQ(next["tryCount"], 3);
        // Between scenes the services' notices are still written.
        GameContext::Install(nullptr);
        GameContext::Current().recordSaved.Send({3, std::nullopt});
    }
    // Gone with the recorder: nothing more is written.
    GameContext::Current().kill.Send({MonsterType::Normal, 1, {}});

    ASSERT_EQ(ended.size(), 1u);
    const json& s = ended[0];
    EXPECT_EQ(s["result"], "victory");
    for (auto [key, value] : {std::pair{"stage", 9},
                              {"bestStage", 9},
                              {"tryCount", 3},
                              {"gold", 40},
                              {"kills", 30},
                              {"hitsTaken", 4},
                              {"bossKills", 5}}) {
        EXPECT_EQ(s[key], value) << key;
    }
    for (const char* key : {"gameSeconds", "unscaledSeconds", "wallSeconds"}) EXPECT_TRUE(s[key].is_number()) << key;

    std::vector<json> lines = JsonLines(ReadAll(trace));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[3]["type"], "purchase");
    EXPECT_EQ(lines[3]["fields"]["type"], "AttackUp");
    EXPECT_EQ(lines[3]["fields"]["level"], 2);
    EXPECT_EQ(lines[6]["fields"]["source"], "shot");
    EXPECT_EQ(lines[11]["fields"]["kind"], "Boss");
    EXPECT_EQ(lines[12]["type"], "save");
    EXPECT_EQ(lines[12]["fields"], json({{"tryCount", 3}}));
    for (const json& l : lines) {
        for (const char* key : {"unscaledTime", "gameTime", "frame"}) EXPECT_TRUE(l[key].is_number()) << l.dump();
    }
    std::filesystem::remove(trace);
}

// A headless game of the real scene, played by the bot.
RunResult Autoplay(const std::vector<std::string>& extra, double timeout = 120) {
    std::vector<std::string> args{"--headless", "--size", "480x270"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args, timeout);
}

TEST(Autoplay, TheSameSeedWritesTheSameTrace) {
    auto a = TempPath("trace_a.jsonl"), b = TempPath("trace_b.jsonl"), c = TempPath("trace_c.jsonl");
    for (auto& [file, seed] : {std::pair{a, "7"}, {b, "7"}, {c, "8"}}) {
        RunResult r = Autoplay({"--autoplay", "--seed", seed, "--until-seconds", "90", "--trace", file.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    std::string first = ReadAll(a);
    std::vector<json> lines = JsonLines(first);
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines.front()["type"], "state");
    // The bot pressed start and fought: the game went on and enemies fell.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const json& l) { return l["type"] == "kill"; }));
    EXPECT_TRUE(first == ReadAll(b)) << "two runs with seed 7 differ";
    EXPECT_FALSE(first == ReadAll(c)) << "seeds 7 and 8 played the same game";
    for (auto& f : {a, b, c}) std::filesystem::remove(f);
}

TEST(Autoplay, APlayerWhoDoesNothingLosesAndTheSummarySaysSo) {
    RunResult r = Autoplay({"--autoplay=idle", "--seed", "3", "--games", "1", "--summary", "--until-seconds", "900"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    const json& s = lines[0];
    EXPECT_EQ(s["result"], "defeat") << s.dump();
    EXPECT_GT(s["hitsTaken"].get<int>(), 0) << s.dump();
    EXPECT_EQ(s["tryCount"], 1) << s.dump();
    EXPECT_GT(s["gameSeconds"].get<double>(), 10) << s.dump();
    // The run ends once the end has been shown for a moment.
    const std::string says = "run ends: 1 game(s) ended at ";
    size_t at = r.err.find(says);
    ASSERT_NE(at, std::string::npos) << r.err;
    double endedAt = std::stod(r.err.substr(at + says.size()));
    EXPECT_GE(endedAt, s["unscaledSeconds"].get<double>() + 1) << r.err;
    EXPECT_LE(endedAt, s["unscaledSeconds"].get<double>() + 5) << r.err;
}

// The game's real assets (linked) with a few JSON files changed, so that a
// bot's game takes seconds whatever the balance of the real scene.
class AssetOverlay {
public:
    using Change = std::function<void(json&)>;
    // `changes`: paths under assets/ ("scenes/Game.json") and what to change in them.
    explicit AssetOverlay(const std::map<std::string, Change>& changes) {
        Link(BRINDLE_SOURCE_DIR "/assets", dir_, "", changes);
        for (const auto& [path, change] : changes) EXPECT_TRUE(written_.contains(path)) << "no asset " << path;
    }
    ~AssetOverlay() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> Env() const { return {"BRINDLE_ASSETS=" + dir_.string()}; }

    // Every component of the given type in a scene's or template's object tree.
    static void ForEach(json& file, const std::string& type, const std::function<void(json&)>& f) {
        auto visit = [&](auto&& self, json& object) -> void {
            if (object.contains("components")) {
                for (json& c : object["components"]) {
                    if (c.value("type", "") == type) f(c);
                }
            }
            if (object.contains("children")) {
                for (json& child : object["children"]) self(self, child);
            }
        };
        if (file.contains("objects")) {
            for (json& o : file["objects"]) visit(visit, o);
        }
        if (file.contains("object")) visit(visit, file["object"]);
    }

private:
    // A folder holding a changed file is made anew; everything else is a link.
    void Link(const std::filesystem::path& real, const std::filesystem::path& to, const std::string& rel,
              const std::map<std::string, Change>& changes) {
        std::filesystem::create_directories(to);
        for (const auto& e : std::filesystem::directory_iterator(real)) {
            std::string name = rel + e.path().filename().string();
            auto changed = changes.find(name);
            bool holdsChange = std::any_of(changes.begin(), changes.end(),
                                           [&](const auto& c) { return c.first.rfind(name + "/", 0) == 0; });
            if (changed != changes.end()) {
                json j = json::parse(ReadAll(e.path()));
                changed->second(j);
                std::ofstream(to / e.path().filename()) << j.dump();
                written_.insert(name);
            } else if (holdsChange && e.is_directory()) {
                Link(e.path(), to / e.path().filename(), name + "/", changes);
            } else {
                std::filesystem::create_symlink(e.path(), to / e.path().filename());
            }
        }
    }

    std::filesystem::path dir_ = TempPath("assets-overlay");
    std::set<std::string> written_;
};

// A party of one hit point: each game of the bot ends at the first hit,
// seconds into play, however well the bot heals and upgrades.
AssetOverlay FrailParty() {
    return AssetOverlay({{"scenes/Game.json", [](json& scene) {
                              int n = 0;
                              AssetOverlay::ForEach(scene, "Player_Manager", [&](json& c) {
                                  c["healthPoint_Max"] = 1;
                                  ++n;
                              });
                              EXPECT_EQ(n, 1) << "the game scene has no Player_Manager";
                          }}});
}

TEST(Autoplay, GamesInARowRestartThroughTheResultScreenWithoutGrowing) {
    AssetOverlay assets = FrailParty();
    RunResult r = RunGame({"--headless", "--size", "480x270", "--autoplay", "--seed", "4", "--games", "6", "--summary",
                           "--until-seconds", "3600"},
                          300, assets.Env());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 6u) << r.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i]["result"], "running") << lines[i].dump();
        EXPECT_EQ(lines[i]["tryCount"], static_cast<int>(i + 1)) << lines[i].dump();
        EXPECT_GT(lines[i]["gameSeconds"].get<double>(), 1) << lines[i].dump();
        if (i > 0) {
            EXPECT_GT(lines[i]["unscaledSeconds"].get<double>(), lines[i - 1]["unscaledSeconds"].get<double>());
        }
    }
    // The log's "game N ended (...): resident memory K KiB" lines. Under the
    // address sanitizer freed memory is held back on purpose, so there the
    // figure says nothing about the game.
    if (kAddressSanitizer) return;
    std::vector<long> resident;
    const std::string says = "): resident memory ";
    for (size_t at = r.err.find(says); at != std::string::npos; at = r.err.find(says, at + 1)) {
        resident.push_back(std::stol(r.err.substr(at + says.size())));
    }
    ASSERT_EQ(resident.size(), 6u) << r.err;
    EXPECT_LE(resident[5], resident[1] * 1.10)
        << "after game 2: " << resident[1] << " KiB, after game 6: " << resident[5] << " KiB";
}

// Five bosses of one hit point, one a stage from the first on, walking in fast.
AssetOverlay FrailBosses() {
    std::map<std::string, AssetOverlay::Change> changes{{"templates/game/spawners/Boss.json", [](json& t) {
                                                             AssetOverlay::ForEach(t, "BossSpawn_Manager", [](json& c) {
                                                                 c["spawnLevel"] = 1;
                                                                 c["nextBossSpawnLevel"] = 1;
                                                             });
                                                         }}};
    for (const char* boss : {"Boss1_Front", "Boss2_Round", "Boss3_Laser", "Boss4_Missile", "Boss5_WhirlWind"}) {
        changes[std::string("templates/game/bosses/") + boss + ".json"] = [](json& t) {
            for (json& c : t["object"]["components"]) {
                if (!c.contains("healthPoint")) continue;
                c["healthPoint"] = 1;
                c["moveSpeed"] = 300;
            }
        };
    }
    return AssetOverlay(changes);
}

TEST(Autoplay, AWonGameIsClickedAwayAndTheNextGameBegins) {
    AssetOverlay assets = FrailBosses();
    RunResult r = RunGame({"--headless", "--size", "480x270", "--autoplay", "--seed", "5", "--games", "2", "--summary",
                           "--until-seconds", "3600"},
                          300, assets.Env());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0]["result"], "victory") << lines[0].dump();
    EXPECT_EQ(lines[0]["bossKills"], 5) << lines[0].dump();
    // The victory windows were clicked away and the result's restart pressed.
    EXPECT_EQ(lines[1]["tryCount"], 2) << lines[1].dump();
}

// The party enters with the Healer standing on the Warrior, so both
// controllers lie over each other where a press meant for one may take the other.
AssetOverlay StackedHeroes() {
    return AssetOverlay({{"clips/game/HeroSpawn.json", [](json& clip) {
                              json warriorAt, *healer = nullptr;
                              for (json& curve : clip["curves"]) {
                                  if (curve["property"] != "anchoredPosition") continue;
                                  if (curve["path"] == "Warrior") warriorAt = curve["keys"].back()["value"];
                                  if (curve["path"] == "Healer") healer = &curve;
                              }
                              ASSERT_TRUE(healer && warriorAt.is_array()) << "the entrance moves no heroes";
                              (*healer)["keys"].back()["value"] = warriorAt;
                          }}});
}

TEST(Autoplay, TheBotTakesTheWarriorFromUnderAStackedHealerAndFights) {
    AssetOverlay assets = StackedHeroes();
    auto trace = TempPath("stacked.jsonl");
    RunResult r = RunGame({"--headless", "--size", "480x270", "--autoplay", "--seed", "3", "--until-seconds", "50",
                           "--trace", trace.string()},
                          120, assets.Env());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int kills = 0, crossed = 0;
    for (const json& l : JsonLines(ReadAll(trace))) {
        if (l["type"] == "kill") ++kills;
        if (l["type"] == "hit" && l["fields"]["source"] == "cross") ++crossed;
    }
    // The Warrior was held and stood before the enemies: they fell, none walked past.
    EXPECT_GE(kills, 8);
    EXPECT_EQ(crossed, 0);
    std::filesystem::remove(trace);
}

TEST(Autoplay, GamesThatNeverRestartEndTheRunWithAFailureNotAHang) {
    RunResult r =
        Autoplay({"--autoplay=idle", "--seed", "3", "--games", "2", "--summary", "--until-seconds", "900"}, 60);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("--games 2: game 1 ended but no new game began within 60 s"), std::string::npos) << r.err;
    EXPECT_EQ(JsonLines(r.out).size(), 1u) << r.out;
}

TEST(Autoplay, ARunStoppedMidGameSummarizesItAsRunning) {
    RunResult r = Autoplay({"--autoplay", "--seed", "3", "--summary", "--until-seconds", "8"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> lines = JsonLines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    EXPECT_EQ(lines[0]["result"], "running");
    // The record's counters of the game under way (a fresh data folder: the first try, stage 1).
    EXPECT_EQ(lines[0]["tryCount"], 1);
    EXPECT_EQ(lines[0]["bestStage"], 1);
    // A normal start makes its services as designed: no singleton warning.
    EXPECT_EQ(r.err.find("싱글턴"), std::string::npos) << r.err;
    EXPECT_GT(lines[0]["gameSeconds"].get<double>(), 1);
    EXPECT_NEAR(lines[0]["unscaledSeconds"].get<double>(), 8, 0.02);
}

}  // namespace
