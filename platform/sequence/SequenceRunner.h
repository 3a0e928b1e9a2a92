#pragma once
// The runner owns every coroutine frame of the world's sequences and resumes
// them at their place in the frame; it never resumes one whose owner is gone.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/World.h"
#include "platform/sequence/Sequence.h"

namespace engine {

class SequenceRunner : public WorldSystem {
public:
    explicit SequenceRunner(World& world);
    ~SequenceRunner() override;

    static SequenceRunner& Of(World& world) { return world.GetSystem<SequenceRunner>(); }

    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(Component* owner);
    bool IsRunning(SequenceHandle handle) const;
    size_t RunningCount() const { return byId_.size(); }

    void OnPhase(FramePhase phase) override;
    void OnObjectDeactivated(SceneObject& object) override;
    void OnComponentDestroyed(Component& component) override;

    // Called by the waits from inside a suspending sequence.
    // False when the wait is already over (the sequence goes on at once).
    bool Register(RunningSequence& run, const WaitRequest& request);

private:
    void Resume(RunningSequence& run);
    void Finish(RunningSequence& run);
    void Kill(RunningSequence& run);
    void ProcessFrameWaits();
    void ProcessList(std::vector<RunningSequence*>& list);
    void Sweep();
    void Unlink(RunningSequence& run);

    uint64_t nextId_ = 1;
    std::unordered_map<uint64_t, std::unique_ptr<RunningSequence>> byId_;
    std::unordered_map<const Component*, std::vector<uint64_t>> byOwner_;
    std::vector<std::unique_ptr<RunningSequence>> finished_;  // freed at the next sweep
    std::vector<RunningSequence*> frameWaits_;
    std::vector<RunningSequence*> fixedWaits_;
    std::vector<RunningSequence*> endOfFrameWaits_;
};

}  // namespace engine
