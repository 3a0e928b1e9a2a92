/*
 * Turns the bot, trace, summary and game-count options into a bot that plays and a recorder that
 * counts, and ends the run when enough games are over. Parsed options collect in the public member
 * game, which the later hooks read. The recorder is made before the scene loads, the bot
 * afterwards because it needs the world. From then on the bot acts ahead of each frame, and the
 * check after the frame compares the recorder's counts and times with the game limit. The bot is
 * dropped with the world, while the recorder lives as long as the hooks.
 */
#include "BrindleGameHooks.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <random>

#include "AutoplayBot.h"
#include "GameRecorder.h"

#include "app/runner/ProcessMemory.h"
#include "app/runner/RunnerOptions.h"
#include "game/presentation/Option_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/util/SceneCheck.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"

namespace brindle_app {
namespace {

// Accepts only a text that is a number from end to end: "12x" stops at the x, so p is short of
// end, and an overflowing value sets ec. A leading space or plus sign is refused too.
bool ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// A comma-separated list of upgrade names, or "none"; false with a message naming the bad word.
bool ParseUpgrades(const std::string& list, std::set<Upgrade>& out, std::string& error) {
    static const std::pair<const char*, Upgrade> kNames[] = {{"attack", Upgrade::Attack},
                                                             {"hp", Upgrade::HitPoints},
                                                             {"heal", Upgrade::Heal},
                                                             {"gold", Upgrade::Gold},
                                                             {"bomb", Upgrade::Bomb}};
    const std::string valid = "attack, hp, heal, gold, bomb, or none alone";
    if (list.empty()) return error = "--autoplay-buys: the list is empty (name one or more of " + valid + ")", false;
    // The set arrives holding every upgrade, so it is emptied first: the list replaces the default
    // instead of adding to it. After a bad word it keeps the words read so far.
    out.clear();
    if (list == "none") return true;
    size_t start = 0;
    // For "hp,gold" the first comma is at 2, giving "hp" and start 3; no further comma is found,
    // so "gold" is the last word. A trailing or doubled comma yields an empty word and is refused,
    // as is "none" among other words. Repeats merge in the set.
    while (true) {
        size_t comma = list.find(',', start);
        std::string word = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto it = std::find_if(std::begin(kNames), std::end(kNames), [&](const auto& n) { return word == n.first; });
        if (it == std::end(kNames)) {
            return error = "--autoplay-buys: '" + word + "' in '" + list + "' is not an upgrade (" + valid + ")", false;
        }
        out.insert(it->second);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the bot and
// the recorder, and unique_ptr needs the full types to delete them.
BrindleGameHooks::BrindleGameHooks() = default;
BrindleGameHooks::~BrindleGameHooks() = default;

GameHooks::Option BrindleGameHooks::ParseOption(const std::vector<std::string>& args, std::size_t& i,
                                                std::string& error) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) { return GameHooks::OptionValue(args, i, v, error); };
    auto bad = [&](std::string message) {
        error = std::move(message);
        return Option::Bad;
    };
    std::string v;
    AutoplayOptions& o = game;
    if (a == "--autoplay") {
        o.autoplay = Autoplay::Bot;
    } else if (a.rfind("--autoplay=", 0) == 0) {
        // 11 is the length of "--autoplay=".
        std::string mode = a.substr(11);
        if (mode == "bot" || mode == "expert") o.autoplay = Autoplay::Bot;
        else if (mode == "casual") o.autoplay = Autoplay::Casual;
        else if (mode == "novice") o.autoplay = Autoplay::Novice;
        else if (mode == "idle") o.autoplay = Autoplay::Idle;
        else return bad("--autoplay: '" + mode + "' is not expert, casual, novice or idle");
    } else if (a == "--autoplay-no-fever") {
        o.autoplayFever = false;
    } else if (a == "--autoplay-buys") {
        if (!value(v) || !ParseUpgrades(v, o.autoplayBuys, error)) return Option::Bad;
    } else if (a == "--trace") {
        if (!value(v)) return Option::Bad;
        if (v.empty()) return bad("--trace: the file name is empty");
        o.tracePath = v;
    } else if (a == "--games") {
        long long n = 0;
        if (!value(v)) return Option::Bad;
        // Zero is refused because games uses 0 for no limit; the upper bound also keeps the cast
        // to int below lossless.
        if (!ParseInt(v, n) || n < 1 || n > 1000000)
            return bad("--games: '" + v + "' is not a whole number 1..1000000");
        o.games = static_cast<int>(n);
    } else {
        return Option::NotMine;
    }
    return Option::Taken;
}

// Written by hand: a mode or upgrade name added to the parsers has to be added here as well.
std::string BrindleGameHooks::OptionsUsage() const {
    return "  --autoplay[=MODE]     a bot plays through the input: expert (the default), casual, novice\n"
           "                        (the same play with slower, less careful hands, seeded by --seed),\n"
           "                        or idle (it only starts the game)\n"
           "  --autoplay-no-fever   the bot never presses the fever button\n"
           "  --autoplay-buys LIST  what the bot buys, comma-separated: attack,hp,heal,gold,bomb (default: all), or "
           "none\n"
           "  --trace FILE.jsonl    write every game event as one JSON line\n"
           "  --games N             end the run once N games have ended (--summary: a line per game)\n";
}

// Returns an empty string on success, otherwise the reason the trace cannot be written. With no
// trace, summary or game limit there is no recorder, so the other hooks test for null.
std::string BrindleGameHooks::BeforeScene(engine::World&, const RunnerOptions& o) {
    // The game's notices: a trace, a summary line per game, the count for --games.
    if (game.tracePath.empty() && !o.summary && game.games <= 0) return {};
    try {
        recorder_ = std::make_unique<GameRecorder>(game.tracePath);
    } catch (const std::exception& e) {
        return e.what();
    }
    GameRecorder* rec = recorder_.get();
    const bool summary = o.summary;
    // The callback is stored inside the recorder, so the raw pointer cannot outlive it. The
    // recorder raises its count before calling, so the first game is logged as game 1.
    recorder_->OnGameEnded([summary, rec](const nlohmann::json& s) {
        if (summary) std::cout << s.dump() << std::endl;
        engine::Log::Info("game " + std::to_string(rec->GamesEnded()) + " ended (" + s.value("result", "") +
                          "): resident memory " + std::to_string(ResidentKiB()) + " KiB");
    });
    return {};
}

// The game checks its scene data as it starts; bad data fails the load.
std::string BrindleGameHooks::LoadFailure() { return SceneCheck::TakeLoadFailure(); }

void BrindleGameHooks::AfterScene(engine::World& world, const RunnerOptions& o) {
    // The bot plays through the same input as a person; a seed repeats its game.
    if (game.autoplay != Autoplay::Off)
        bot_ = std::make_unique<AutoplayBot>(world, game.autoplay, o.seed.value_or(std::random_device{}()),
                                             game.autoplayBuys, game.autoplayFever);
}

void BrindleGameHooks::BeforeFrame() {
    if (bot_) bot_->Tick();
}

// Returns false to end the run; code changes only when a restart fails to come.
bool BrindleGameHooks::AfterFrame(std::string& endReason, int& code) {
    // After the last game, its end stays on screen for a moment before the run ends.
    constexpr double kEndShownSeconds = 3.0;
    // The bot restarts from the result screen; a game that never offers it would hold the run forever.
    constexpr double kRestartWaitSeconds = 60.0;
    const double now = engine::Time::UnscaledTimePrecise();
    // With --games 2 and the second end at 100 s, the run stops on the first frame at or after 103
    // s. This comes well before the 60-second wait below, so a finished series is not reported as
    // a missing restart.
    if (recorder_ && game.games > 0 && recorder_->GamesEnded() >= game.games &&
        now >= recorder_->LastEndTime() + kEndShownSeconds) {
        endReason = std::to_string(game.games) + " game(s) ended";
        return false;
    }
    // recorder_ needs no null test here, since a game limit above 0 makes BeforeScene create it or
    // report an error.
    if (bot_ && game.games > 0 && recorder_->GamesEnded() > 0 && !recorder_->GameUnderWay() &&
        now >= recorder_->LastEndTime() + kRestartWaitSeconds) {
        std::cerr << "brindle-game: --games " << game.games << ": game " << recorder_->GamesEnded()
                  << " ended but no new game began within " << kRestartWaitSeconds << " s (no restart was pressed"
                  << (game.autoplay == Autoplay::Idle ? ": the idle player restarts nothing" : "") << ")\n";
        endReason = "no restart";
        code = 1;
        return false;
    }
    return true;
}

// A game still under way at the end gets its summary line too.
std::optional<nlohmann::json> BrindleGameHooks::FinalSummary() {
    // A game that has ended was already reported through the callback, so it is not repeated. If
    // no game ever ended, a summary is still given, with the result "running".
    if (recorder_ && (recorder_->GameUnderWay() || recorder_->GamesEnded() == 0)) return recorder_->Summary();
    return std::nullopt;
}

std::optional<bool> BrindleGameHooks::MuteKey() {
    // Either lookup can come back null; the empty optional then tells the caller that no switch
    // was toggled, which differs from an answer of false.
    UserInterface_Manager* ui = UserInterface_Manager::Instance.Get();
    Option_Script* options = ui ? ui->optionClass.Get() : nullptr;
    if (!options) return std::nullopt;
    return options->MuteKey_Func();
}

// The bot holds references to the world and its input service, so it must go before they do. The
// recorder stays, and its counts can still be read.
void BrindleGameHooks::WorldEnds() { bot_.reset(); }

}  // namespace brindle_app
