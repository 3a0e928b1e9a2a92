/*
 * Translates between KeyCode values, their text names and SDL keycodes by scanning one constant
 * table, so a new row is known to the three lookups at once.
 */
#include "platform/input/KeyCode.h"

#include <SDL2/SDL.h>

#include <array>
#include <utility>

namespace engine {
namespace {

struct KeyInfo {
    KeyCode key;
    const char* name;
    SDL_Keycode sdl;
};

constexpr std::array<KeyInfo, 12> kKeys{{
    {KeyCode::Escape, "Escape", SDLK_ESCAPE},
    {KeyCode::Return, "Return", SDLK_RETURN},
    {KeyCode::Space, "Space", SDLK_SPACE},
    {KeyCode::Tab, "Tab", SDLK_TAB},
    {KeyCode::Backspace, "Backspace", SDLK_BACKSPACE},
    {KeyCode::Left, "Left", SDLK_LEFT},
    {KeyCode::Right, "Right", SDLK_RIGHT},
    {KeyCode::Up, "Up", SDLK_UP},
    {KeyCode::Down, "Down", SDLK_DOWN},
    {KeyCode::P, "P", SDLK_p},
    {KeyCode::M, "M", SDLK_m},
    {KeyCode::F11, "F11", SDLK_F11},
}};

}  // namespace

const char* KeyCodeName(KeyCode key) {
    for (const KeyInfo& k : kKeys) {
        if (k.key == key) return k.name;
    }
    // KeyCode::None has no row, so it ends here, while ParseKeyCode("None") gives nullopt.
    return "None";
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (const KeyInfo& k : kKeys) {
        if (name == k.name) return k.key;
    }
    return std::nullopt;
}

KeyCode KeyCodeFromSdl(int sdlKeycode) {
    // A row holds one SDL code per key, so the keypad's Enter is matched before the table.
    if (sdlKeycode == SDLK_KP_ENTER) return KeyCode::Return;
    for (const KeyInfo& k : kKeys) {
        if (k.sdl == sdlKeycode) return k.key;
    }
    return KeyCode::None;
}

}  // namespace engine
