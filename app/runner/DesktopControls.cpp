/*
 * Turns SDL key, window and app events into fullscreen, mute and pause changes, and draws the
 * pause screen. OnEvent is the entry point; Pause and Resume work as a pair around the saved time
 * scale and mute state, which ToggleMute may edit in between. DrawOverlay reads the paused flag
 * and draws nothing while the game runs.
 */
#include "DesktopControls.h"

#include "framework/save/Application_C.h"
#include "framework/data/DataBase_Manager.h"
#include "framework/localization/LocalizeSystem_Manager.h"
#include "platform/device/Device.h"
#include "platform/audio/AudioSystem.h"
#include "platform/loop/Time.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Log.h"

namespace brindle_app {

using Brindle::FrameWork::Application_C;

namespace {

// The key's text in the player's language (the stored one, else the
// device's, else the table's default column); a scene without a localization
// table, or a table without the key, reads English.
std::string PlayerText(const std::string& key, const char* english) {
    Brindle::FrameWork::DataBase_Manager* db = Brindle::FrameWork::DataBase_Manager::instance.Get();
    Brindle::FrameWork::IDB_Localize* table = db ? db->GetLocalize_C() : nullptr;
    Brindle::FrameWork::ILczData* record = nullptr;
    // The checks run left to right, so a missing table is never asked for the key and record is
    // read only after a successful lookup.
    if (!table || !table->TryGetData_Func(key, record) || !record) return english;
    engine::SystemLanguage language = Brindle::FrameWork::LocalizeSystem_Manager::GetPlayerLanguage_Func();
    if (language == engine::SystemLanguage::Unknown) language = engine::Device::Language();
    if (language == engine::SystemLanguage::Unknown) language = engine::SystemLanguage::Korean;
    std::optional<std::string> text = record->GetLczStr_Func(language);
    return text && !text->empty() ? *text : english;
}

}  // namespace

void DesktopControls::OnEvent(const SDL_Event& e) {
    // Holding a key sends repeated key-down events; without the repeat test a held F11 or M would
    // keep toggling.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) {
        SDL_Keycode k = e.key.keysym.sym;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) ToggleFullscreen();
        // Ctrl, Alt and GUI combinations are left alone, but Shift+M still mutes.
        if (k == SDLK_m && !(e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) ToggleMute();
        return;
    }
    if (e.type == SDL_APP_WILLENTERBACKGROUND) Pause();
    if (e.type == SDL_APP_DIDENTERFOREGROUND) Resume();
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: Pause(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            Pause();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // A restored window may come back without focus; it resumes when it has it.
            minimized_ = false;
            // Without focus yet, nothing resumes here; as minimized_ is already cleared, the later
            // focus event will do it.
            if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) Resume();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Focus arriving while the window still counts as minimized must not start the game;
            // the restore event handles that case.
            if (!minimized_) Resume();
            break;
        default: break;
    }
}

// Losing focus and being minimized can both arrive for one action. The guard lets only the first
// through: a second pass would save time scale 0 and mute on as the values to restore, and Resume
// would leave the game frozen and silent.
void DesktopControls::Pause() {
    if (paused_) return;
    paused_ = true;
    savedTimeScale_ = engine::Time::TimeScale();
    savedMute_ = engine::AudioSystem::Get().MasterMuted();
    engine::Time::SetTimeScale(0);
    engine::AudioSystem::Get().SetMasterMute(true);
    engine::Log::Info("paused (the window lost focus)");
    Application_C::NotifyPause(true);
}

// The application hears of the resume while time is still stopped and sound still muted. The saved
// values go in afterwards, so they replace any time scale or master mute set during the pause.
void DesktopControls::Resume() {
    if (!paused_) return;
    paused_ = false;
    Application_C::NotifyPause(false);
    engine::Time::SetTimeScale(savedTimeScale_);
    engine::AudioSystem::Get().SetMasterMute(savedMute_);
    engine::Log::Info("resumed");
}

void DesktopControls::ToggleFullscreen() {
    if (!window_) return;
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test
    // recognises both kinds of fullscreen.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log::Warning(std::string("fullscreen: ") + SDL_GetError());
    }
}

void DesktopControls::ToggleMute() {
    // An answer from the hook ends the matter, leaving the master mute and savedMute_ untouched;
    // an empty answer falls through to the master mute.
    if (sceneMute_) {
        if (std::optional<bool> muted = sceneMute_()) {
            engine::Log::Info(*muted ? "sound switches off (M)" : "sound switches on (M)");
            return;
        }
    }
    // While paused the sound is muted anyway; the key decides what resuming brings back.
    if (paused_) {
        savedMute_ = !savedMute_;
    } else {
        engine::AudioSystem::Get().SetMasterMute(!engine::AudioSystem::Get().MasterMuted());
    }
    bool muted = paused_ ? savedMute_ : engine::AudioSystem::Get().MasterMuted();
    engine::Log::Info(muted ? "sound muted (M)" : "sound on (M)");
}

void DesktopControls::DrawOverlay(engine::RenderTarget& target) const {
    if (!paused_) return;
    SDL_Renderer* r = target.Renderer();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 8, 10, 20, 170);
    SDL_Rect all{0, 0, target.Width(), target.Height()};
    SDL_RenderFillRect(r, &all);
    float scale = target.CanvasScale();
    engine::Rect canvas = target.CanvasRect();
    // A darker band under the words, so the scene's own texts do not show through them.
    SDL_SetRenderDrawColor(r, 8, 10, 20, 215);
    // Offsets are in canvas units and scaled to pixels: at scale 0.5 the band starts 190 pixels
    // below the canvas top and is 145 high. It spans 380 to 670, around the lines centred at 470
    // and 600.
    SDL_FRect band{canvas.x, canvas.y + 380 * scale, canvas.width, 290 * scale};
    SDL_RenderFillRectF(r, &band);
    auto line = [&](const std::string& text, int size, float canvasY, Uint8 alpha) {
        const auto& e = target.Texts().Get("NanumGothicBold", size, text, 0, 1);
        if (!e.texture) return;
        float w = static_cast<float>(e.width) * scale, h = static_cast<float>(e.height) * scale;
        SDL_FRect dst{canvas.x + (canvas.width - w) / 2, canvas.y + canvasY * scale - h / 2, w, h};
        // Colour and alpha modulation stay on an SDL texture after drawing, so both are set again
        // before each copy.
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(e.texture, alpha);
        SDL_RenderCopyF(r, e.texture, nullptr, &dst);
    };
    line(PlayerText("Pause_Title", "Paused"), 96, 470, 255);
    line(PlayerText("Pause_Resume", "Click the window to resume"), 40, 600, 210);
}

}  // namespace brindle_app
