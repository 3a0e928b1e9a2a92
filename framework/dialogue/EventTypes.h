#pragma once
// The keys of event scripts: begin, condition and action types, each one int,
// None = 0. A project names its own values.
#include <cstdint>
#include <functional>

namespace Brindle::FrameWork::Event {

template <class Tag>
struct EventTypeKey {
    std::int32_t ID = 0;
    constexpr EventTypeKey() = default;
    constexpr EventTypeKey(std::int32_t _id) : ID(_id) {}
    constexpr operator std::int32_t() const { return ID; }
    constexpr bool operator==(const EventTypeKey&) const = default;
    constexpr auto operator<=>(const EventTypeKey&) const = default;
    static constexpr EventTypeKey None() { return EventTypeKey{0}; }
    template <class V>
    void Reflect(V& v) {
        v.Field("ID", ID);
    }
};

struct BeginTag {};
struct ConditionTag {};
struct ActionTag {};
using BeginType = EventTypeKey<BeginTag>;
using ConditionType = EventTypeKey<ConditionTag>;
using ActionType = EventTypeKey<ActionTag>;

// "다이얼로그": the dialogue action.
inline constexpr ActionType ActionType_Dialogue{2000000000};

}  // namespace Brindle::FrameWork::Event
