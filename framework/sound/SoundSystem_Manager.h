#pragma once
// The framework's table-driven sound system: music and effects by key from the
// sound records of the data manager, music cross-faded between two players of
// a ring, effects on a ring of ten players, and the user's stored switches.
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/data/BgmType.h"
#include "framework/data/Sound_C.h"
#include "framework/sound/SoundSystem_Bgm_Script.h"
#include "framework/sound/SoundSystem_Sfx_Script.h"
#include "framework/startup/GameSystem_Manager.h"
#include "framework/time/Action.h"
#include "framework/util/CirculateQueue.h"
#include "platform/core/Component.h"

namespace Brindle::FrameWork {

class SoundSystem_Manager : public engine::Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(SoundSystem_Manager, engine::Component)
public:
    static constexpr int MinBgmNum = 2;
    static constexpr int MinSfxNum = 10;

    inline static engine::Ref<SoundSystem_Manager> Instance;

    std::map<int, Sound_C::BgmData> bgmDataDic;
    std::vector<engine::Ref<SoundSystem_Bgm_Script>> bgmClassArr;
    DataStructure::CirculateQueue<engine::Ref<SoundSystem_Bgm_Script>> bgmCQ;
    engine::Ref<SoundSystem_Bgm_Script> currentBgmClass;
    std::map<int, Sound_C::SfxData> sfxDataDic;
    std::vector<engine::Ref<SoundSystem_Sfx_Script>> sfxClassArr;
    DataStructure::CirculateQueue<engine::Ref<SoundSystem_Sfx_Script>> sfxCQ;

    // Layer 0: players and rings; layer 1: the records; layer 2: the user's switches.
    void Init_Func(int _layer) override;
    void OnDestroy() override;

    // The current player fades out; the next one of the ring starts the record
    // and fades in. A key without a record plays nothing (logged once).
    void PlayBgm_Func(BgmType _bgmType, bool _isLooping = true);
    // Fades the current player out; none is current afterwards.
    void OffCurrentBgm_Func();
    // With the user's effects switch on and a record for the key, the next
    // effect player plays it once. Unknown keys are ignored (logged once).
    void PlaySfx_Func(SfxType _sfxType);
    // Mutes or unmutes every music (effect) player.
    void SetBgm_Func(bool _isOn);
    void SetSfx_Func(bool _isOn);
    // Applies isOn to each channel whose user switch is on.
    void SetSound_Func(bool _isOn);

    template <class V>
    void Reflect(V& v) {
        v.Field("bgmClassArr", bgmClassArr);
        v.Field("sfxClassArr", sfxClassArr);
    }

private:
    template <class Player>
    void EnsurePlayers_Func(std::vector<engine::Ref<Player>>& _arr, int _min, const char* _kind);
    void WarnKey_Func(const char* _kind, int _key, const char* _caller);
    Action<bool> bgmSwitchAction_;
    std::unordered_set<std::string> warned_;
};

}  // namespace Brindle::FrameWork
