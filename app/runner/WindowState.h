#pragma once
// The window's size, position and fullscreen state, kept in the settings store
// between runs (key "brindle.window", a small JSON text).
#include <optional>

#include "platform/store/SettingsStore.h"

struct SDL_Window;

namespace brindle_app {

struct WindowState {
    static constexpr const char* kKey = "brindle.window";
    // Smallest window at which the game's texts stay readable.
    static constexpr int kMinWidth = 800, kMinHeight = 450;

    int x = 0, y = 0, width = 1280, height = 720;
    bool positioned = false;  // x and y were stored
    bool fullscreen = false;

    // The stored state; none when nothing (or nothing readable) is stored.
    static std::optional<WindowState> Load(const engine::SettingsStore& store);
    void Save(engine::SettingsStore& store) const;
    // What a window shows now (its size and place when not fullscreen).
    static WindowState Of(SDL_Window* window, const WindowState& previous);
    // Applies the place and the fullscreen state to a window. The place is
    // the window's inside its frame, as SDL reads it back.
    void ApplyTo(SDL_Window* window) const;

private:
    // A window manager's frame is never larger than this on a side.
    static constexpr int kMaxFrameOffset = 64;
    void PlaceAt(SDL_Window* window) const;
};

}  // namespace brindle_app
