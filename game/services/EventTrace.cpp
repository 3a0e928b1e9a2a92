/*
 * Turns typed game events into a type name and JSON fields for the sink. Attach subscribes one
 * Hear instance per event type on a context, Hear picks the ToLine overload for that type, and the
 * sink receives the result straight away. The constructor registers with GameContext and the
 * destructor takes the object off again, since it is registered by raw pointer.
 */
#include "game/services/EventTrace.h"

#include <utility>

#include "framework/util/EnumNames.h"

namespace {

using nlohmann::json;
using Line = std::pair<const char*, json>;

// A name the trace has always written in lower camel case.
std::string HitSourceName(HitSource source) {
    std::string name = Brindle::EnumText::ToString(source);
    // Only the first letter changes, by its distance from 'A': 'C' is 2 further on and becomes
    // 'c'. This needs names that start with an ASCII capital.
    if (!name.empty()) name[0] = static_cast<char>(name[0] - 'A' + 'a');
    return name;
}

// A braced list of name and value pairs becomes a JSON object.
Line ToLine(const StateChanged& e) { return {"state", {{"state", Brindle::EnumText::ToString(e.state)}}}; }

Line ToLine(const GameEnded& e) {
    return {"gameEnd",
            {{"result", e.isVictory ? "victory" : "defeat"},
             {"stage", e.stage},
             {"kills", e.kills},
             {"gold", e.gold},
             {"bestStage", e.bestStage},
             {"tryCount", e.tryCount},
             {"hitsTaken", e.hitsTaken},
             {"bossKills", e.bossKills}}};
}

Line ToLine(const Kill& e) { return {"kill", {{"kind", Brindle::EnumText::ToString(e.kind)}, {"gold", e.gold}}}; }

Line ToLine(const GoldGained& e) { return {"gold", {{"amount", e.amount}, {"total", e.total}}}; }

Line ToLine(const HitTaken& e) {
    return {"hit", {{"damage", e.damage}, {"hp", e.hp}, {"maxHp", e.maxHp}, {"source", HitSourceName(e.source)}}};
}

Line ToLine(const Healed& e) {
    return {"heal", {{"amount", e.amount}, {"hp", e.hp}, {"maxHp", e.maxHp}, {"mana", e.mana}}};
}

Line ToLine(const OrbCollected& e) { return {"orb", {{"mana", e.mana}, {"fever", e.fever}}}; }

Line ToLine(const LevelUp& e) { return {"levelUp", {{"level", e.level}}}; }

Line ToLine(const BossSpawned& e) { return {"bossSpawn", {{"index", e.index}, {"level", e.level}}}; }

Line ToLine(const BossWarning& e) { return {"bossWarning", {{"x", e.x}}}; }

Line ToLine(const BossAtLine& e) { return {"bossAtLine", {{"stage", e.stage}, {"hp", e.hp}}}; }

Line ToLine(const FeverStarted& e) { return {"feverStart", {{"count", e.count}, {"max", e.max}}}; }

Line ToLine(const FeverEnded& e) { return {"feverEnd", {{"count", e.count}}}; }

Line ToLine(const Purchased& e) {
    return {"purchase", {{"type", Brindle::EnumText::ToString(e.type)}, {"price", e.price}, {"level", e.level}}};
}

Line ToLine(const AnalyticsSent& e) {
    // Starts as an object, so an event without params is written as {} and not as null.
    json params = json::object();
    for (const auto& [name, value] : e.params) params[name] = value;
    return {"analytics", {{"event", e.event}, {"params", std::move(params)}}};
}

Line ToLine(const AdRequested& e) { return {"adRequest", {{"ad", e.ad}}}; }

Line ToLine(const AdShown& e) { return {"adShown", {{"ad", e.ad}, {"placement", e.placement}}}; }

Line ToLine(const AdClosed& e) { return {"adClosed", {{"ad", e.ad}, {"result", e.isSuccess}}}; }

Line ToLine(const RecordSaved& e) {
    json fields = json::object();
    // A value the notice does not hold is left out of the line, not written as null or zero.
    if (e.tryCount) fields["tryCount"] = *e.tryCount;
    if (e.bestStage) fields["bestStage"] = *e.bestStage;
    return {"save", std::move(fields)};
}

}  // namespace

EventTrace::EventTrace(Sink sink) : sink_(std::move(sink)) { GameContext::AddObserver(this); }

EventTrace::~EventTrace() { GameContext::RemoveObserver(this); }

template <class T>
void EventTrace::Hear(const T& event) {
    // The overload is chosen at compile time, so a told event type without a matching ToLine does
    // not compile.
    auto [type, fields] = ToLine(event);
    sink_(type, fields);
}

void EventTrace::Attach(GameContext& context) {
    context.ForEachToldEvent([this](auto& event) {
        using T = typename std::remove_reference_t<decltype(event)>::EventType;
        event.Listen(this, &EventTrace::Hear<T>);
    });
}

void EventTrace::Detach(GameContext& context) {
    context.ForEachToldEvent([this](auto& event) {
        using T = typename std::remove_reference_t<decltype(event)>::EventType;
        // Has to name the same object and the same Hear instance that Attach passed to Listen.
        event.Unlisten(this, &EventTrace::Hear<T>);
    });
}
