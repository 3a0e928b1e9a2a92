/*
 * Keeps a slot's running sequence in a shared State that the wrapper coroutine holds only weakly.
 * A start that goes ahead raises the generation, wraps the sequence in Tracked_Cor and hands it to
 * the framework runner through Record. When the sequence ends, the wrapper clears the record if
 * its generation is still current. Moving a slot moves the State with it, so a running sequence
 * still clears the right record.
 */
#include "framework/time/SequenceData.h"

#include "framework/time/Sequence_C.h"

namespace Brindle {

SequenceData::SequenceData() : state_(std::make_shared<State>()) {}

// The runner outlives the slot's owner; a sequence left running would resume
// on an owner that is gone.
SequenceData::~SequenceData() { StopSequence_Func(); }

SequenceData& SequenceData::operator=(SequenceData&& other) noexcept {
    if (this != &other) {
        StopSequence_Func();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool SequenceData::IsActivate() const { return state_ && state_->catchedCor.IsSet(); }

engine::SequenceHandle SequenceData::CatchedCor() const {
    return state_ ? state_->catchedCor : engine::SequenceHandle{};
}

engine::Sequence SequenceData::Tracked_Cor(engine::Sequence sequence, std::weak_ptr<State> state,
                                           std::uint64_t generation) {
    co_await std::move(sequence);
    // A start with None leaves the older sequence running. If that one has generation 1 and the
    // slot is now at 2, its end must not clear the newer record.
    if (auto s = state.lock(); s && s->generation == generation) {
        s->catchedCor = {};
        s->invokeDel = nullptr;
    }
}

engine::SequenceHandle SequenceData::Record(engine::Sequence wrapped) {
    engine::SequenceHandle handle = Sequence_C::StartSequence_Func(std::move(wrapped));
    // A sequence that ended before its first wait leaves nothing to record.
    if (Sequence_C::IsRunning_Func(handle)) state_->catchedCor = handle;
    return handle;
}

engine::SequenceHandle SequenceData::StartSequence_Func(engine::Sequence sequence, SequenceStartType startType) {
    // A moved-from slot has no State, so it gets a fresh one before reuse.
    if (!state_) state_ = std::make_shared<State>();
    if (startType == SequenceStartType::StartWhenStop && IsActivate()) return {};
    if (startType == SequenceStartType::StopAndStart) StopSequence_Func();
    const std::uint64_t generation = ++state_->generation;
    state_->catchedCor = {};
    return Record(Tracked_Cor(std::move(sequence), state_, generation));
}

void SequenceData::StopSequence_Func() {
    if (!state_ || !state_->catchedCor.IsSet()) return;
    engine::SequenceHandle handle = state_->catchedCor;
    state_->catchedCor = {};
    state_->invokeDel = nullptr;
    ++state_->generation;
    Sequence_C::StopSequence_Func(handle);
}

engine::SequenceHandle SequenceData::Invoke_Func(std::function<void()> action, float delay, bool isUnscaledTime) {
    if (!state_) state_ = std::make_shared<State>();
    StopSequence_Func();
    const std::uint64_t generation = ++state_->generation;
    state_->invokeDel = std::move(action);
    std::weak_ptr<State> weak = state_;
    auto run = [weak, generation] {
        auto s = weak.lock();
        if (!s || s->generation != generation || !s->invokeDel) return;
        // Called through a copy: the action may stop or restart this slot, which would reset
        // invokeDel while it is still executing.
        std::function<void()> del = s->invokeDel;
        del();
    };
    return Record(Tracked_Cor(Sequence_C::Invoke_Cor(run, delay, isUnscaledTime), state_, generation));
}

}  // namespace Brindle
