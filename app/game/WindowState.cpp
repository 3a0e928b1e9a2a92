/*
 * Carries the window's geometry between the settings store, the struct and a live SDL window. Load
 * validates stored JSON, ApplyTo puts place and fullscreen on a window, Of reads a window back
 * over the previous state, and Save writes the result. ApplyTo doesn't set width and height, so
 * the size must reach the window another way.
 */
#include "WindowState.h"

#include <SDL.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/runtime/Log.h"

namespace brindle_app {

std::optional<WindowState> WindowState::Load(const engine::SettingsStore& store) {
    std::optional<std::string> text = store.Find(kKey);
    if (!text) return std::nullopt;
    // With exceptions off, malformed text parses to a discarded value, which fails the is_object
    // test below.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    // The contains test must come first: operator[] on this non-const object would insert a null
    // for a missing key.
    auto isInt = [&j](const char* k) { return j.contains(k) && j[k].is_number_integer(); };
    if (!j.is_object() || !isInt("width") || !isInt("height")) {
        engine::Log::Warning(std::string("window state in ") + store.File().string() + ", key " + kKey +
                             ": not readable, using the default size");
        return std::nullopt;
    }
    WindowState s;
    // A stored width of 300 becomes 800 and one of 20000 becomes 16384.
    s.width = std::clamp(j["width"].get<int>(), kMinWidth, 16384);
    s.height = std::clamp(j["height"].get<int>(), kMinHeight, 16384);
    // A position counts only when both coordinates are present.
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
    // Without this test the default 0, 0 would be stored and later restored as a real position.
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
    // SDL's desktop fullscreen flag includes this bit, so both fullscreen modes are detected.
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
    // The position is set before fullscreen because desktop fullscreen covers the display the
    // window is on.
    if (positioned) SDL_SetWindowPosition(window, x, y);
    if (fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace brindle_app
