/*
 * Plays the button's cue through the sound manager, or does nothing while no manager exists.
 */
#include "game/services/SoundComponent_Script.h"

#include "game/services/SoundSystem_Manager.h"

void SoundComponent_Script::OnButton_Func() {
    if (SoundSystem_Manager* s = SoundSystem_Manager::Instance.Get()) s->PlaySfx_Func(soundType);
}

BRINDLE_REGISTER(SoundComponent_Script)
