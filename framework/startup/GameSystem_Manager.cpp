#include "framework/startup/GameSystem_Manager.h"

#include <locale>

#include "framework/startup/StartupClock.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"

namespace Brindle::FrameWork {

void GameSystem_Manager::Awake() {
    if (isAutoInit) Init_Func();
}

void GameSystem_Manager::Init_Func() {
    // Invariant number and date texts: ours always are; the C and C++ libraries'
    // follow the process locale. Set only when it differs: other threads may be
    // reading it on a later start-up.
    if (std::locale() != std::locale::classic()) std::locale::global(std::locale::classic());
    engine::Time::SetTargetFrameRate(60);
    StartupClock::Init_Func();

    // A restart reloads the scene that holds the start-up: the one kept from the
    // previous load gives way to this one, so they do not pile up.
    for (GameSystem_Manager* kept : world().FindObjectsOfType<GameSystem_Manager>(true)) {
        if (kept != this && kept->gameObject() != gameObject() && kept->gameObject()->SceneId() == 0) {
            world().Destroy(kept->gameObject());
        }
    }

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
