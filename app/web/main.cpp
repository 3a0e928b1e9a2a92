// brindle-game's page: the runner's options come from the page's address (the
// page script turns "?seed=3&autoplay" into "--seed 3 --autoplay"), and the
// browser calls one frame per animation frame.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <SDL.h>

#include "app/game/BrindleGameHooks.h"
#include "app/runner/GameRunner.h"
#include "game/presentation/CanvasPoint.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"
#include "platform/ui/Canvas.h"
#include "platform/runtime/Log.h"

namespace {

using namespace brindle_app;

brindle_app::RunnerOptions options;
const GameInfo game = BrindleGameInfo();
BrindleGameHooks hooks;
std::unique_ptr<GameRun> run;
bool pausedByHiding = false;

// The page hears how the run ended (its tests wait for it).
EM_JS(void, brindle_run_ended, (int code), {
    if (Module["brindleEnded"]) Module["brindleEnded"](code);
});

void End(int code) {
    emscripten_cancel_main_loop();
    run.reset();
    std::fflush(stdout);
    brindle_run_ended(code);
}

void OneFrame() {
    try {
        if (run->Frame()) return;
        End(run->Finish());
    } catch (const std::exception& e) {
        std::cerr << "brindle-game: the run stopped: " << e.what() << std::endl;
        End(kExitFailure);
    }
}

}  // namespace

// A hidden page (another tab, the phone's home screen) pauses the game, as
// losing the window's focus does, and the game saves; showing it again resumes.
extern "C" EMSCRIPTEN_KEEPALIVE void brindle_web_visibility(int hidden) {
    if (!run) return;
    DesktopControls& controls = run->Controls();
    if (hidden && !controls.Paused()) {
        pausedByHiding = true;
        controls.Pause();
    } else if (!hidden && pausedByHiding) {
        pausedByHiding = false;
        controls.Resume();
    }
}

// Where a scene object shows on the page, "x y" in the page's pixels from its
// top-left corner ("" when there is no such object): what the page's tests
// press and look at.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brindle_web_position(const char* name) {
    static std::string answer;
    answer.clear();
    engine::World* world = run ? run->GetWorld() : nullptr;
    engine::RenderTarget* target = world ? engine::RenderSystem::Of(*world).Target() : nullptr;
    engine::SceneObject* o = world ? world->Find(name) : nullptr;
    if (!target || !o) return answer.c_str();
    engine::Vector2 p = o->transform()->Position().XY();
    if (!o->GetComponentInParent<engine::Canvas>()) p = CanvasPoint::FromWorld(p);
    engine::Vector2 out = target->CanvasToOutput(p);
    int w = 0, h = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(target->Window(), &w, &h);
    SDL_GetRendererOutputSize(target->Renderer(), &ow, &oh);
    if (ow > 0 && oh > 0)
        out = {out.x * static_cast<float>(w) / static_cast<float>(ow),
               out.y * static_cast<float>(h) / static_cast<float>(oh)};
    answer = std::to_string(out.x) + " " + std::to_string(out.y);
    return answer.c_str();
}

// Whether a scene object ("name" or "parent/child") is active in the scene now:
// "1", "0", or "" when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* brindle_web_active(const char* nameOrPath) {
    engine::World* world = run ? run->GetWorld() : nullptr;
    engine::SceneObject* o = world ? world->Find(nameOrPath) : nullptr;
    if (!o) return "";
    return o->ActiveInHierarchy() ? "1" : "0";
}

// The run's unscaled seconds (0 before it starts).
extern "C" EMSCRIPTEN_KEEPALIVE double brindle_web_seconds() { return run ? engine::Time::UnscaledTimePrecise() : 0; }

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The page's fast mode: exact 1/60 s frames, one after another as fast as
    // the browser runs them (tests, and the speed against native).
    bool fast = false;
    if (auto it = std::find(args.begin(), args.end(), "--fast"); it != args.end()) {
        fast = true;
        args.erase(it);
    }
    std::string error;
    if (!ParseRunnerOptions(args, options, error, &hooks)) {
        std::cerr << "brindle-game: " << error << " (the page's address holds the options)" << std::endl;
        return kExitUsage;
    }
    // The assets are packed at /assets (the runner looks there through BRINDLE_ASSETS).
    setenv("BRINDLE_ASSETS", "/assets", 1);
    // The page script keeps /data in the browser's storage.
    if (options.dataDir.empty()) options.dataDir = "/data";
    options.headless = false;
    options.fixedFrames = fast;
    run = std::make_unique<GameRun>(options, game, hooks);
    if (int code = run->Start(); code != kExitOk) {
        End(code);
        return code;
    }
    // One frame per animation frame: the browser paces the loop (and stops it
    // in a hidden tab), so the loop never sleeps.
    emscripten_set_main_loop(OneFrame, 0, 0);
    if (fast) emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
    return 0;
}
