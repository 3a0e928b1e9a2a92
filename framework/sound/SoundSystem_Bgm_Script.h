#pragma once
// A music player: starts a record's clip from silence and fades it in; fades
// out on deactivation and keeps running silently. Fades run once per frame on
// game time, at the sound records' bgmFadeSpeed (volume per second).
#include "framework/data/Sound_C.h"
#include "framework/sound/SoundSystem_Script.h"
#include "framework/time/SequenceData.h"

namespace Brindle::FrameWork {

class SoundSystem_Bgm_Script : public SoundSystem_Script {
    BRINDLE_COMPONENT(SoundSystem_Bgm_Script, SoundSystem_Script)
public:
    SequenceData fadeCorData;

    // Volume 0, the record's clip, play, looping, then a fade-in to the record's
    // volume (replacing a running fade).
    void Activate_Func(const Sound_C::BgmData& _record, bool _isLooping);
    // Nothing when isInit; otherwise a fade-out replaces a running fade.
    void Deactivate_Func(bool _isInit) override;
    bool IsFading() const { return fadeCorData.IsActivate(); }

    static float GetFadeSpeed_Func();

private:
    engine::Sequence Fade_Cor(float _target, bool _isIn);
};

}  // namespace Brindle::FrameWork
