/*
 * Drives the midnight notice and the interval timers from endless sequences, and answers calendar
 * questions relative to Now(). The sequences run under a component of the clock's own, placed on
 * the framework runner's object, and their handles are kept so that the destructor can stop them.
 * Each timer interval has one subscriber list in timerObsDic, keyed by milliseconds, and one
 * sequence that notifies it. Time is read through the virtual Now(), so a subclass can supply
 * another clock.
 */
#include "framework/time/TimeSystem/TimeSystem_Manager.h"

#include "framework/time/Sequence_C.h"
#include "framework/util/Brindle_Library.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"
#include "platform/sequence/SequenceRunner.h"

namespace Brindle::TimeSystem {

using engine::DateTime;
namespace Wait = engine::Wait;

namespace {
// The clock's own sequences run under this component on the framework runner's
// object: stopping all of the runner's sequences leaves the clock running.
class ClockSequences : public engine::Component {
    BRINDLE_COMPONENT(ClockSequences, engine::Component)
};
}  // namespace

// During this constructor a virtual call reaches this class's Now(), not a subclass's, which is
// why such subclasses use DeferStart.
TimeSystem_Manager::TimeSystem_Manager() { StartClock_Func(); }

TimeSystem_Manager::~TimeSystem_Manager() {
    // The sequences hold this clock; stop them while their world still runs.
    if (engine::Component* host = runner_.Get()) {
        auto& engineRunner = engine::SequenceRunner::Of(host->world());
        for (engine::SequenceHandle h : sequences_) engineRunner.Stop(h);
        // Removes just the clock's component; the shared runner and its object stay for other
        // sequences.
        host->world().Destroy(host);
    }
}

void TimeSystem_Manager::StartClock_Func() {
    // Must come first, since StartSequence takes the host and its world from runner_.
    runner_ = Sequence_C::GetRunner()->gameObject()->AddComponent<ClockSequences>();
    StartSequence(MidnightWatcher_Cor());
    StartTimer(kDefaultTimerMilSec);
    playTimeTick = DateTimeTick(Now());
}

void TimeSystem_Manager::StartSequence(engine::Sequence sequence) {
    engine::Component* host = runner_.Get();
    sequences_.push_back(engine::SequenceRunner::Of(host->world()).Start(host, std::move(sequence)));
}

bool TimeSystem_Manager::IsRunning_Func() const { return static_cast<bool>(runner_); }

engine::World* TimeSystem_Manager::GetWorld_Func() const { return runner_ ? &runner_->world() : nullptr; }

DateTime TimeSystem_Manager::Now() { return DateTime::Now(); }

// The length is returned as a date-time counted from the zero date, so 90 minutes reads as 01:30
// on the first day. If the device clock was set back before the start point, the result is zero.
DateTime TimeSystem_Manager::GetPlayTime() {
    const std::int64_t length = Now().Ticks() - playTimeTick.tick;
    return DateTime(length > 0 ? length : 0);
}

void TimeSystem_Manager::ResetPlayTime_Func() {
    playTimeTick = DateTimeTick(Now());
    engine::Log::Info("ResetPlayTime_Func) this.playTimeTick : " + playTimeTick.ToString());
}

DateTime TimeSystem_Manager::GetMidNight_Func() { return Brindle_Library::GetMidNight_Func(Now()); }

engine::TimeSpan TimeSystem_Manager::GetRemainMidNight_Func() {
    // One reading serves both sides of the subtraction; two readings could fall on different sides
    // of midnight.
    const DateTime now = Now();
    return Brindle_Library::GetMidNight_Func(now) - now;
}

DateTime TimeSystem_Manager::GetNextDayOfWeek_Func(engine::DayOfWeek day) {
    return Brindle_Library::GetNextDayOfWeek_Func(Now(), day);
}

DateTime TimeSystem_Manager::GetNextBeginningOfMonth_Func() {
    return Brindle_Library::GetNextBeginningOfMonth_Func(Now());
}

DateTime TimeSystem_Manager::GetAfterDay_Func(int days, bool isMidnight) {
    return Brindle_Library::GetAfterDay_Func(Now(), days, isMidnight);
}

void TimeSystem_Manager::Subscribe_Midnight_Func(const Action<>& action) { midnightObs.Subscribe_Func(action); }

// Subscribing twice adds nothing in either form; this one tells the caller whether the action was
// new.
bool TimeSystem_Manager::TrySubscribe_Midnight_Func(const Action<>& action) {
    if (midnightObs.IsSubscribed_Func(action)) return false;
    midnightObs.Subscribe_Func(action);
    return true;
}

void TimeSystem_Manager::Unsubscribe_Midnight_Func(const Action<>& action) { midnightObs.Unsubscribe_Func(action); }

void TimeSystem_Manager::StartTimer(int milSec) {
    timerObsDic.try_emplace(milSec);
    StartSequence(OnTimer_Cor(milSec));
}

// A new timer sends its first notice before this action is on the list, so the action first hears
// from it one interval later. isCallback covers that gap with an immediate call.
void TimeSystem_Manager::Subscribe_OnTimer_Func(const Action<DateTime>& action, bool isCallback, int milSec) {
    if (timerObsDic.find(milSec) == timerObsDic.end()) StartTimer(milSec);
    timerObsDic[milSec].Subscribe_Func(action);
    if (isCallback) action(Now());
}

bool TimeSystem_Manager::IsSubscribe_OnTimer_Func(const Action<DateTime>& action, int milSec) const {
    auto it = timerObsDic.find(milSec);
    return it != timerObsDic.end() && it->second.IsSubscribed_Func(action);
}

// The list and its timer stay even when the last subscriber leaves, so subscribing again does not
// start a second timer for the interval.
void TimeSystem_Manager::Unsubscribe_OnTimer_Func(const Action<DateTime>& action, int milSec) {
    auto it = timerObsDic.find(milSec);
    if (it != timerObsDic.end()) it->second.Unsubscribe_Func(action);
}

// Checks twice a second whether the stored midnight has passed, so the notice comes at the first
// check after it. The next midnight is computed from the current time, so a clock that jumps three
// days ahead gives one notice, not three.
engine::Sequence TimeSystem_Manager::MidnightWatcher_Cor() {
    DateTime midnight = Brindle_Library::GetMidNight_Func(Now());
    while (true) {
        co_await Wait::RealSeconds(0.5f);
        const DateTime now = Now();
        if (midnight < now) {
            midnight = Brindle_Library::GetMidNight_Func(now);
            midnightObs.Notify_Func();
        }
    }
}

engine::Sequence TimeSystem_Manager::OnTimer_Cor(int milSec) {
    // Milliseconds to seconds: 500 becomes 0.5.
    const float interval = static_cast<float>(milSec) * 0.001f;
    while (true) {
        // Map entries keep their place when others are added, so a subscriber may open another
        // interval during the notice. The wait below begins once the subscribers have returned.
        timerObsDic[milSec].Notify_Func(Now());
        // A zero interval would spin within one frame.
        if (interval > 0) {
            co_await Wait::RealSeconds(interval);
        } else {
            co_await Wait::NextFrame();
        }
    }
}

}  // namespace Brindle::TimeSystem
