#pragma once
// Listens to the game's events for the runner: writes every told one as a
// JSON line to a trace file (--trace), tallies each game for the summary line
// (--summary) from the typed events, and counts the games that have ended (--games).
//
// A trace line: {"type": "kill", "unscaledTime": s, "gameTime": s, "frame": n,
// "fields": {...the event's own fields...}}.
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/services/EventTrace.h"
#include "game/shared/GameContext.h"

namespace brindle_app {

class GameRecorder : public GameContext::Observer {
public:
    // `tracePath` empty: no trace. Throws std::runtime_error naming the file
    // when the trace cannot be written.
    explicit GameRecorder(const std::string& tracePath);
    ~GameRecorder() override;
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Called with each game's summary once that game has ended.
    void OnGameEnded(std::function<void(const nlohmann::json& summary)> callback) { onEnded_ = std::move(callback); }
    int GamesEnded() const { return gamesEnded_; }
    // Unscaled time of the last game end (negative before any).
    double LastEndTime() const { return lastEndTime_; }
    // The summary of the game under way ("running"), or of the last one that ended.
    nlohmann::json Summary() const;
    // Whether a game has started since the last one ended.
    bool GameUnderWay() const { return underWay_; }

    void Attach(GameContext& context) override;
    void Detach(GameContext& context) override;

private:
    void WriteLine(const std::string& type, const nlohmann::json& fields);
    void StartGame();
    void OnState(const StateChanged& e);
    void OnLevelUp(const LevelUp& e);
    void OnKill(const Kill& e);
    void OnHit(const HitTaken& e);
    void OnGold(const GoldGained& e);
    void OnGameEnd(const GameEnded& e);

    std::unique_ptr<std::ofstream> trace_;
    // Before the tally's own listeners: a game end is written before it is counted.
    std::unique_ptr<EventTrace> traceWriter_;
    std::string tracePath_;
    std::function<void(const nlohmann::json&)> onEnded_;
    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();

    // The game being tallied.
    bool underWay_ = false;
    std::string result_ = "running";
    double gameStartTime_ = 0, gameEndTime_ = -1;
    // From the latest events; the best stage and tries only from a game's end.
    int stage_ = 0, bestStage_ = 0, tryCount_ = 0;
    double gold_ = 0;
    int kills_ = 0, hitsTaken_ = 0, bossKills_ = 0;
    int gamesEnded_ = 0;
    double lastEndTime_ = -1;
};

}  // namespace brindle_app
