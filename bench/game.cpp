// bench-links: brindle_game_app
// The game as the runner plays it headless, in process:
// - a whole game played by the autoplay bot, no frames drawn: game seconds per
//   real second (target >= 1,000x real time), with and without the scene load;
// - one rendered mid-game frame (1920 x 1080, software renderer, about 40
//   enemies, coins and numbers in flight) against a bare SDL loop copying the
//   same textures to the same places (target: ratio <= 1.25).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/game/AutoplayBot.h"
#include "app/game/GameRecorder.h"
#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/Enemy_Script.h"
#include "game/flow/GameSystem_Manager.h"
#include "platform/core/SceneLoader.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Random.h"
#include "platform/core/ResourcePath.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// This thread's processor time: on a busy shared machine, the game's own work
// without the waits for a core.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Settings and logs of the benchmark's games stay in a folder of its own.
struct DataFolder {
    std::filesystem::path dir;
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindle-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder from " + pattern);
        dir = pattern;
        SettingsStore::SetDataDir(dir);
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};
const DataFolder kData;

// The game scene loaded as the runner loads it, headless at 1920 x 1080.
struct Game {
    World world;
    RenderSystem& render = RenderSystem::Of(world);
    RenderTarget* target = &render.UseHeadless(1920, 1080);
    FrameLoop loop{world, true};

    Game() {
        render.SetDrawOnlyForScreenshots(true);
        std::filesystem::path settings = ResourcePath::TryFind("scenes/BuildSettings", {".json"});
        if (!settings.empty())
            world.SetBuildScenes(SceneLoader::ParseFile(settings)["scenes"].get<std::vector<std::string>>());
        world.LoadSceneNow("scenes/Game");
    }
    bool Ended() const {
        GameSystem_Manager* g = GameSystem_Manager::Instance.Get();
        return g && (g->gameState == GameState::Defeat || g->gameState == GameState::Victory);
    }
};

void BM_WholeGameAutoplay(benchmark::State& state) {
    double gameSeconds = 0, playSeconds = 0, loadSeconds = 0, firstLoad = -1, playCpu = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        Random::SeedDefault(seed);
        Clock::time_point t0 = Clock::now();
        Game game;
        Clock::time_point t1 = Clock::now();
        double cpu1 = ThreadCpuSeconds();
        brindle_app::GameRecorder recorder("");
        brindle_app::AutoplayBot bot(game.world, brindle_app::Autoplay::Bot, seed++);
        // A game of the bot ends on its own; an hour of game time is the cap.
        for (int frame = 0; frame < 60 * 3600 && recorder.GamesEnded() == 0; ++frame) {
            bot.Tick();
            game.loop.Step();
        }
        Clock::time_point t2 = Clock::now();
        playCpu += ThreadCpuSeconds() - cpu1;
        gameSeconds += recorder.Summary()["gameSeconds"].get<double>();
        loadSeconds += Seconds(t1 - t0);
        if (firstLoad < 0) firstLoad = Seconds(t1 - t0);  // a fresh process: nothing cached yet
        playSeconds += Seconds(t2 - t1);
    }
    state.counters["game_s_per_real_s"] = playSeconds > 0 ? gameSeconds / playSeconds : 0;
    state.counters["game_s_per_cpu_s"] = playCpu > 0 ? gameSeconds / playCpu : 0;
    state.counters["with_load"] = gameSeconds / (playSeconds + loadSeconds);
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["first_load_ms"] = firstLoad * 1000;
    state.counters["target"] = 1000;
}
BENCHMARK(BM_WholeGameAutoplay)->Unit(benchmark::kMillisecond)->Iterations(5);

// A crowded moment: the bot plays a while, then enemies are added until about
// 40 walk the field, and a few frames later coins and numbers are in flight.
struct Crowd {
    struct Seeded {
        explicit Seeded(unsigned seed) { Random::SeedDefault(seed); }
    } seeded{5};  // before the game: the same crowd every run
    Game game;
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect dst;
        SDL_Color color;
    };
    std::vector<Copy> bare;
    int enemies = 0, images = 0, texts = 0;

    Crowd() {
        brindle_app::AutoplayBot bot(game.world, brindle_app::Autoplay::Bot, 5);
        for (int frame = 0; frame < 60 * 20 && !game.Ended(); ++frame) {
            bot.Tick();
            game.loop.Step();
        }
        EnemySpawn_Manager* spawns = EnemySpawn_Manager::Instance.Get();
        for (int round = 0; round < 200 && spawns && OnField() < 40; ++round) {
            spawns->SpawnMonster_Func(round % 3 == 0 ? MonsterType::Speed : MonsterType::Normal);
            bot.Tick();
            game.loop.Step();
        }
        for (int frame = 0; frame < 20; ++frame) {
            bot.Tick();
            game.loop.Step();
        }
        enemies = OnField();
        game.render.Draw();  // textures made, texts rendered
        Collect();
    }

    int OnField() const {
        int n = 0;
        if (EnemySpawn_Manager* spawns = EnemySpawn_Manager::Instance.Get()) {
            for (Enemy_Script* e : spawns->GetEnemyClassAll_Func())
                n += e->gameObject()->ActiveInHierarchy() && !e->IsDying();
        }
        return n;
    }

    // What the frame shows, as plain copies: every graphic the renderer would
    // draw, in its order, as one copy of its texture over its rect (a partial
    // fill as the filled part; a sliced or tiled picture stretched whole).
    void Collect() {
        SDL_Renderer* r = game.target->Renderer();
        for (Graphic* g : UiRaycast::GraphicsInDrawOrder(game.world)) {
            RectTransform* rt = g->rectTransform();
            if (!rt) continue;
            Rect w = rt->WorldRect();
            SDL_FRect dst{w.x, 1080 - w.YMax(), w.width, w.height};
            Color c = g->GetColor();
            if (c.a <= 0) continue;
            SDL_Color color{Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), Uint8(c.a * 255)};
            if (auto* img = dynamic_cast<Image*>(g)) {
                if (img->type == Image::Type::Filled || dynamic_cast<SlicedFilledImage*>(img)) {
                    if (img->FillAmount() <= 0) continue;
                    dst.w *= std::min(1.0f, img->FillAmount());
                }
                bare.push_back({img->GetSprite() ? img->GetSprite()->TextureFor(r) : nullptr, dst, color});
                ++images;
            } else if (auto* txt = dynamic_cast<Text*>(g); txt && !txt->text.empty() && txt->fontSize > 0) {
                const TextCache::Entry& e = game.target->Texts().Get(txt->font, txt->fontSize, txt->text, 0, 0);
                bare.push_back({e.texture, {dst.x, dst.y, float(e.width), float(e.height)}, color});
                ++texts;
            }
        }
    }

    void BareFrame() {
        SDL_Renderer* r = game.target->Renderer();
        SDL_SetRenderDrawColor(r, 0x1b, 0x24, 0x33, 255);
        SDL_RenderClear(r);
        for (const Copy& c : bare) {
            if (c.texture) {
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                SDL_RenderCopyF(r, c.texture, nullptr, &c.dst);
            } else {
                SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(r, &c.dst);
            }
        }
        SDL_RenderFlush(r);
    }
    void OurFrame() {
        game.render.Draw();
        SDL_RenderFlush(game.target->Renderer());
    }
};

Crowd& TheCrowd() {
    static Crowd crowd;
    return crowd;
}

void Describe(benchmark::State& state, const Crowd& c) {
    state.counters["enemies"] = c.enemies;
    state.counters["images"] = c.images;
    state.counters["texts"] = c.texts;
}

void BM_MidGameFrame(benchmark::State& state) {
    Crowd& c = TheCrowd();
    if (const char* dump = std::getenv("BENCH_DUMP")) {
        c.OurFrame();
        c.game.render.Screenshot(std::string(dump) + "_ours.png");
        c.BareFrame();
        c.game.render.Screenshot(std::string(dump) + "_bare.png");
    }
    for (auto _ : state) c.OurFrame();
    Describe(state, c);
    state.counters["drawCalls"] = c.game.render.LastFrame().drawCalls;
}
BENCHMARK(BM_MidGameFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlMidGameFrame(benchmark::State& state) {
    Crowd& c = TheCrowd();
    for (auto _ : state) c.BareFrame();
    Describe(state, c);
    state.counters["copies"] = static_cast<double>(c.bare.size());
}
BENCHMARK(BM_BareSdlMidGameFrame)->Unit(benchmark::kMillisecond);

// Both, interleaved, so the machine's load falls on both alike.
void BM_MidGameFrameToBareRatio(benchmark::State& state) {
    Crowd& c = TheCrowd();
    double ours = 0, bare = 0;
    int n = 0;
    for (auto _ : state) {
        Clock::time_point t0 = Clock::now();
        c.OurFrame();
        Clock::time_point t1 = Clock::now();
        c.BareFrame();
        Clock::time_point t2 = Clock::now();
        ours += Seconds(t1 - t0);
        bare += Seconds(t2 - t1);
        ++n;
    }
    state.counters["ours_ms"] = ours / n * 1000;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0;
    state.counters["target_ratio"] = 1.25;
    Describe(state, c);
}
BENCHMARK(BM_MidGameFrameToBareRatio)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
