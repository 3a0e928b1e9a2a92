/*
 * Ties the analytics services to the frame loop: in a world that has this system, the input phase
 * polls the live services.
 */
#include "platform/sdk/analytics/AnalyticsPump.h"

#include "platform/core/World.h"
#include "platform/sdk/analytics/AnalyticsService.h"

namespace engine {

AnalyticsPump& AnalyticsPump::Of(World& world) { return world.GetSystem<AnalyticsPump>(); }

void AnalyticsPump::AttendRunningWorld() {
    if (World* world = World::TryCurrent()) Of(*world);
}

void AnalyticsPump::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) AnalyticsService::PollAll();
}

}  // namespace engine
