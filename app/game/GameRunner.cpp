#include "GameRunner.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "framework/save/Application_C.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/device/SystemLanguage.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/store/SettingsStore.h"

namespace brindle_app {
namespace {

using namespace engine;

std::atomic<bool> stopRequested{false};
extern "C" void OnStopSignal(int) { stopRequested = true; }

int Fail(int code, const std::string& message) {
    std::cerr << "brindle-game: " << message << "\n";
    return code;
}

// The scene list of assets/scenes/BuildSettings.json: {"scenes": ["scenes/Game", ...]}.
std::vector<std::string> ReadBuildSettings(const std::filesystem::path& file) {
    Json j = SceneLoader::ParseFile(file);
    auto it = j.find("scenes");
    if (!j.is_object() || it == j.end() || !it->is_array()) {
        throw AssetError(file.string() + ": expected {\"scenes\": [\"scenes/Name\", ...]}");
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_string()) throw AssetError(file.string() + ": scenes[" + std::to_string(i) + "] is not a scene path");
        out.push_back((*it)[i].get<std::string>());
    }
    return out;
}

std::string DefaultScene() {
    return ResourcePath::TryFind("scenes/Game", {".json"}).empty() ? "scenes/Showcase" : "scenes/Game";
}

}  // namespace

int RunGame(const RunnerOptions& o) {
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!o.language.empty()) {
        std::optional<SystemLanguage> lang = ParseLanguage(o.language);
        if (!lang) return Fail(kExitUsage, "--lang: '" + o.language + "' is not a language number, name or locale");
        Device::SetLanguageOverride(*lang);
    }
    if (o.seed) Random::SeedDefault(*o.seed);
    if (!o.dataDir.empty()) {
        try {
            SettingsStore::SetDataDir(o.dataDir);
        } catch (const std::exception& e) {
            return Fail(kExitUsage, "--data-dir: " + std::string(e.what()));
        }
    }
    std::optional<InputScript> script;
    if (!o.inputScript.empty()) {
        try {
            script = InputScript::LoadFile(o.inputScript);
        } catch (const std::exception& e) {
            return Fail(kExitLoad, "input script " + o.inputScript + ": " + e.what());
        }
    }

    if (!o.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        Log::Warning("no display is set (DISPLAY, WAYLAND_DISPLAY): the window may not be visible; use --headless to run without one");
    }
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(kExitFailure, std::string("SDL cannot start: ") + SDL_GetError());
    int code = kExitOk;
    {
        World world;
        std::unique_ptr<RenderTarget> target;
        try {
            target = o.headless ? RenderTarget::CreateHeadless(o.width, o.height) : RenderTarget::CreateWindowed(o.width, o.height);
        } catch (const RenderError& e) {
            SDL_Quit();
            return Fail(kExitFailure, e.what());
        }
        RenderSystem& render = RenderSystem::Of(world);
        render.SetTarget(target.get());
        for (const ScreenshotRequest& s : o.screenshots) render.ScreenshotAt(s.seconds, s.file);

        // The loop (and its clock) exists before the scene, so what the scene's
        // start-up sets (time scale, frame rate) is not reset afterwards.
        FrameLoop loop(world, o.headless);
        std::string scene = o.scene.empty() ? DefaultScene() : o.scene;
        // The log file lives in the data folder; headless runs keep one only when given a folder.
        if (!o.headless || !o.dataDir.empty()) {
            try {
                Log::SetFile((SettingsStore::DataDir() / "brindle.log").string());
            } catch (const std::exception& e) {
                Log::Warning(std::string("no log file: ") + e.what());
            }
        }
        try {
            std::filesystem::path settings = ResourcePath::TryFind("scenes/BuildSettings", {".json"});
            if (!settings.empty()) world.SetBuildScenes(ReadBuildSettings(settings));
            world.LoadSceneNow(scene);
            Log::Info("running " + scene + (o.headless ? " headless" : " in a window"));
        } catch (const AssetError& e) {
            render.SetTarget(nullptr);
            target.reset();
            SDL_Quit();
            return Fail(kExitLoad, e.what());
        }

        // The input service pumps SDL's events at the start of each frame; a
        // quit (the window closed) ends the run after that frame.
        // Focus lost and regained (or the app sent to the background and back)
        // pause and resume the game; the subscribers save at once.
        InputSystem& input = InputSystem::Of(world);
        input.AddEventListener([](const SDL_Event& e) {
            if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) stopRequested = true;
            bool lost = (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ||
                        e.type == SDL_APP_WILLENTERBACKGROUND;
            bool gained = (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) ||
                          e.type == SDL_APP_DIDENTERFOREGROUND;
            if (lost) Brindle::FrameWork::Application_C::NotifyPause(true);
            if (gained) Brindle::FrameWork::Application_C::NotifyPause(false);
        });
        if (script) input.PlayScript(std::move(*script));

        while (!stopRequested) {
            loop.Step();
            if (o.untilSeconds && Time::UnscaledTimePrecise() + 1e-9 >= *o.untilSeconds) break;
            if (!o.headless) loop.WaitForNextFrame();
        }
        // The run ends (window closed, a signal, the time limit): the game hears
        // it while its world still stands, and saves.
        Brindle::FrameWork::Application_C::NotifyQuit();
        for (const std::string& f : render.Failures()) {
            std::cerr << "brindle-game: " << f << "\n";
            code = kExitFailure;
        }
        if (render.PendingScreenshots() > 0) {
            std::cerr << "brindle-game: the run ended at " << Time::UnscaledTimePrecise() << " s, before "
                      << render.PendingScreenshots() << " screenshot(s) were due\n";
            code = kExitFailure;
        }
        render.SetTarget(nullptr);
    }
    Log::SetFile("");
    SDL_Quit();
    return code;
}

}  // namespace brindle_app
