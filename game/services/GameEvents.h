#pragma once
// The game's notice point: game classes tell what happened ("kill", "hit",
// "state", ...) with plain values; whoever listens (a trace writer, a tally)
// hears every notice in order. The game itself knows nothing of files.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class GameEvents {
public:
    using Listener = std::function<void(const std::string& type, const nlohmann::json& fields)>;

    static void Tell(const std::string& type, nlohmann::json fields = nlohmann::json::object());
    // Returns an id for Unlisten.
    static int Listen(Listener listener);
    static void Unlisten(int id);
};
