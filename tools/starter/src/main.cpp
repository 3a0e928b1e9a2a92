// game-name: runs scenes/Main in a window, or headless:
//   game-name [--headless] [--until-seconds S]
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "framework/save/Application_C.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTarget.h"

int main(int argc, char** argv) {
    bool headless = false;
    double until = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            headless = true;
        } else if (a == "--until-seconds" && i + 1 < argc) {
            until = std::atof(argv[++i]);
        } else {
            std::cerr << "usage: game-name [--headless] [--until-seconds S]\n";
            return 2;
        }
    }
    if (const char* env = std::getenv("BRINDLE_ASSETS"); env && *env) {
        engine::ResourcePath::SetRoot(env);
    } else {
        engine::ResourcePath::SetRoot(GAME_ASSETS);
    }
    if (headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "game-name: SDL cannot start: " << SDL_GetError() << "\n";
        return 1;
    }
    int code = 0;
    {
        engine::World world;
        std::unique_ptr<engine::RenderTarget> target =
            headless ? engine::RenderTarget::CreateHeadless(1280, 720)
                     : engine::RenderTarget::CreateWindowed(1280, 720, "Game Title");
        engine::RenderSystem::Of(world).SetTarget(target.get());
        engine::FrameLoop loop(world, headless);
        bool quit = false;
        engine::InputSystem::Of(world).AddEventListener([&quit](const SDL_Event& e) {
            if (e.type == SDL_QUIT) quit = true;
        });
        try {
            world.LoadSceneNow("scenes/Main");
            while (!quit && (until < 0 || engine::Time::UnscaledTimePrecise() < until)) {
                loop.Step();
                if (!headless) loop.WaitForNextFrame();
            }
        } catch (const std::exception& e) {
            std::cerr << "game-name: " << e.what() << "\n";
            code = 3;
        }
        Brindle::FrameWork::Application_C::NotifyQuit();
        engine::RenderSystem::Of(world).SetTarget(nullptr);
    }
    SDL_Quit();
    return code;
}
