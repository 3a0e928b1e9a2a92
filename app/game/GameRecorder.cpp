#include "GameRecorder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "game/services/GameEvents.h"
#include "game/services/UserSystem_Manager.h"
#include "platform/loop/Time.h"

namespace brindle_app {

using engine::Time;
using nlohmann::json;

GameRecorder::GameRecorder(const std::string& tracePath) : tracePath_(tracePath) {
    if (!tracePath.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(tracePath, ec))
            throw std::runtime_error("--trace: " + tracePath + " is a directory, not a file");
        errno = 0;
        trace_ = std::make_unique<std::ofstream>(tracePath, std::ios::trunc);
        if (!*trace_) {
            throw std::runtime_error("--trace: cannot write " + tracePath +
                                     (errno ? std::string(": ") + std::strerror(errno) : std::string()));
        }
    }
    listenId_ = GameEvents::Listen([this](const std::string& type, const json& fields) { Hear(type, fields); });
}

GameRecorder::~GameRecorder() {
    GameEvents::Unlisten(listenId_);
    if (trace_) trace_->flush();
}

void GameRecorder::StartGame() {
    underWay_ = true;
    result_ = "running";
    gameStartTime_ = Time::GameTimePrecise();
    gameEndTime_ = -1;
    kills_ = hitsTaken_ = bossKills_ = 0;
    // Best stage and tries carry over from game to game; the rest starts anew.
    last_["stage"] = 1;
    last_["gold"] = 0;
}

void GameRecorder::Hear(const std::string& type, const json& fields) {
    if (trace_) {
        json line{{"type", type},
                  {"unscaledTime", Time::UnscaledTimePrecise()},
                  {"gameTime", Time::GameTimePrecise()},
                  {"frame", Time::FrameCount()}};
        // The event's own fields apart: their names ("type" of a purchase, say) may be any.
        if (!fields.is_null()) line["fields"] = fields;
        *trace_ << line.dump() << '\n';
    }
    if (!fields.is_object()) return;
    if (type == "state") {
        std::string state = fields.value("state", "");
        if (state == "Play" && !underWay_) StartGame();
    } else if (type == "levelUp") {
        if (fields.contains("level")) last_["stage"] = fields["level"];
    } else if (type == "kill") {
        ++kills_;
        if (fields.value("kind", "") == "Boss") ++bossKills_;
    } else if (type == "hit") {
        // Counted as the game counts hits: a point of damage or more (none during fever).
        if (!fields.contains("damage") || !fields["damage"].is_number() || fields["damage"].get<double>() >= 1)
            ++hitsTaken_;
    } else if (type == "gold") {
        // Gold gained in this game, as the game's end reports it (spending does not lower it).
        if (fields.contains("amount") && fields["amount"].is_number()) {
            last_["gold"] = last_.value("gold", 0.0) + fields["amount"].get<double>();
        }
    } else if (type == "gameEnd") {
        if (!underWay_) StartGame();
        for (const char* key : {"stage", "bestStage", "tryCount", "gold"}) {
            if (fields.contains(key)) last_[key] = fields[key];
        }
        // The game's own counts, where it gives them, are the ones it scores.
        if (fields.contains("kills") && fields["kills"].is_number()) kills_ = fields["kills"].get<int>();
        if (fields.contains("hitsTaken") && fields["hitsTaken"].is_number())
            hitsTaken_ = fields["hitsTaken"].get<int>();
        if (fields.contains("bossKills") && fields["bossKills"].is_number())
            bossKills_ = fields["bossKills"].get<int>();
        result_ = fields.value("result", "defeat");
        gameEndTime_ = Time::GameTimePrecise();
        underWay_ = false;
        ++gamesEnded_;
        lastEndTime_ = Time::UnscaledTimePrecise();
        if (trace_) trace_->flush();
        if (onEnded_) onEnded_(Summary());
    }
}

json GameRecorder::Summary() const {
    double end = gameEndTime_ >= 0 && !underWay_ ? gameEndTime_ : Time::GameTimePrecise();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    // The record's counters while the game's user system stands; the last game end's otherwise.
    json bestStage = last_.value("bestStage", json(0)), tryCount = last_.value("tryCount", json(0));
    if (::UserSystem_Manager* user = ::UserSystem_Manager::Instance.Get(); user && user->userData) {
        bestStage = user->common.GetBestStage_Func();
        tryCount = user->common.GetTryCount_Func();
    }
    return json{{"result", result_},
                {"stage", last_.value("stage", json(0))},
                {"bestStage", bestStage},
                {"tryCount", tryCount},
                {"gold", last_.value("gold", json(0))},
                {"kills", kills_},
                {"hitsTaken", hitsTaken_},
                {"bossKills", bossKills_},
                {"gameSeconds", underWay_ || gameEndTime_ >= 0 ? end - gameStartTime_ : 0.0},
                {"unscaledSeconds", Time::UnscaledTimePrecise()},
                {"wallSeconds", wall}};
}

}  // namespace brindle_app
