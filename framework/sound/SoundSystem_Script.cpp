/*
 * Finds the audio source of a player on first use, adding one if the object has none, and caches
 * it for the derived players.
 */
#include "framework/sound/SoundSystem_Script.h"

#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork {

SoundSystem_Script::~SoundSystem_Script() = default;

engine::AudioSource* SoundSystem_Script::Source() {
    if (!audioSource) {
        engine::AudioSource* s = gameObject()->GetComponent<engine::AudioSource>();
        if (!s) {
            s = gameObject()->AddComponent<engine::AudioSource>();
            s->SetPlayOnAwake(false);
        }
        audioSource = s;
    }
    return audioSource.Get();
}

void SoundSystem_Script::Init_Func() {
    // Repeated here because Source() clears the flag only on a source it adds itself.
    Source()->SetPlayOnAwake(false);
    Deactivate_Func(true);
}

void SoundSystem_Script::SetOn_Func(bool _isOn) { Source()->SetMute(!_isOn); }

}  // namespace Brindle::FrameWork
