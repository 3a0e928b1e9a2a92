#include "GameRecorder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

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
        traceWriter_ = std::make_unique<EventTrace>(
            [this](const std::string& type, const json& fields) { WriteLine(type, fields); });
    }
    GameContext::AddObserver(this);
}

GameRecorder::~GameRecorder() {
    GameContext::RemoveObserver(this);
    traceWriter_.reset();
    if (trace_) trace_->flush();
}

void GameRecorder::Attach(GameContext& context) {
    context.stateChanged.Listen(this, &GameRecorder::OnState);
    context.levelUp.Listen(this, &GameRecorder::OnLevelUp);
    context.kill.Listen(this, &GameRecorder::OnKill);
    context.hitTaken.Listen(this, &GameRecorder::OnHit);
    context.goldGained.Listen(this, &GameRecorder::OnGold);
    context.gameEnded.Listen(this, &GameRecorder::OnGameEnd);
}

void GameRecorder::Detach(GameContext& context) {
    context.stateChanged.Unlisten(this, &GameRecorder::OnState);
    context.levelUp.Unlisten(this, &GameRecorder::OnLevelUp);
    context.kill.Unlisten(this, &GameRecorder::OnKill);
    context.hitTaken.Unlisten(this, &GameRecorder::OnHit);
    context.goldGained.Unlisten(this, &GameRecorder::OnGold);
    context.gameEnded.Unlisten(this, &GameRecorder::OnGameEnd);
}

void GameRecorder::WriteLine(const std::string& type, const json& fields) {
    json line{{"type", type},
              {"unscaledTime", Time::UnscaledTimePrecise()},
              {"gameTime", Time::GameTimePrecise()},
              {"frame", Time::FrameCount()}};
    // The event's own fields apart: their names ("type" of a purchase, say) may be any.
    line["fields"] = fields;
    // A text that is no UTF-8 is written with replacement characters, not lost with the line.
    *trace_ << line.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

void GameRecorder::StartGame() {
    underWay_ = true;
    result_ = "running";
    gameStartTime_ = Time::GameTimePrecise();
    gameEndTime_ = -1;
    kills_ = hitsTaken_ = bossKills_ = 0;
    // Best stage and tries carry over from game to game; the rest starts anew.
    stage_ = 1;
    gold_ = 0;
}

void GameRecorder::OnState(const StateChanged& e) {
    if (e.state == GameState::Play && !underWay_) StartGame();
}

void GameRecorder::OnLevelUp(const LevelUp& e) { stage_ = e.level; }

void GameRecorder::OnKill(const Kill& e) {
    ++kills_;
    if (e.kind == MonsterType::Boss) ++bossKills_;
}

void GameRecorder::OnHit(const HitTaken& e) {
    // Counted as the game counts hits: a point of damage or more (none during fever).
    if (e.damage >= 1) ++hitsTaken_;
}

// Gold gained in this game, as the game's end reports it (spending does not lower it).
void GameRecorder::OnGold(const GoldGained& e) { gold_ += e.amount; }

void GameRecorder::OnGameEnd(const GameEnded& e) {
    if (!underWay_) StartGame();
    // The game's own counts are the ones it scores.
    stage_ = e.stage;
    bestStage_ = e.bestStage;
    tryCount_ = e.tryCount;
    gold_ = e.gold;
    kills_ = e.kills;
    hitsTaken_ = e.hitsTaken;
    bossKills_ = e.bossKills;
    result_ = e.isVictory ? "victory" : "defeat";
    gameEndTime_ = Time::GameTimePrecise();
    underWay_ = false;
    ++gamesEnded_;
    lastEndTime_ = Time::UnscaledTimePrecise();
    if (trace_) trace_->flush();
    if (onEnded_) onEnded_(Summary());
}

json GameRecorder::Summary() const {
    double end = gameEndTime_ >= 0 && !underWay_ ? gameEndTime_ : Time::GameTimePrecise();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    // The record's counters while the game's user system stands; the last game end's otherwise.
    int bestStage = bestStage_, tryCount = tryCount_;
    if (::UserSystem_Manager* user = ::UserSystem_Manager::Instance.Get(); user && user->userData) {
        bestStage = user->common.GetBestStage_Func();
        tryCount = user->common.GetTryCount_Func();
    }
    return json{{"result", result_},
                {"stage", stage_},
                {"bestStage", bestStage},
                {"tryCount", tryCount},
                {"gold", gold_},
                {"kills", kills_},
                {"hitsTaken", hitsTaken_},
                {"bossKills", bossKills_},
                {"gameSeconds", underWay_ || gameEndTime_ >= 0 ? end - gameStartTime_ : 0.0},
                {"unscaledSeconds", Time::UnscaledTimePrecise()},
                {"wallSeconds", wall}};
}

}  // namespace brindle_app
