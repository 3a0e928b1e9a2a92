/*
 * Keeps one clock per world and derives local time from network UTC. Instance() finds the clock in
 * the current world's own systems and builds it from the shared settings, so settings changed
 * later reach only clocks built afterwards. Building a clock starts its first fetch; Init_Func()
 * and Now() can ask for further ones.
 */
#include "framework/time/TimeSystem_Manager.h"

#include "framework/startup/StartupClock.h"
#include "platform/core/World.h"

namespace Brindle {

namespace {
// The clock belongs to the world it runs in and ends with it, network worker
// included: nothing of it is left to reach the next world.
struct WorldClock : engine::WorldSystem {
    explicit WorldClock(engine::World&) {}
    std::unique_ptr<TimeSystem_Manager> clock;
};

std::optional<engine::NetworkTimeSettings>& Settings() {
    static std::optional<engine::NetworkTimeSettings> settings;
    return settings;
}

// Start-up initializes the clock before the initialization layers.
[[maybe_unused]] const bool installed = [] {
    FrameWork::StartupClock::Install([] { TimeSystem_Manager::Instance()->Init_Func(); });
    return true;
}();
}  // namespace

TimeSystem_Manager* TimeSystem_Manager::Instance() {
    engine::World& world = engine::World::Current();
    auto& shared = world.GetSystem<WorldClock>().clock;
    if (!shared || shared->GetWorld_Func() != &world) {
        // The old clock is destroyed before its replacement is built, so the two never exist side
        // by side.
        shared.reset();
        shared = std::make_unique<TimeSystem_Manager>(Settings().value_or(engine::NetworkTimeSettings{}));
    }
    return shared.get();
}

void TimeSystem_Manager::SetNetworkTimeSettings(std::optional<engine::NetworkTimeSettings> settings) {
    Settings() = std::move(settings);
}

TimeSystem_Manager::TimeSystem_Manager(engine::NetworkTimeSettings settings)
    : TimeSystem::TimeSystem_Manager(DeferStart{}),
      service_(std::make_unique<engine::NetworkTimeService>(std::move(settings))) {
    // The base was constructed with DeferStart, so service_ exists and has been asked for the time
    // before the clock starts.
    service_->Fetch();
    StartClock_Func();
}

TimeSystem_Manager::~TimeSystem_Manager() = default;

void TimeSystem_Manager::Init_Func() {
    if (!service_->HasTime() && !service_->IsFetching()) service_->Fetch();
}

engine::DateTime TimeSystem_Manager::Now() {
    if (service_->HasFailedAttempt()) {
        service_->ResetAttempts();
        service_->Fetch();
    }
    engine::DateTime utc = service_->UtcNow();
    // "No time" is recognised by its year alone, so the service must never report a real time in
    // that year.
    if (utc.Year() == engine::NetworkTimeService::NoTime().Year()) utc = engine::DateTime::UtcNow();
    // With an offset of +2 hours, 22:30 UTC becomes 00:30 on the next day, which is then marked as
    // Local.
    const engine::DateTime local = utc + engine::DateTime::LocalUtcOffset(utc);
    return engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Local);
}

}  // namespace Brindle
