#pragma once
// The framework clock: the current time, the play time since start-up,
// millisecond timers and a midnight notice. The timers and the midnight watcher
// are sequences on the framework runner and count real time.
#include <map>
#include <string_view>

#include "framework/time/DateTimeTick.h"
#include "framework/time/Observer_Manager.h"
#include "platform/core/Component.h"
#include "platform/runtime/DateTime.h"
#include "platform/sequence/Sequence.h"

namespace Brindle {
class Sequence_C;
}

namespace Brindle::TimeSystem {

class TimeSystem_Manager {
public:
    static constexpr std::string_view Str = "TimeSystem";
    static constexpr std::string_view KorStr = "타임시스템";
    static constexpr int kDefaultTimerMilSec = 500;

    Observer_Action<> midnightObs;
    DateTimeTick playTimeTick;
    std::map<int, Observer_Action<engine::DateTime>> timerObsDic;

    // Starts the midnight watcher and the 500 ms timer; the play time counts from now.
    TimeSystem_Manager();
    virtual ~TimeSystem_Manager();
    TimeSystem_Manager(const TimeSystem_Manager&) = delete;
    TimeSystem_Manager& operator=(const TimeSystem_Manager&) = delete;

    // The device's local time.
    virtual engine::DateTime Now();

    engine::DateTime GetPlayTime();
    void ResetPlayTime_Func();
    engine::DateTime GetMidNight_Func();
    engine::TimeSpan GetRemainMidNight_Func();
    engine::DateTime GetNextDayOfWeek_Func(engine::DayOfWeek day);
    engine::DateTime GetNextBeginningOfMonth_Func();
    engine::DateTime GetAfterDay_Func(int days, bool isMidnight);
    engine::DateTime GetOffsetTime_Func(engine::DateTime dt) { return dt; }

    void Subscribe_Midnight_Func(const Action<>& action);
    bool TrySubscribe_Midnight_Func(const Action<>& action);
    void Unsubscribe_Midnight_Func(const Action<>& action);

    // Creates the interval's list and its timer when missing, subscribes, and
    // with isCallback calls the action at once with now.
    void Subscribe_OnTimer_Func(const Action<engine::DateTime>& action, bool isCallback = false,
                                int milSec = kDefaultTimerMilSec);
    bool IsSubscribe_OnTimer_Func(const Action<engine::DateTime>& action, int milSec = kDefaultTimerMilSec) const;
    void Unsubscribe_OnTimer_Func(const Action<engine::DateTime>& action, int milSec = kDefaultTimerMilSec);

    // The runner the clock's sequences run on is still there.
    bool IsRunning_Func() const;
    // The world the clock's sequences run in; null once it is gone.
    engine::World* GetWorld_Func() const;

protected:
    struct DeferStart {};
    // For subclasses whose Now() needs their own members: they call StartClock_Func()
    // at the end of their constructor.
    explicit TimeSystem_Manager(DeferStart) {}
    void StartClock_Func();

private:
    engine::Sequence MidnightWatcher_Cor();
    engine::Sequence OnTimer_Cor(int milSec);
    void StartTimer(int milSec);
    void StartSequence(engine::Sequence sequence);

    // The clock's own component on the framework runner's object.
    engine::Ref<engine::Component> runner_;
    std::vector<engine::SequenceHandle> sequences_;
};

}  // namespace Brindle::TimeSystem
