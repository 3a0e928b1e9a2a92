/*
 * Plays music, sound effects, the title sequence and the magnetic hum through separate audio
 * sources. Init_Func creates the music and effect players as child objects; with an empty player
 * list the music and effect methods return without a sound. Effects take the players in turn so
 * that they can overlap, while game and fever music share player 0. The title runs as a timed
 * sequence on its own source and ends with a fade. The music and effect switches are also passed
 * on to the user's settings.
 */
#include "game/services/SoundSystem_Manager.h"

#include "game/services/UserSystem_Manager.h"
#include "platform/core/World.h"
#include "platform/runtime/Random.h"

using namespace engine;

namespace {
constexpr size_t kBgmClipCount = 6;
constexpr size_t kCueCount = 22;  // SoundType 0 to 21
}  // namespace

void SoundSystem_Manager::CheckSceneData_Func(SceneCheck& check) {
    // An unset count passes here, so this check reports only a count that was set below 1.
    check.Require(maxSfxNum == kUnsetInt || maxSfxNum >= 1, "maxSfxNum", "needs at least one effect player");
    check.Require(maxBgmNum == kUnsetInt || maxBgmNum >= 1, "maxBgmNum", "needs at least one music player");
    check.Require(bgmClipArr.size() >= kBgmClipCount, "bgmClipArr",
                  "needs 6 clips: game music, fever music, three title voice parts, the title loop");
    check.Require(audioClipArr.size() >= kCueCount, "audioClipArr", "needs a clip for every cue from 0 to 21");
    check.Require(!audioClipArr_Warrior.empty(), "audioClipArr_Warrior", "needs at least one slash sound");
    check.Require(!audioClipArr_EnemyHitted.empty(), "audioClipArr_EnemyHitted", "needs at least one enemy-hit sound");
}

void SoundSystem_Manager::Init_Func() {
    Instance = this;
    auto make = [this](const std::string& name) {
        SceneObject* o = world().CreateObject(name, transform());
        auto* source = o->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    };
    bgmSourceArr.clear();
    for (int i = 0; i < maxBgmNum; ++i) {
        AudioSource* s = make("BgmAudio_" + std::to_string(i));
        s->SetLoop(true);
        bgmSourceArr.emplace_back(s);
    }
    currentBgmID = 0;
    sfxSourceArr.clear();
    for (int i = 0; i < maxSfxNum; ++i) {
        AudioSource* s = make("SfxAudio_" + std::to_string(i));
        s->SetLoop(false);
        sfxSourceArr.emplace_back(s);
    }
    currentSfxID = 0;
    isBgmOn = true;
    isSfxOn = true;
}

void SoundSystem_Manager::GameStart_Func() { PlayBGM_Func(); }

void SoundSystem_Manager::PlayBGM_Func() {
    if (bgmSourceArr.empty() || bgmClipArr.empty()) return;
    if (AudioSource* s = bgmSourceArr[0].Get()) {
        s->SetClip(bgmClipArr[0]);
        s->Play();
    }
}

// Replaces the game music on player 0; PlayBGM_Func brings clip 0 back.
void SoundSystem_Manager::PlayFever_Func() {
    if (bgmSourceArr.empty() || bgmClipArr.size() < 2) return;
    if (AudioSource* s = bgmSourceArr[0].Get()) {
        s->SetClip(bgmClipArr[1]);
        s->Play();
    }
}

void SoundSystem_Manager::StopBGM_Func() {
    if (bgmSourceArr.empty()) return;
    if (AudioSource* s = bgmSourceArr[0].Get()) s->Stop();
}

void SoundSystem_Manager::PlayTitle_Func() {
    if (!isBgmOn) return;
    // Stops a title still running, so two sequences do not change clips on the same source.
    if (titleCor_.IsSet()) StopSequence(titleCor_);
    titleCor_ = StartSequence(this, PlayTitle_Cor());
}

void SoundSystem_Manager::StopTitle_Func() {
    if (!isBgmOn) return;
    // The clip sequence is stopped first; otherwise it could start the next clip during the fade.
    if (titleCor_.IsSet()) StopSequence(titleCor_);
    titleCor_ = {};
    if (titleFadeCor_.IsSet()) StopSequence(titleFadeCor_);
    titleFadeCor_ = StartSequence(this, StopTitle_Cor());
}

Sequence SoundSystem_Manager::PlayTitle_Cor() {
    AudioSource* t = titleBgmSoruce.Get();
    if (!t || bgmClipArr.size() < kBgmClipCount) co_return;
    t->SetVolume(1);
    t->SetLoop(false);
    t->SetClip(bgmClipArr[2]);
    t->Play();
    // Clips 2, 3 and 4 start at 0, 0.7 and 1.5 seconds and the loop at 2.5. The source is fetched
    // again after each wait, since it may be gone by then.
    co_await Wait::Seconds(0.7f);
    if (!(t = titleBgmSoruce.Get())) co_return;
    t->SetClip(bgmClipArr[3]);
    t->Play();
    co_await Wait::Seconds(0.8f);
    if (!(t = titleBgmSoruce.Get())) co_return;
    t->SetClip(bgmClipArr[4]);
    t->Play();
    co_await Wait::Seconds(1);
    if (!(t = titleBgmSoruce.Get())) co_return;
    t->SetLoop(true);
    t->SetClip(bgmClipArr[5]);
    t->Play();
}

Sequence SoundSystem_Manager::StopTitle_Cor() {
    float v = 1;
    while (true) {
        co_await Wait::RealSeconds(0.02f);
        // 34 steps of 0.03 bring the volume from 1 to below 0, so the fade takes about 0.68
        // seconds of real time.
        v -= 0.03f;
        AudioSource* t = titleBgmSoruce.Get();
        if (!t) co_return;
        t->SetVolume(v);
        if (!(v > 0)) {
            t->Stop();
            co_return;
        }
    }
}

void SoundSystem_Manager::PlaySfx_Func(SoundType _soundType) {
    if (_soundType == SoundType::None) return;
    auto i = static_cast<size_t>(_soundType);
    // A cue without a slot in the clip list is skipped without a message.
    if (i >= audioClipArr.size()) return;
    PlaySfx_Func(audioClipArr[i], 1);
}

void SoundSystem_Manager::PlaySfx_Func(const ClipPtr& _clip, float _volume) {
    if (sfxSourceArr.empty()) return;
    if (currentSfxID < 0 || currentSfxID >= static_cast<int>(sfxSourceArr.size())) currentSfxID = 0;
    if (AudioSource* p = sfxSourceArr[static_cast<size_t>(currentSfxID)].Get()) {
        p->SetClip(_clip);
        p->Play();
        // A muted effect still plays, at volume 0, and still uses up its player's turn.
        float v = isSfxOn ? _volume : 0;
        p->SetVolume(v);
        if (AudioSource* hum = magneticSource.Get()) hum->SetVolume(v);
    }
    CheckPlaySfxID_Func();
}

void SoundSystem_Manager::PlaySfx_Warrior_Func() {
    if (audioClipArr_Warrior.empty()) return;
    int i = Random::Default().Range(0, static_cast<int>(audioClipArr_Warrior.size()));
    PlaySfx_Func(audioClipArr_Warrior[static_cast<size_t>(i)], 0.5f);
}

void SoundSystem_Manager::PlaySfx_EnemyHitted_Func() {
    if (audioClipArr_EnemyHitted.empty()) return;
    int i = Random::Default().Range(0, static_cast<int>(audioClipArr_EnemyHitted.size()));
    PlaySfx_Func(audioClipArr_EnemyHitted[static_cast<size_t>(i)], 2);
}

void SoundSystem_Manager::Play_Magnetic_Func() {
    // Starts only when silent, so repeated calls do not restart the hum.
    if (AudioSource* hum = magneticSource.Get(); hum && !hum->IsPlaying()) hum->Play();
}

void SoundSystem_Manager::Stop_Magnetic_Func() {
    if (AudioSource* hum = magneticSource.Get(); hum && hum->IsPlaying()) hum->Stop();
}

void SoundSystem_Manager::Bgm_Func(bool _isOn) {
    isBgmOn = _isOn;
    // Volume 0 keeps the track running, so switching music on again makes it audible without a
    // restart.
    if (!bgmSourceArr.empty()) {
        if (AudioSource* s = bgmSourceArr[0].Get()) s->SetVolume(_isOn ? 1.0f : 0.0f);
    }
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get())
        user->common.SetBgm_Func(_isOn, false, true, true);
}

void SoundSystem_Manager::Sfx_Func(bool _isOn) {
    // Read by PlaySfx_Func when the next effect starts; one already playing keeps its volume.
    isSfxOn = _isOn;
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get())
        user->common.SetSfx_Func(_isOn, false, true, true);
}

// With maxSfxNum 3 the players go 0, 1, 2, 0, so the one started longest ago is reused first.
void SoundSystem_Manager::CheckPlaySfxID_Func() { currentSfxID = currentSfxID + 1 >= maxSfxNum ? 0 : currentSfxID + 1; }

GAME_SCENE_CHECKED(SoundSystem_Manager)
BRINDLE_REGISTER(SoundSystem_Manager)
