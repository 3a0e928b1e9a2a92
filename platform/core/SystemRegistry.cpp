/*
 * Passes frame phases and object, component and scene events on to the registered systems through
 * ForEach. Only RunPhase catches exceptions; the other calls let them through to the caller.
 */
#include "platform/core/SystemRegistry.h"

#include <exception>
#include <string>

#include "platform/runtime/Log.h"

namespace engine {

void SystemRegistry::RunPhase(FramePhase phase) {
    ForEach([&](WorldSystem& sys) {
        // The try block sits inside the loop body, so one failing system is logged and the others
        // still get the phase.
        try {
            sys.OnPhase(phase);
        } catch (const std::exception& e) {
            Log::Error(std::string("engine service failed: ") + e.what());
        } catch (...) {
            Log::Error("engine service failed: unknown exception");
        }
    });
}

void SystemRegistry::ObjectDeactivated(SceneObject& o) {
    ForEach([&](WorldSystem& sys) { sys.OnObjectDeactivated(o); });
}

void SystemRegistry::ComponentEnabled(Component& c) {
    ForEach([&](WorldSystem& sys) { sys.OnComponentEnabled(c); });
}

void SystemRegistry::ComponentDisabled(Component& c) {
    ForEach([&](WorldSystem& sys) { sys.OnComponentDisabled(c); });
}

void SystemRegistry::ComponentDestroyed(Component& c) {
    ForEach([&](WorldSystem& sys) { sys.OnComponentDestroyed(c); });
}

void SystemRegistry::SceneUnloading() {
    ForEach([&](WorldSystem& sys) { sys.OnSceneUnloading(); });
}

// Removes systems one at a time from the back, so earlier entries are still in place while a later
// one is destroyed. A plain clear() would not promise that order.
void SystemRegistry::Clear() {
    while (!systems_.empty()) systems_.pop_back();
}

}  // namespace engine
