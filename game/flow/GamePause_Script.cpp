/*
 * Turns the Esc key into pause and resume and keeps the overlay in step with the controller's
 * paused flag. The key handler only asks for the toggle; Update compares flag and overlay, so a
 * pause made by other means shows too.
 */
#include "game/flow/GamePause_Script.h"

#include "game/flow/GameSystem_Manager.h"
#include "platform/input/InputSystem.h"

using namespace engine;

void GamePause_Script::Awake() {
    Ref<GamePause_Script> self(this);
    // The listener holds a Ref and asks it at each key press, so an event that finds the component
    // gone does nothing.
    listenToken_ = InputSystem::Of(world()).AddEventListener([self](const SDL_Event& e) {
        if (e.type != SDL_KEYDOWN || e.key.repeat || e.key.keysym.sym != SDLK_ESCAPE) return;
        if (GamePause_Script* p = self.Get()) p->Toggle_Func();
    });
}

void GamePause_Script::OnDestroy() {
    if (listenToken_) InputSystem::Of(world()).RemoveEventListener(listenToken_);
    listenToken_ = 0;
}

void GamePause_Script::Toggle_Func() {
    GameSystem_Manager* gm = GameSystem_Manager::Instance.Get();
    // Only a running game pauses; a paused one always resumes.
    if (!gm || (!gm->IsPaused() && gm->gameState != GameState::Play)) return;
    gm->PauseToggle_Func();
}

void GamePause_Script::Update() {
    GameSystem_Manager* gm = GameSystem_Manager::Instance.Get();
    SceneObject* overlay = overlayObj.Get();
    if (!gm || !overlay) return;
    if (overlay->ActiveSelf() != gm->IsPaused()) overlay->SetActive(gm->IsPaused());
}

GAME_SCENE_CHECKED(GamePause_Script)
BRINDLE_REGISTER(GamePause_Script)
