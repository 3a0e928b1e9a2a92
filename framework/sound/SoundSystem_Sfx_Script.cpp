/*
 * Plays effects as one-shots at the volume of their record.
 */
#include "framework/sound/SoundSystem_Sfx_Script.h"

namespace Brindle::FrameWork {

void SoundSystem_Sfx_Script::Activate_Func(const Sound_C::SfxData& _record) {
    engine::AudioSource* s = Source();
    // Init_Func leaves the volume at 0 through Deactivate_Func, so it is set before each play.
    s->SetVolume(_record.volume);
    s->PlayOneShot(_record.clip);
}

void SoundSystem_Sfx_Script::Deactivate_Func(bool) { Source()->SetVolume(0); }

BRINDLE_REGISTER(SoundSystem_Sfx_Script)

}  // namespace Brindle::FrameWork
