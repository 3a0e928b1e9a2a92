#include "GameRunner.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "AssetRoot.h"
#include "AutoplayBot.h"
#include "DesktopControls.h"
#include "GameRecorder.h"
#include "ProcessMemory.h"
#include "RunDataFolder.h"
#include "WindowState.h"

#include "BrindleSourceDir.h"
#include "framework/save/Application_C.h"
#include "game/presentation/Option_Script.h"
#include "game/presentation/UserInterface_Manager.h"
#include "game/util/SceneCheck.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/device/BuildInfo.h"
#include "platform/device/Device.h"
#include "platform/device/SystemLanguage.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/FrameStats.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/store/SettingsStore.h"

namespace brindle_app {
namespace {

using namespace engine;

// A page's canvas follows the browser window (and fullscreen needs a gesture):
// only a desktop window keeps its size, place and fullscreen state.
#ifdef __EMSCRIPTEN__
constexpr bool kKeepsWindowState = false;
#else
constexpr bool kKeepsWindowState = true;
#endif

std::atomic<bool> stopRequested{false};
extern "C" void OnStopSignal(int) { stopRequested = true; }

int Fail(int code, const std::string& message) {
    std::cerr << "brindle-game: " << message << "\n";
    return code;
}

std::string DefaultScene() {
    return ResourcePath::TryFind("scenes/Game", {".json"}).empty() ? "scenes/Showcase" : "scenes/Game";
}

// A window needs a display; SDL would otherwise pick a driver that shows nothing.
// An explicit SDL_VIDEODRIVER (the tests' dummy one, say) is the user's choice.
bool NoDisplay() {
#ifdef __EMSCRIPTEN__
    return false;  // the page's canvas
#endif
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return false;
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

// Why a screenshot file cannot be written, or empty when it can.
std::string ScreenshotProblem(const std::string& file) {
    std::filesystem::path p(file);
    std::filesystem::path dir = p.has_parent_path() ? p.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) return std::strerror(EISDIR);
    if (!std::filesystem::exists(dir, ec)) return std::string("folder ") + dir.string() + ": " + std::strerror(ENOENT);
    if (!std::filesystem::is_directory(dir, ec)) return std::string(dir.string()) + ": " + std::strerror(ENOTDIR);
    if (::access(dir.c_str(), W_OK) != 0) return std::string("folder ") + dir.string() + ": " + std::strerror(errno);
    return {};
}

// A scene argument that names no scene: say so, and suggest the scene it may mean.
std::string SceneProblem(const std::string& scene) {
    std::error_code ec;
    if (std::filesystem::is_directory(scene, ec)) return "scene '" + scene + "' is a directory, not a scene file";
    try {
        SceneLoader::ResolveFile(scene);
        return {};
    } catch (const AssetError& e) {
        std::string name = std::filesystem::path(scene).stem().string();
        if (!name.empty() && !ResourcePath::TryFind("scenes/" + name, {".json"}).empty() && scene != "scenes/" + name) {
            return std::string(e.what()) + " (did you mean scenes/" + name + "?)";
        }
        return {};  // the load says what is wrong
    }
}

std::string VersionText() {
    std::string text = "brindle-game " + std::string(BuildInfo::kVersion);
#ifdef BRINDLE_BUILD_ID
    text += " (" BRINDLE_BUILD_ID ")";
#endif
    return text;
}

}  // namespace

void PrintVersion() { std::cout << VersionText() << "\n"; }

GameRun::GameRun(const RunnerOptions& options) : o_(options) {}

GameRun::~GameRun() { Teardown(); }

void GameRun::Teardown() {
    if (world_) RenderSystem::Of(*world_).SetTarget(nullptr);
    bot_.reset();
    loop_.reset();
    controls_.reset();
    target_.reset();
    world_.reset();
    if (!sdl_) return;
    sdl_ = false;
    Log::SetFile("");
    SDL_Quit();
}

int GameRun::Start() {
    const RunnerOptions& o = o_;
    if (!o.headless && NoDisplay()) {
        return Fail(kExitUsage, "no display (DISPLAY and WAYLAND_DISPLAY are not set): run with --headless");
    }
    for (const ScreenshotRequest& s : o.screenshots) {
        std::string problem = ScreenshotProblem(s.file);
        if (!problem.empty()) return Fail(kExitUsage, "--screenshot: cannot write " + s.file + ": " + problem);
    }
    try {
        ResourcePath::SetRoot(
            FindAssetRoot(AssetRootPlacesFor(ProgramDir(), BRINDLE_INSTALLED_ASSETS, BRINDLE_SOURCE_DIR "/assets")));
    } catch (const AssetError& e) {
        return Fail(kExitLoad, e.what());
    }
    if (!o.inputScript.empty() && std::filesystem::is_directory(o.inputScript)) {
        return Fail(kExitLoad, "input script '" + o.inputScript + "' is a directory, not a script file");
    }
    if (!o.scene.empty()) {
        std::string problem = SceneProblem(o.scene);
        if (!problem.empty()) return Fail(kExitLoad, problem);
    }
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
    if (!o.inputScript.empty()) {
        try {
            script_ = InputScript::LoadFile(o.inputScript);
        } catch (const std::exception& e) {
            return Fail(kExitLoad, e.what());  // names the file
        }
    }
    try {
        data_ = std::make_unique<RunDataFolder>(o.dataDir, o.headless, o.keepData);
    } catch (const engine::DataFolderInUse& e) {
        return Fail(kExitFailure, e.what());
    } catch (const std::exception& e) {
        return Fail(o.dataDir.empty() ? kExitFailure : kExitUsage, "--data-dir: " + std::string(e.what()));
    }

    // The game's notices: a trace, a summary line per game, the count for --games.
    if (!o.tracePath.empty() || o.summary || o.games > 0) {
        try {
            recorder_ = std::make_unique<GameRecorder>(o.tracePath);
        } catch (const std::exception& e) {
            return Fail(kExitUsage, e.what());
        }
        GameRecorder* rec = recorder_.get();
        recorder_->OnGameEnded([&o, rec](const nlohmann::json& s) {
            if (o.summary) std::cout << s.dump() << std::endl;
            Log::Info("game " + std::to_string(rec->GamesEnded()) + " ended (" + s.value("result", "") +
                      "): resident memory " + std::to_string(ResidentKiB()) + " KiB");
        });
    }

    stopRequested = false;  // a stop of an earlier run in this process is not this run's
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGHUP, OnStopSignal);  // the terminal closed: save and end like the others

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail(kExitFailure, std::string("SDL cannot start: ") + SDL_GetError());
    sdl_ = true;
    world_ = std::make_unique<World>();
    World& world = *world_;
    // A window opens at the size and place it had when it last closed,
    // unless a size is given.
    std::optional<WindowState> stored;
    if (!o.headless && kKeepsWindowState) {
        try {
            stored = WindowState::Load(SettingsStore::Main());
        } catch (const std::exception& e) {
            Log::Warning(std::string("window state not read: ") + e.what());
        }
    }
    window_ = stored.value_or(WindowState{});
    if (o.sizeGiven || !stored) {
        window_.width = o.width;
        window_.height = o.height;
        window_.positioned = false;
    }
    if (o.fullscreen) window_.fullscreen = true;
    try {
        target_ = o.headless ? RenderTarget::CreateHeadless(o.width, o.height)
                             : RenderTarget::CreateWindowed(window_.width, window_.height);
    } catch (const RenderError& e) {
        Teardown();
        return Fail(kExitFailure, e.what());
    }
    RenderSystem& render = RenderSystem::Of(world);
    render.SetTarget(target_.get());
    for (const ScreenshotRequest& s : o.screenshots) render.ScreenshotAt(s.seconds, s.file);
    // Headless, nobody sees a frame that is not saved.
    render.SetDrawOnlyForScreenshots(o.headless);
    controls_ = std::make_unique<DesktopControls>(target_->Window());
    controls_->SetSceneMute([]() -> std::optional<bool> {
        UserInterface_Manager* ui = UserInterface_Manager::Instance.Get();
        Option_Script* options = ui ? ui->optionClass.Get() : nullptr;
        if (!options) return std::nullopt;
        return options->MuteKey_Func();
    });
    if (!o.headless) {
        if (kKeepsWindowState) window_.ApplyTo(target_->Window());
        render.SetOverlay([this](RenderTarget& t) { controls_->DrawOverlay(t); });
    }

    // The loop (and its clock) exists before the scene, so what the scene's
    // start-up sets (time scale, frame rate) is not reset afterwards.
    loop_ = std::make_unique<FrameLoop>(world, o.headless || o.fixedFrames);
    if (o.frameStats) {
        frameStats_ = std::make_unique<FrameStats>();
        loop_->SetFrameStats(frameStats_.get());
    }
    std::string scene = o.scene.empty() ? DefaultScene() : o.scene;
    try {
        Log::SetFile((data_->Path() / "brindle.log").string());
    } catch (const std::exception& e) {
        Log::Warning(std::string("no log file: ") + e.what());
    }

    try {
        std::filesystem::path settings = ResourcePath::TryFind(SceneManager::kBuildListPath, {".json"});
        if (!settings.empty()) world.SetBuildScenes(SceneManager::ReadBuildList(settings));
        world.LoadSceneNow(scene);
        // The game checks its scene data as it starts; bad data fails the load.
        if (std::string bad = SceneCheck::TakeLoadFailure(); !bad.empty()) throw SceneError(bad);
        Log::Info("running " + scene + (o.headless ? " headless" : " in a window") + " (" + VersionText() +
                  "; data folder " + data_->Path().string() + ")");
        if (data_->Temporary()) {
            Log::Info(std::string("headless run without --data-dir: settings and log are kept in a temporary "
                                  "folder (") +
                      (data_->Kept() ? "kept at exit" : "removed at exit; --keep-data keeps it") + ")");
        }
    } catch (const std::exception& e) {
        // Whatever stops the scene from loading (asset, JSON or range errors) is a load failure.
        render.SetTarget(nullptr);
        target_.reset();
        Teardown();
        return Fail(kExitLoad, e.what());
    }

    // The input service pumps SDL's events at the start of each frame; a
    // quit (the window closed) ends the run after that frame.
    // Focus lost and regained (or the app sent to the background and back)
    // pause and resume the game; the subscribers save at once.
    InputSystem& input = InputSystem::Of(world);
    input.AddEventListener([this](const SDL_Event& e) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            stopRequested = true;
            endReason_ = "the window was closed";
        }
        if (o_.headless) return;
        bool wasPaused = controls_->Paused();
        controls_->OnEvent(e);
        // Paused, the still pause screen is drawn once, then again only when the window needs it.
        RenderSystem& render = RenderSystem::Of(*world_);
        render.SetHeld(controls_->Paused());
        bool exposed = e.type == SDL_WINDOWEVENT &&
                       (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED);
        if (controls_->Paused() != wasPaused || exposed) render.Redraw();
    });
    if (script_) input.PlayScript(std::move(*script_));
    // The bot plays through the same input as a person; a seed repeats its game.
    if (o.autoplay != Autoplay::Off)
        bot_ = std::make_unique<AutoplayBot>(world, o.autoplay, o.seed.value_or(std::random_device{}()), o.autoplayBuys,
                                             o.autoplayFever);
    return kExitOk;
}

bool GameRun::Frame() {
    // After the last game, its end stays on screen for a moment before the run ends.
    constexpr double kEndShownSeconds = 3.0;
    // The bot restarts from the result screen; a game that never offers it would hold the run forever.
    constexpr double kRestartWaitSeconds = 60.0;
    const RunnerOptions& o = o_;

    if (stopRequested) return false;
    if (bot_) bot_->Tick();
    loop_->Step();
    if (o.untilSeconds && Time::UnscaledTimePrecise() + 1e-9 >= *o.untilSeconds) return false;
    if (recorder_ && o.games > 0 && recorder_->GamesEnded() >= o.games &&
        Time::UnscaledTimePrecise() >= recorder_->LastEndTime() + kEndShownSeconds) {
        endReason_ = std::to_string(o.games) + " game(s) ended";
        return false;
    }
    if (bot_ && o.games > 0 && recorder_->GamesEnded() > 0 && !recorder_->GameUnderWay() &&
        Time::UnscaledTimePrecise() >= recorder_->LastEndTime() + kRestartWaitSeconds) {
        std::cerr << "brindle-game: --games " << o.games << ": game " << recorder_->GamesEnded()
                  << " ended but no new game began within " << kRestartWaitSeconds << " s (no restart was pressed"
                  << (o.autoplay == Autoplay::Idle ? ": the idle player restarts nothing" : "") << ")\n";
        endReason_ = "no restart";
        code_ = kExitFailure;
        return false;
    }
    return true;
}

void GameRun::WaitForNextFrame() {
    if (o_.headless) return;
    if (controls_->Paused()) {
        // Woken at once by an event (focus coming back), else a few frames a second for what runs on real time.
        SDL_WaitEventTimeout(nullptr, 1000 / DesktopControls::kPausedFps);
    } else {
        loop_->WaitForNextFrame();
    }
}

int GameRun::Finish() {
    const RunnerOptions& o = o_;
    RenderSystem& render = RenderSystem::Of(*world_);
    if (endReason_.empty()) endReason_ = stopRequested ? "a signal" : "the time limit";
    if (!o.headless && kKeepsWindowState) {
        try {
            WindowState::Of(target_->Window(), window_).Save(SettingsStore::Main());
        } catch (const std::exception& e) {
            Log::Warning(std::string("window state not saved: ") + e.what());
        }
    }
    // A game still under way at the end gets its summary line too.
    if (recorder_ && o.summary && (recorder_->GameUnderWay() || recorder_->GamesEnded() == 0)) {
        std::cout << recorder_->Summary().dump() << std::endl;
    }
    if (o.frameStats) std::cout << nlohmann::ordered_json{{"frameStats", frameStats_->ToJson()}}.dump() << std::endl;
    Log::Info("run ends: " + endReason_ + " at " + std::to_string(Time::UnscaledTimePrecise()) + " s");
    // The run ends (window closed, a signal, the time limit): the game hears
    // it while its world still stands, and saves.
    Brindle::FrameWork::Application_C::NotifyQuit();
    for (const std::string& f : render.Failures()) {
        std::cerr << "brindle-game: " << f << "\n";
        code_ = kExitFailure;
    }
    if (render.PendingScreenshots() > 0) {
        std::cerr << "brindle-game: the run ended at " << Time::UnscaledTimePrecise() << " s, before "
                  << render.PendingScreenshots() << " screenshot(s) were due\n";
        code_ = kExitFailure;
    }
    render.SetTarget(nullptr);
    // Writes still on their way reach the file (and their reports the log) before the run ends.
    try {
        SettingsStore::Main().WaitForWrites();
    } catch (const std::exception& e) {
        Log::Warning(std::string("settings store: ") + e.what());
    }
    Teardown();
    return code_;
}

int RunGame(const RunnerOptions& options) {
    GameRun run(options);
    if (int code = run.Start(); code != kExitOk) return code;
    while (run.Frame()) run.WaitForNextFrame();
    return run.Finish();
}

}  // namespace brindle_app
