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
#include "DesktopControls.h"
#include "RunDataFolder.h"
#include "WindowState.h"

#include "framework/save/Application_C.h"
#include "framework/user/ProjectRemocon.h"
#include "platform/assets/Assets.h"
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
#include "platform/sdk/analytics/AnalyticsService.h"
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

// The program's name for its messages.
std::string programName = "game";

int Fail(int code, const std::string& message) {
    std::cerr << programName << ": " << message << "\n";
    return code;
}

// The first of the game's default scenes that exists (the last when none does: its load says so).
std::string DefaultScene(const GameInfo& game) {
    if (game.defaultScenes.empty()) return "scenes/Main";
    for (const std::string& s : game.defaultScenes) {
        if (!ResourcePath::TryFind(s, {".json"}).empty()) return s;
    }
    return game.defaultScenes.back();
}

// A scene file of another asset folder (a "scenes" folder on its path) would
// take its sprites and data from this game's asset root: an error naming both.
// A lone scene file elsewhere (a test's, say) takes them from the asset root.
std::string OutsideAssetRoot(const std::string& scene) {
    std::error_code ec;
    std::filesystem::path p(scene);
    if (p.extension() != ".json" || !std::filesystem::is_regular_file(p, ec)) return {};
    const std::filesystem::path file = std::filesystem::weakly_canonical(std::filesystem::absolute(p), ec);
    const std::filesystem::path root = std::filesystem::weakly_canonical(ResourcePath::Root(), ec);
    const std::filesystem::path rel = file.lexically_relative(root);
    if (!rel.empty() && *rel.begin() != "..") return {};
    for (std::filesystem::path dir = file.parent_path(); dir.has_relative_path(); dir = dir.parent_path()) {
        if (dir.filename() != "scenes") continue;
        return "scene " + file.string() + " belongs to the asset folder " + dir.parent_path().string() +
               ", outside the asset root " + root.string() +
               " (its sprites and data would come from there): run the game of that folder, or set "
               "BRINDLE_ASSETS=" +
               dir.parent_path().string();
    }
    return {};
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

}  // namespace

std::string VersionText(const GameInfo& game) {
    std::string text = game.name + " " + game.version;
    if (!game.buildId.empty()) text += " (" + game.buildId + ")";
    if (game.version != BuildInfo::kVersion) text += " on Brindle " + std::string(BuildInfo::kVersion);
    return text;
}

GameRun::GameRun(const RunnerOptions& options, const GameInfo& game, GameHooks& hooks)
    : o_(options), game_(game), hooks_(hooks) {
    programName = game.name;
}

GameRun::~GameRun() { Teardown(); }

void GameRun::Teardown() {
    if (world_) {
        hooks_.WorldEnds();
        RenderSystem::Of(*world_).SetTarget(nullptr);
    }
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
            FindAssetRoot(AssetRootPlacesFor(ProgramDir(), game_.installedAssets, game_.sourceAssets)));
        // The game's names (its data folder, save key, window title) before anything opens.
        Brindle::FrameWork::ProjectRemocon::ApplyIdentity_Func(game_.identity);
    } catch (const AssetError& e) {
        return Fail(kExitLoad, e.what());
    }
    if (!o.inputScript.empty() && std::filesystem::is_directory(o.inputScript)) {
        return Fail(kExitLoad, "input script '" + o.inputScript + "' is a directory, not a script file");
    }
    if (!o.scene.empty()) {
        std::string problem = OutsideAssetRoot(o.scene);
        if (problem.empty()) problem = SceneProblem(o.scene);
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

    stopRequested = false;  // a stop of an earlier run in this process is not this run's
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGHUP, OnStopSignal);  // the terminal closed: save and end like the others

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail(kExitFailure, std::string("SDL cannot start: ") + SDL_GetError());
    sdl_ = true;
    world_ = std::make_unique<World>();
    World& world = *world_;
    if (std::string problem = hooks_.BeforeScene(world, o); !problem.empty()) {
        Teardown();
        return Fail(kExitUsage, problem);
    }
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
        // A window smaller than its minimum would be enlarged by the window
        // manager behind the renderer's back; open it at the minimum instead.
        if (!o.headless && (window_.width < WindowState::kMinWidth || window_.height < WindowState::kMinHeight)) {
            window_.width = std::max(window_.width, WindowState::kMinWidth);
            window_.height = std::max(window_.height, WindowState::kMinHeight);
            Log::Warning("--size " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                         " is below the window's minimum; it opens at " + std::to_string(window_.width) + "x" +
                         std::to_string(window_.height));
        }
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
    Assets::SetPicturesOnDemand(o.headless);
    controls_ = std::make_unique<DesktopControls>(target_->Window());
    controls_->SetSceneMute([this] { return hooks_.MuteKey(); });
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
    std::string scene = o.scene.empty() ? DefaultScene(game_) : o.scene;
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
        if (std::string bad = hooks_.LoadFailure(); !bad.empty()) throw SceneError(bad);
        Log::Info("running " + scene + (o.headless ? " headless" : " in a window") + " (" + VersionText(game_) +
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
    hooks_.AfterScene(world, o);
    return kExitOk;
}

bool GameRun::Frame() {
    if (stopRequested) return false;
    hooks_.BeforeFrame();
    loop_->Step();
    if (o_.untilSeconds && Time::UnscaledTimePrecise() + 1e-9 >= *o_.untilSeconds) return false;
    return hooks_.AfterFrame(endReason_, code_);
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
    if (o.summary) {
        if (std::optional<nlohmann::json> summary = hooks_.FinalSummary()) std::cout << summary->dump() << std::endl;
    }
    if (o.frameStats) std::cout << nlohmann::ordered_json{{"frameStats", frameStats_->ToJson()}}.dump() << std::endl;
    Log::Info("run ends: " + endReason_ + " at " + std::to_string(Time::UnscaledTimePrecise()) + " s");
    // The run ends (window closed, a signal, the time limit): the game hears
    // it while its world still stands, and saves.
    Brindle::FrameWork::Application_C::NotifyQuit();
    for (const std::string& f : render.Failures()) {
        std::cerr << game_.name << ": " << f << "\n";
        code_ = kExitFailure;
    }
    if (render.PendingScreenshots() > 0) {
        std::cerr << game_.name << ": the run ended at " << Time::UnscaledTimePrecise() << " s, before "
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

int RunGame(const RunnerOptions& options, const GameInfo& game, GameHooks& hooks) {
    GameRun run(options, game, hooks);
    if (int code = run.Start(); code != kExitOk) return code;
    while (run.Frame()) run.WaitForNextFrame();
    return run.Finish();
}

int RunMain(int argc, char** argv, const GameInfo& game, GameHooks& hooks) {
    std::vector<std::string> args(argv + 1, argv + argc);
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerOptions(args, options, error, &hooks)) {
        std::cerr << game.name << ": " << error << " (see --help)\n";
        return kExitUsage;
    }
    if (options.help) {
        std::cout << RunnerUsage(game, hooks);
        return kExitOk;
    }
    if (options.version) {
        std::cout << VersionText(game) << "\n";
        return kExitOk;
    }
    const int code = RunGame(options, game, hooks);
    // The analytics worker ends before static destruction, while the libraries
    // its uploads used can still free what they keep for the thread.
    AnalyticsService::ShutdownInstance();
    return code;
}

}  // namespace brindle_app
