#include "framework/startup/GameSystem_Manager.h"

#include "framework/startup/StartupClock.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"

namespace Brindle::FrameWork {

void GameSystem_Manager::Awake() {
    if (isAutoInit) Init_Func();
}

void GameSystem_Manager::Init_Func() {
    // Number and date texts are invariant everywhere already; only the frame rate is set.
    engine::Time::SetTargetFrameRate(60);
    StartupClock::Init_Func();

    for (int layer = 0; layer < kLayerCount; ++layer) {
        for (size_t i = 0; i < iInitDataArr.size(); ++i) {
            if (IInitializer* system = iInitDataArr[i].iInitializer.Get()) system->Init_Func(layer);
        }
    }

    if (engine::Component* viewer = logViewerClass.Get()) world().Destroy(viewer->gameObject());
    logViewerClass.Reset();

    if (isDontDestroy) world().DontDestroyOnLoad(gameObject());
}

}  // namespace Brindle::FrameWork
