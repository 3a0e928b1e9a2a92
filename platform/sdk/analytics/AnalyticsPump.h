#pragma once
// Drives the analytics services once a frame (FramePhase::Input): finished
// start-ups, consent checks and flushes complete their tasks there. The
// service makes it in the running world when it starts work.
#include "platform/core/WorldSystem.h"

namespace engine {

class World;

class AnalyticsPump : public WorldSystem {
public:
    explicit AnalyticsPump(World&) {}
    static AnalyticsPump& Of(World& world);
    // Makes sure the running world of this thread (if any) has its pump.
    static void AttendRunningWorld();
    void OnPhase(FramePhase phase) override;
};

}  // namespace engine
