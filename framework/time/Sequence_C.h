#pragma once
// Sequences on one persistent runner object: starts (plain or under a key),
// stops, waits, delayed calls and repeated calls. Underneath are the engine's
// coroutine sequences; the runner is a singleton component kept across scene
// loads, so its sequences run until stopped.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/startup/Singleton_C.h"
#include "platform/sequence/Sequence.h"

namespace Brindle {

class Sequence_C {
public:
    class SequenceRunner_C : public Singleton_Func_Mono_DontDestroy<SequenceRunner_C> {
        BRINDLE_COMPONENT(SequenceRunner_C, Singleton_Func_Mono_DontDestroy<SequenceRunner_C>)
    public:
        bool isInitialize = false;
        std::unordered_map<std::string, engine::SequenceHandle> sequenceDic;

        void Init_Func() override;
    };

    // The runner, created and initialized when missing (the framework's own: no singleton warning).
    static SequenceRunner_C* GetRunner();

    // The shared waits for one physics step and for the end of the frame.
    static engine::WaitAwaiter GetWaitForFixedUpdate();
    static engine::WaitAwaiter GetWaitForEndOfFrame();

    static engine::SequenceHandle StartSequence_Func(engine::Sequence sequence);
    // Records the handle under the key unless a running sequence holds the key.
    static engine::SequenceHandle StartSequence_Func(engine::Sequence sequence, std::string_view key);
    static void StopSequence_Func(engine::SequenceHandle handle);
    // Removes the key and stops its sequence; nothing for an unknown key.
    static void StopSequence_Func(std::string_view key);
    static void StopAllSequence_Func();
    static bool IsRunning_Func(engine::SequenceHandle handle);

    // Ends `time` seconds (game or real time) after it began, checking each frame.
    static engine::Sequence GetWaitForSeconds_Cor(float time, bool isUnscaledTime = false);
    // The same on game time, reporting the elapsed time each frame before waiting
    // again (never the final value).
    static engine::Sequence GetWaitForSeconds_Cor(std::function<void(float)> progressTimeDel, float time);

    // Once after the delay; a delay of 0 or less waits one frame.
    static engine::SequenceHandle Invoke_Func(std::function<void()> action, float delay, bool isUnscaledTime = false);
    // The action with 0, 1, ... repeatCnt - 1, repeatInterval apart (one frame
    // when it is 0 or less), then doneDel. Delay 0 waits one frame, a negative
    // delay not at all.
    static engine::SequenceHandle InvokeRepeat_Func(std::function<void(int)> action, int repeatCnt,
                                                    float repeatInterval, float delay = 0, bool isUnscaledTime = false,
                                                    std::function<void()> doneDel = {});
    // repeatCnt = duration / repeatInterval rounded, halves to even.
    static engine::SequenceHandle InvokeRepeat_Func(std::function<void(int)> action, float duration,
                                                    float repeatInterval, float delay = 0, bool isUnscaledTime = false,
                                                    std::function<void()> doneDel = {});
    static engine::SequenceHandle InvokeRepeat_Func(std::function<void(int)> action, double duration,
                                                    float repeatInterval, float delay = 0, bool isUnscaledTime = false,
                                                    std::function<void()> doneDel = {}) {
        return InvokeRepeat_Func(std::move(action), static_cast<float>(duration), repeatInterval, delay, isUnscaledTime,
                                 std::move(doneDel));
    }
    static int GetRepeatCount_Func(float duration, float repeatInterval);

    static engine::Sequence Invoke_Cor(std::function<void()> action, float delay, bool isUnscaledTime);
    static engine::Sequence InvokeRepeat_Cor(std::function<void(int)> action, int repeatCnt, float repeatInterval,
                                             float delay, bool isUnscaledTime, std::function<void()> doneDel);
};

}  // namespace Brindle
