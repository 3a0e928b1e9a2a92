#include "WindowState.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>
#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"

namespace brindle_app {

std::optional<WindowState> WindowState::Load(const engine::SettingsStore& store) {
    std::optional<std::string> text = store.Find(kKey);
    if (!text) return std::nullopt;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    auto isInt = [&j](const char* k) { return j.contains(k) && j[k].is_number_integer(); };
    if (!j.is_object() || !isInt("width") || !isInt("height")) {
        engine::Log::Warning(std::string("window state in ") + store.File().string() + ", key " + kKey +
                             ": not readable, using the default size");
        return std::nullopt;
    }
    WindowState s;
    s.width = std::clamp(j["width"].get<int>(), kMinWidth, 16384);
    s.height = std::clamp(j["height"].get<int>(), kMinHeight, 16384);
    if (isInt("x") && isInt("y")) {
        s.x = j["x"].get<int>();
        s.y = j["y"].get<int>();
        s.positioned = true;
    }
    s.fullscreen = j.contains("fullscreen") && j["fullscreen"].is_boolean() && j["fullscreen"].get<bool>();
    return s;
}

void WindowState::Save(engine::SettingsStore& store) const {
    nlohmann::json j{{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (positioned) {
        j["x"] = x;
        j["y"] = y;
    }
    store.SetString(kKey, j.dump());
}

WindowState WindowState::Of(SDL_Window* window, const WindowState& previous) {
    WindowState s = previous;
    if (!window) return s;
    Uint32 flags = SDL_GetWindowFlags(window);
    s.fullscreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    // A fullscreen or minimized window keeps the size and place it will return to.
    if (!s.fullscreen && !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
        SDL_GetWindowSize(window, &s.width, &s.height);
        SDL_GetWindowPosition(window, &s.x, &s.y);
        s.positioned = true;
    }
    return s;
}

void WindowState::ApplyTo(SDL_Window* window) const {
    if (!window) return;
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    if (positioned) PlaceAt(window);
    if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowState::PlaceAt(SDL_Window* window) const {
    // The saved place is the window's own, inside its frame, as SDL reads it.
    // A request made before SDL knows the window manager's frame is taken as
    // the frame's place, which puts the window lower and to the right by the
    // frame's size; once the frame is known SDL allows for it. So: ask, look,
    // ask again, and only if the window is still off by the same amount move
    // it back by that amount. (SDL waits briefly for the manager to carry out
    // each move.)
    auto offset = [&](int toX, int toY) {
        SDL_SetWindowPosition(window, toX, toY);
        SDL_PumpEvents();
        int atX = x, atY = y;
        SDL_GetWindowPosition(window, &atX, &atY);
        return std::pair{atX - x, atY - y};
    };
    auto off = [](std::pair<int, int> d) { return d.first != 0 || d.second != 0; };
    auto frameSized = [](std::pair<int, int> d) {
        return d.first >= 0 && d.second >= 0 && d.first <= kMaxFrameOffset && d.second <= kMaxFrameOffset;
    };
    const std::pair<int, int> first = offset(x, y);
    if (!off(first) || !frameSized(first)) return;
    std::pair<int, int> now = offset(x, y);
    if (now == first) now = offset(x - first.first, y - first.second);
    engine::Log::Info(
        "window: opened " + std::to_string(first.first) + "," + std::to_string(first.second) +
        " px off its saved place (the frame's size); " +
        (off(now) ? "still " + std::to_string(now.first) + "," + std::to_string(now.second) + " off" : "moved back"));
}

}  // namespace brindle_app
