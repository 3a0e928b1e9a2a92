#pragma once
// One player of the framework sound system: an audio player on the same object.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace Brindle::FrameWork {

class SoundSystem_Script : public engine::Component {
    BRINDLE_COMPONENT(SoundSystem_Script, engine::Component)
public:
    engine::Ref<engine::AudioSource> audioSource;

    ~SoundSystem_Script() override = 0;

    // Finds or adds the audio player (never playing on its own), then Deactivate_Func(true).
    virtual void Init_Func();
    // Off mutes the player; everything keeps playing silently.
    void SetOn_Func(bool _isOn);
    virtual void Deactivate_Func(bool _isInit) = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("audioSource", audioSource);
    }

protected:
    engine::AudioSource* Source();
};

}  // namespace Brindle::FrameWork
