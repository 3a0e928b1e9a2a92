#pragma once
// What a window run does for the player whatever the scene: F11 or Alt+Enter
// toggle fullscreen, M toggles mute (through the scene's sound switches when
// it has them, so they show it), and losing focus (or being minimized)
// pauses the game: time scale 0, sound muted, a pause screen drawn over the
// frame, and the loop slowed to a few frames a second, until focus returns and
// everything is as it was. Esc is left to the scene (Input::GetKeyDown).
#include <SDL.h>

#include <functional>
#include <optional>

namespace engine {
class RenderTarget;
}

namespace brindle_app {

class DesktopControls {
public:
    // Frames per second while paused.
    static constexpr int kPausedFps = 5;

    explicit DesktopControls(SDL_Window* window) : window_(window) {}

    // Every SDL event the input service passes on.
    void OnEvent(const SDL_Event& e);
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    void ToggleFullscreen();
    // The scene's own switches when it has them (the hook answers whether it
    // muted, or nothing when the scene has no switches), else the master mute.
    void ToggleMute();
    void SetSceneMute(std::function<std::optional<bool>()> hook) { sceneMute_ = std::move(hook); }
    // The pause screen, drawn over the frame while paused.
    void DrawOverlay(engine::RenderTarget& target) const;

private:
    SDL_Window* window_;
    bool paused_ = false;
    bool minimized_ = false;
    float savedTimeScale_ = 1;
    bool savedMute_ = false;
    std::function<std::optional<bool>()> sceneMute_;
};

}  // namespace brindle_app
