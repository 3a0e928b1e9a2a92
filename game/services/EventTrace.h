#pragma once
// The game's events as trace lines: while it lives, every told event of the
// current game context (GameContext::ForEachToldEvent), scene after scene,
// reaches `sink` as its type ("kill", "hit", "state", ...) and its fields as a
// JSON object, in the order the events are sent. The JSON is made only here,
// for whoever writes or checks a trace.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/shared/GameContext.h"

class EventTrace : public GameContext::Observer {
public:
    using Sink = std::function<void(const std::string& type, const nlohmann::json& fields)>;

    explicit EventTrace(Sink sink);
    ~EventTrace() override;
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    void Attach(GameContext& context) override;
    void Detach(GameContext& context) override;

private:
    template <class T>
    void Hear(const T& event);

    Sink sink_;
};
