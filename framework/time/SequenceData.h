#pragma once
// A component's slot for its one running sequence: it remembers the sequence
// and decides what a new start does to it. The sequences run on the framework
// runner; one started through the slot clears the slot when it ends, and stops
// when the slot goes with its owner.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sequence/Sequence.h"

namespace Brindle {

enum class SequenceStartType { None = 0, StopAndStart = 1, StartWhenStop = 2 };

class SequenceData {
public:
    SequenceData();
    SequenceData(SequenceData&&) noexcept = default;
    // The slot's own sequence stops; the moved-in one is kept.
    SequenceData& operator=(SequenceData&& other) noexcept;
    SequenceData(const SequenceData&) = delete;
    SequenceData& operator=(const SequenceData&) = delete;
    // Stops the recorded sequence: it works on the slot's owner, which is going.
    ~SequenceData();

    // A sequence is recorded.
    bool IsActivate() const;
    engine::SequenceHandle CatchedCor() const;

    // StartWhenStop: nothing while a sequence is recorded. StopAndStart: stops
    // the recorded one first. None: leaves it running. Then runs and records the
    // new one; the handle is empty when nothing was started.
    engine::SequenceHandle StartSequence_Func(engine::Sequence sequence, SequenceStartType startType);
    void StopSequence_Func();
    // Stops the recorded sequence, then calls the action after the delay (a
    // delay of 0 or less waits one frame); the record clears once it has run.
    engine::SequenceHandle Invoke_Func(std::function<void()> action, float delay, bool isUnscaledTime = false);

private:
    struct State {
        engine::SequenceHandle catchedCor;
        std::function<void()> invokeDel;
        std::uint64_t generation = 0;  // which start the record belongs to
    };
    static engine::Sequence Tracked_Cor(engine::Sequence sequence, std::weak_ptr<State> state,
                                        std::uint64_t generation);
    engine::SequenceHandle Record(engine::Sequence wrapped);

    std::shared_ptr<State> state_;
};

}  // namespace Brindle
