/*
 * Plays one music clip per player and moves its volume towards a target frame by frame. Activation
 * and deactivation both start Fade_Cor through the same fadeCorData with StopAndStart, so a new
 * fade takes over from a running one.
 */
#include "framework/sound/SoundSystem_Bgm_Script.h"

#include "framework/data/DataBase_Manager.h"
#include "platform/loop/Time.h"

namespace Brindle::FrameWork {

float SoundSystem_Bgm_Script::GetFadeSpeed_Func() {
    DataBase_Manager* db = DataBase_Manager::Instance();
    Sound_C* sound = db ? db->GetSound_C() : nullptr;
    return sound ? sound->bgmFadeSpeed : 1.0f;
}

void SoundSystem_Bgm_Script::Activate_Func(const Sound_C::BgmData& _record, bool _isLooping) {
    engine::AudioSource* s = Source();
    s->SetVolume(0);
    s->SetClip(_record.clip);
    s->Play();
    s->SetLoop(_isLooping);
    fadeCorData.StartSequence_Func(Fade_Cor(_record.volume, true), SequenceStartType::StopAndStart);
}

void SoundSystem_Bgm_Script::Deactivate_Func(bool _isInit) {
    // SoundSystem_Script::Init_Func passes true, so preparing a player starts no fade.
    if (_isInit) return;
    fadeCorData.StartSequence_Func(Fade_Cor(0, false), SequenceStartType::StopAndStart);
}

engine::Sequence SoundSystem_Bgm_Script::Fade_Cor(float _target, bool _isIn) {
    // Held as a Ref and read again after every wait, so the fade ends if the source is destroyed
    // between frames.
    engine::Ref<engine::AudioSource> source = Source();
    while (engine::AudioSource* s = source.Get()) {
        // At speed 0.5 and a frame of 0.02 seconds the step is 0.01, so a fade from 0 to 0.8 takes
        // about 80 frames.
        const float step = engine::Time::DeltaTime() * GetFadeSpeed_Func();
        if (_isIn) {
            const float v = s->Volume() + step;
            if (s->Volume() >= _target || v >= _target) {
                s->SetVolume(_target);
                co_return;
            }
            s->SetVolume(v);
        } else {
            const float v = s->Volume() - step;
            if (s->Volume() <= 0 || v <= 0) {
                s->SetVolume(0);
                co_return;
            }
            s->SetVolume(v);
        }
        co_await engine::Wait::NextFrame();
    }
}

BRINDLE_REGISTER(SoundSystem_Bgm_Script)

}  // namespace Brindle::FrameWork
