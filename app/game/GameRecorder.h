#pragma once
// Listens to the game's notices for the runner: writes every one as a JSON
// line to a trace file (--trace), tallies each game for the summary line
// (--summary), and counts the games that have ended (--games).
//
// A trace line: {"type": "kill", "unscaledTime": s, "gameTime": s, "frame": n,
// "fields": {...the event's own fields...}}.
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace brindle_app {

class GameRecorder {
public:
    // `tracePath` empty: no trace. Throws std::runtime_error naming the file
    // when the trace cannot be written.
    explicit GameRecorder(const std::string& tracePath);
    ~GameRecorder();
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

private:
    void Hear(const std::string& type, const nlohmann::json& fields);
    void StartGame();

    int listenId_ = -1;
    std::unique_ptr<std::ofstream> trace_;
    std::string tracePath_;
    std::function<void(const nlohmann::json&)> onEnded_;
    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();

    // The game being tallied.
    bool underWay_ = false;
    std::string result_ = "running";
    double gameStartTime_ = 0, gameEndTime_ = -1;
    nlohmann::json last_ = nlohmann::json::object();  // stage, bestStage, tryCount, gold from the latest notices
    int kills_ = 0, hitsTaken_ = 0, bossKills_ = 0;
    int gamesEnded_ = 0;
    double lastEndTime_ = -1;
};

}  // namespace brindle_app
