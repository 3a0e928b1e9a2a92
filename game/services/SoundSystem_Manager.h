/*
 * Declares the scene's sound component: the players it drives, the clip tables it picks from and
 * the calls that start and stop each kind of sound. Reflect names the scene's fields and some of
 * the calls without arguments, while the player arrays, the current IDs and the two switches stay
 * out of it as run-time state. Music and effects are switched separately, and each toggle goes
 * through the same setter as a direct call.
 */
#pragma once
// The game's sound: one looping music player (game and fever music), the title
// music sequence, the mana-magnet hum and a ring of effect players for the
// SoundType cues. Both switches start on; the options screen turns a stored
// "off" back off through the toggles.
#include <memory>
#include <vector>

#include "game/shared/IGameManger.h"
#include "game/util/SceneCheck.h"
#include "game/services/SoundType.h"
#include "platform/audio/AudioClipField.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"

class SceneCheck;

class SoundSystem_Manager : public engine::Component, public IGameManger {
    BRINDLE_COMPONENT(SoundSystem_Manager, engine::Component)
public:
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    inline static engine::Ref<SoundSystem_Manager> Instance;

    int maxSfxNum = kUnsetInt;
    std::vector<engine::Ref<engine::AudioSource>> sfxSourceArr;
    int currentSfxID = 0;
    int maxBgmNum = kUnsetInt;
    std::vector<engine::Ref<engine::AudioSource>> bgmSourceArr;
    engine::Ref<engine::AudioSource> titleBgmSoruce;
    engine::Ref<engine::AudioSource> magneticSource;
    int currentBgmID = 0;
    // 0 game music, 1 fever music, 2-4 the title voice parts, 5 the title loop.
    std::vector<ClipPtr> bgmClipArr;
    // Indexed by SoundType.
    std::vector<ClipPtr> audioClipArr;
    std::vector<ClipPtr> audioClipArr_Warrior;
    std::vector<ClipPtr> audioClipArr_EnemyHitted;
    bool isBgmOn = true;
    bool isSfxOn = true;

    template <class V>
    void Reflect(V& v) {
        v.Field("maxSfxNum", maxSfxNum);
        v.Field("maxBgmNum", maxBgmNum);
        v.Field("titleBgmSoruce", titleBgmSoruce);
        v.Field("magneticSource", magneticSource);
        // The music and cue tables are read by position, so a clip inserted in the middle shifts
        // the ones behind it. A clip put in at 1 would move the fever music to 2, where the first
        // title voice part is expected.
        v.Field("bgmClipArr", bgmClipArr);
        v.Field("audioClipArr", audioClipArr);
        v.Field("audioClipArr_Warrior", audioClipArr_Warrior);
        v.Field("audioClipArr_EnemyHitted", audioClipArr_EnemyHitted);
        // The calls named here take no arguments. PlaySfx_Func has two overloads, so its plain
        // address would be ambiguous here without a cast.
        v.Method("PlayBGM_Func", &SoundSystem_Manager::PlayBGM_Func);
        v.Method("PlayFever_Func", &SoundSystem_Manager::PlayFever_Func);
        v.Method("StopBGM_Func", &SoundSystem_Manager::StopBGM_Func);
        v.Method("PlayTitle_Func", &SoundSystem_Manager::PlayTitle_Func);
        v.Method("StopTitle_Func", &SoundSystem_Manager::StopTitle_Func);
        v.Method("BgmToggle_Func", &SoundSystem_Manager::BgmToggle_Func);
        v.Method("SfxToggle_Func", &SoundSystem_Manager::SfxToggle_Func);
        v.Method("Play_Magnetic_Func", &SoundSystem_Manager::Play_Magnetic_Func);
        v.Method("Stop_Magnetic_Func", &SoundSystem_Manager::Stop_Magnetic_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // IGameManger
    void Init_Func() override;
    void GameStart_Func() override;
    void GameEnd_Func() override {}

    void PlayBGM_Func();
    void PlayFever_Func();
    void StopBGM_Func();
    void PlayTitle_Func();
    void StopTitle_Func();
    void PlaySfx_Func(SoundType _soundType);
    void PlaySfx_Func(const ClipPtr& _clip, float _volume);
    void PlaySfx_Warrior_Func();
    void PlaySfx_EnemyHitted_Func();
    void Play_Magnetic_Func();
    void Stop_Magnetic_Func();
    void Bgm_Func(bool _isOn);
    void Sfx_Func(bool _isOn);
    // Passes the opposite of the current switch: with isBgmOn true this calls Bgm_Func(false). The
    // result depends on the state before the call, so code that wants a definite state calls
    // Bgm_Func itself.
    void BgmToggle_Func() { Bgm_Func(!isBgmOn); }
    void SfxToggle_Func() { Sfx_Func(!isSfxOn); }
    void CheckPlaySfxID_Func();

private:
    engine::Sequence PlayTitle_Cor();
    engine::Sequence StopTitle_Cor();
    // The title sequence and its fade have separate handles, so one can be held while the other
    // runs.
    engine::SequenceHandle titleCor_;
    engine::SequenceHandle titleFadeCor_;
};
