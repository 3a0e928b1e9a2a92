#pragma once
// Keys that game code and scripts can ask about, independent of SDL.
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
    None = 0,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    P,
    M,
    F11,
};

// "Escape", "Return", "Space", ...: the enumerator's own name.
const char* KeyCodeName(KeyCode key);
std::optional<KeyCode> ParseKeyCode(std::string_view name);
// From an SDL keycode (SDL_Keycode); None for a key this list does not have.
KeyCode KeyCodeFromSdl(int sdlKeycode);

}  // namespace engine
