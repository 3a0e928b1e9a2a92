#pragma once
// An effect player: plays a record's clip once, on top of what it plays.
#include "framework/data/Sound_C.h"
#include "framework/sound/SoundSystem_Script.h"

namespace Brindle::FrameWork {

class SoundSystem_Sfx_Script : public SoundSystem_Script {
    BRINDLE_COMPONENT(SoundSystem_Sfx_Script, SoundSystem_Script)
public:
    void Activate_Func(const Sound_C::SfxData& _record);
    // Volume 0.
    void Deactivate_Func(bool _isInit) override;
};

}  // namespace Brindle::FrameWork
