#pragma once
// The framework's concrete clock: local time from a network time service,
// with the device clock standing in until a fetch succeeds. One instance per
// world, created on first use and ended with the world (made anew when the
// framework runner its sequences run on is gone).
#include <memory>
#include <optional>

#include "framework/time/TimeSystem/TimeSystem_Manager.h"
#include "platform/nettime/NetworkTimeService.h"

namespace Brindle {

class TimeSystem_Manager : public TimeSystem::TimeSystem_Manager {
public:
    static TimeSystem_Manager* Instance();
    // The service settings for instances created from now on (servers, time-outs).
    static void SetNetworkTimeSettings(std::optional<engine::NetworkTimeSettings> settings);

    explicit TimeSystem_Manager(engine::NetworkTimeSettings settings);
    ~TimeSystem_Manager() override;

    // Asks for a fetch when the service has no time yet and none is under way.
    void Init_Func();

    // Network UTC (or the device's UTC before a success) plus the device's
    // current offset from UTC. A failed attempt asks for a new fetch.
    engine::DateTime Now() override;

    engine::NetworkTimeService& Service() { return *service_; }

private:
    std::unique_ptr<engine::NetworkTimeService> service_;
};

}  // namespace Brindle
