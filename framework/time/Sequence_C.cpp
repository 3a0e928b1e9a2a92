/*
 * Runs coroutine sequences on one singleton runner component and builds the waits, delayed calls
 * and repeats that go through it. Starting a sequence creates the runner when needed, while
 * stopping and asking only look up an existing one. Keyed starts also note their handle in the
 * runner's sequenceDic, where the entry of an ended sequence stays until the key is stopped or
 * used again.
 */
#include "framework/time/Sequence_C.h"

#include <cmath>
#include <limits>

#include "platform/loop/Time.h"
#include "platform/runtime/Mathf.h"
#include "platform/sequence/SequenceRunner.h"

namespace Brindle {

using engine::SequenceHandle;
using engine::Time;
namespace Wait = engine::Wait;

namespace {
// Frame times are sums of frame lengths; this keeps a wait that is due by the
// arithmetic from slipping to the next frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// Later calls return at once, so keys recorded for running sequences are not wiped.
void Sequence_C::SequenceRunner_C::Init_Func() {
    if (isInitialize) return;
    isInitialize = true;
    sequenceDic.clear();
}

using SequenceRunner_C = Sequence_C::SequenceRunner_C;
BRINDLE_REGISTER(SequenceRunner_C)

Sequence_C::SequenceRunner_C* Sequence_C::GetRunner() {
    // The framework's own runner, made on first use and initialized here: no misuse to warn about.
    SequenceRunner_C* runner = SequenceRunner_C::Instance(false);
    if (!runner->isInitialize) runner->Init_Func();
    return runner;
}

engine::WaitAwaiter Sequence_C::GetWaitForFixedUpdate() {
    static const engine::WaitAwaiter wait = Wait::FixedStep();
    return wait;
}

engine::WaitAwaiter Sequence_C::GetWaitForEndOfFrame() {
    static const engine::WaitAwaiter wait = Wait::EndOfFrame();
    return wait;
}

namespace {
// The engine runner of the world the framework runner lives in; null when it is gone.
engine::SequenceRunner* EngineRunner() {
    // Reads the instance directly instead of calling GetRunner, so that a stop or a query, during
    // teardown for example, does not create a new runner.
    auto* runner = Sequence_C::SequenceRunner_C::instance.Get();
    return runner ? &engine::SequenceRunner::Of(runner->world()) : nullptr;
}
}  // namespace

SequenceHandle Sequence_C::StartSequence_Func(engine::Sequence sequence) {
    SequenceRunner_C* runner = GetRunner();
    return engine::SequenceRunner::Of(runner->world()).Start(runner, std::move(sequence));
}

// The new sequence starts even when a running one holds the key; it is then left out of
// sequenceDic, and only the returned handle can stop it alone. The lookup follows the start
// because the sequence's first steps may themselves change the dictionary.
SequenceHandle Sequence_C::StartSequence_Func(engine::Sequence sequence, std::string_view key) {
    SequenceRunner_C* runner = GetRunner();
    SequenceHandle handle = engine::SequenceRunner::Of(runner->world()).Start(runner, std::move(sequence));
    std::string k(key);
    auto it = runner->sequenceDic.find(k);
    // A key whose sequence has ended is free again.
    if (it == runner->sequenceDic.end()) {
        runner->sequenceDic.emplace(std::move(k), handle);
    } else if (!IsRunning_Func(it->second)) {
        it->second = handle;
    }
    return handle;
}

void Sequence_C::StopSequence_Func(SequenceHandle handle) {
    if (engine::SequenceRunner* r = EngineRunner()) r->Stop(handle);
}

void Sequence_C::StopSequence_Func(std::string_view key) {
    auto* runner = SequenceRunner_C::instance.Get();
    if (!runner) return;
    auto it = runner->sequenceDic.find(std::string(key));
    if (it == runner->sequenceDic.end()) return;
    // Copied out first, since the erase invalidates the iterator.
    SequenceHandle handle = it->second;
    runner->sequenceDic.erase(it);
    StopSequence_Func(handle);
}

// Leaves the entries in sequenceDic; their handles no longer run, so the next start under such a
// key takes it over.
void Sequence_C::StopAllSequence_Func() {
    auto* runner = SequenceRunner_C::instance.Get();
    if (runner) engine::SequenceRunner::Of(runner->world()).StopAll(runner);
}

bool Sequence_C::IsRunning_Func(SequenceHandle handle) {
    engine::SequenceRunner* r = EngineRunner();
    return r && r->IsRunning(handle);
}

engine::Sequence Sequence_C::GetWaitForSeconds_Cor(float time, bool isUnscaledTime) {
    auto now = [isUnscaledTime] { return isUnscaledTime ? Time::RealtimePrecise() : Time::GameTimePrecise(); };
    const double begin = now();
    while (now() + kTimeTolerance < begin + time) co_await Wait::NextFrame();
}

engine::Sequence Sequence_C::GetWaitForSeconds_Cor(std::function<void(float)> progressTimeDel, float time) {
    const double begin = Time::GameTimePrecise();
    // With a time of 1 and frames 0.25 apart, the callback gets 0, 0.25, 0.5 and 0.75, then the
    // loop ends. A caller that needs the end state must set it after the wait. A time of 0 or less
    // ends at once with no call.
    while (Time::GameTimePrecise() + kTimeTolerance < begin + time) {
        if (progressTimeDel) progressTimeDel(static_cast<float>(Time::GameTimePrecise() - begin));
        co_await Wait::NextFrame();
    }
}

engine::Sequence Sequence_C::Invoke_Cor(std::function<void()> action, float delay, bool isUnscaledTime) {
    if (delay <= 0) {
        co_await Wait::NextFrame();
    } else if (isUnscaledTime) {
        co_await Wait::RealSeconds(delay);
    } else {
        co_await Wait::Seconds(delay);
    }
    if (action) action();
}

engine::Sequence Sequence_C::InvokeRepeat_Cor(std::function<void(int)> action, int repeatCnt, float repeatInterval,
                                              float delay, bool isUnscaledTime, std::function<void()> doneDel) {
    if (delay == 0) {
        co_await Wait::NextFrame();
    } else if (delay > 0) {
        co_await (isUnscaledTime ? Wait::RealSeconds(delay) : Wait::Seconds(delay));
    }
    // The wait also follows the last action, so doneDel comes one interval after it: with a delay
    // of 1, three repeats and an interval of 0.5, the actions are due at 1, 1.5 and 2 and doneDel
    // at 2.5. A count of 0 or less goes straight to doneDel.
    for (int i = 0; i < repeatCnt;) {
        if (action) action(i);
        i += 1;
        if (repeatInterval > 0) {
            co_await (isUnscaledTime ? Wait::RealSeconds(repeatInterval) : Wait::Seconds(repeatInterval));
        } else {
            co_await Wait::NextFrame();
        }
    }
    if (doneDel) doneDel();
}

SequenceHandle Sequence_C::Invoke_Func(std::function<void()> action, float delay, bool isUnscaledTime) {
    return StartSequence_Func(Invoke_Cor(std::move(action), delay, isUnscaledTime));
}

SequenceHandle Sequence_C::InvokeRepeat_Func(std::function<void(int)> action, int repeatCnt, float repeatInterval,
                                             float delay, bool isUnscaledTime, std::function<void()> doneDel) {
    return StartSequence_Func(
        InvokeRepeat_Cor(std::move(action), repeatCnt, repeatInterval, delay, isUnscaledTime, std::move(doneDel)));
}

// The argument's type picks the overload: 3 means three repeats, while 3.0f with an interval of
// 0.5 means three seconds, so six repeats.
SequenceHandle Sequence_C::InvokeRepeat_Func(std::function<void(int)> action, float duration, float repeatInterval,
                                             float delay, bool isUnscaledTime, std::function<void()> doneDel) {
    return InvokeRepeat_Func(std::move(action), GetRepeatCount_Func(duration, repeatInterval), repeatInterval, delay,
                             isUnscaledTime, std::move(doneDel));
}

int Sequence_C::GetRepeatCount_Func(float duration, float repeatInterval) {
    // 1.25 / 0.5 is 2.5 and gives 2, while 1.75 / 0.5 is 3.5 and gives 4. The range is checked
    // before the cast because converting an out-of-range double to int is undefined.
    const double count = engine::RoundHalfEven(static_cast<double>(duration / repeatInterval));
    // A zero interval (or a count past the int range) repeats nothing.
    if (!std::isfinite(count) || count > std::numeric_limits<int>::max() || count < std::numeric_limits<int>::min()) {
        return 0;
    }
    return static_cast<int>(count);
}

}  // namespace Brindle
