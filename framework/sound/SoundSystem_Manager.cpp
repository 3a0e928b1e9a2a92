/*
 * Plays music and effects by key on two rings of child players. Start-up runs in order: layer 0
 * builds the players and the music ring, layer 1 loads the records and fills the effects ring, and
 * layer 2 applies the user's stored switches. A play call finds its record first, then takes the
 * next player from the ring and hands it the record. Switches act by muting players, so music
 * keeps its place while it is off.
 */
#include "framework/sound/SoundSystem_Manager.h"

#include "framework/data/DataBase_Manager.h"
#include "framework/user/UserSystem_Manager.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

namespace {
// Gives the user system only once its data is there. Callers treat null as "no stored switches"
// and behave as if both were on.
UserSystem_Manager* User() {
    UserSystem_Manager* user = UserSystem_Manager::Instance.Get();
    return user && user->GetUserData() ? user : nullptr;
}
}  // namespace

// Keeps a long enough list as it is, otherwise looks for players among the direct children. Too
// few children are replaced, not topped up: with 4 effect players found and 10 needed, the 4
// objects are destroyed and "Sfx_0" to "Sfx_9" are created.
template <class Player>
void SoundSystem_Manager::EnsurePlayers_Func(std::vector<engine::Ref<Player>>& _arr, int _min, const char* _kind) {
    std::erase_if(_arr, [](const engine::Ref<Player>& p) { return !p; });
    if (static_cast<int>(_arr.size()) >= _min) return;
    std::vector<Player*> found;
    for (engine::Transform* child : transform()->Children()) {
        if (Player* p = child->gameObject()->GetComponent<Player>()) found.push_back(p);
    }
    _arr.clear();
    if (static_cast<int>(found.size()) >= _min) {
        for (Player* p : found) _arr.emplace_back(p);
        return;
    }
    for (Player* p : found) world().Destroy(p->gameObject());
    for (int i = 0; i < _min; ++i) {
        engine::SceneObject* o = world().CreateObject(std::string(_kind) + "_" + std::to_string(i), transform());
        _arr.emplace_back(o->AddComponent<Player>());
    }
}

void SoundSystem_Manager::Init_Func(int _layer) {
    if (_layer == 0) {
        Instance = this;
        EnsurePlayers_Func(bgmClassArr, MinBgmNum, "Bgm");
        EnsurePlayers_Func(sfxClassArr, MinSfxNum, "Sfx");
        // Starts from an empty ring, so that a repeated start-up does not queue a player twice.
        bgmCQ = {};
        for (auto& p : bgmClassArr) {
            p->Init_Func();
            bgmCQ.Enqueue_Func(p);
        }
        currentBgmClass = bgmCQ.Dequeue_Func();
        // Emptied before layer 1 fills them; leftover entries would make the records of a repeated
        // start-up look like duplicates.
        bgmDataDic.clear();
        sfxDataDic.clear();
    } else if (_layer == 1) {
        DataBase_Manager* db = DataBase_Manager::Instance();
        if (Sound_C* sound = db ? db->GetSound_C() : nullptr) {
            for (const auto& record : sound->bgmDataArr) {
                // emplace leaves an existing entry alone and answers false, which is how the first
                // record wins.
                if (!bgmDataDic.emplace(record.bgmType.ID, record).second) {
                    engine::Log::Error("SoundSystem_Manager on '" + gameObject()->PathName() + "': the music key " +
                                       std::to_string(record.bgmType.ID) +
                                       " is given twice in the sound records; the first is kept");
                }
            }
            for (const auto& record : sound->sfxDataArr) {
                if (!sfxDataDic.emplace(record.sfxType.ID, record).second) {
                    engine::Log::Error("SoundSystem_Manager on '" + gameObject()->PathName() + "': the effect key " +
                                       std::to_string(record.sfxType.ID) +
                                       " is given twice in the sound records; the first is kept");
                }
            }
        }
        sfxCQ = {};
        for (auto& p : sfxClassArr) {
            if (!p) continue;
            p->Init_Func();
            sfxCQ.Enqueue_Func(p);
        }
    } else if (_layer == 2) {
        if (UserSystem_Manager* user = User()) {
            // Held in a member because OnDestroy has to hand the same action back to unsubscribe
            // it.
            bgmSwitchAction_ = Action<bool>::Bind(this, &SoundSystem_Manager::SetBgm_Func);
            user->GetCommon().Subscribe_Bgm_Func(bgmSwitchAction_);
            // The subscription covers later changes; the stored value is applied here. The effects
            // switch has no subscription, but PlaySfx_Func reads it on every call.
            SetBgm_Func(user->GetCommon().GetBgm_Func());
            SetSfx_Func(user->GetCommon().GetSfx_Func());
        } else {
            SetBgm_Func(true);
            SetSfx_Func(true);
        }
    }
}

void SoundSystem_Manager::OnDestroy() {
    // Empty when layer 2 found no user data, so there is nothing to take back.
    if (!bgmSwitchAction_) return;
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get())
        user->GetCommon().Unscribe_Bgm_Func(bgmSwitchAction_);
}

void SoundSystem_Manager::WarnKey_Func(const char* _kind, int _key, const char* _caller) {
    std::string line = "SoundSystem_Manager on '" + gameObject()->PathName() + "': no " + _kind +
                       " record for the key " + std::to_string(_key) + " (" + _caller + ")";
    // The whole text is what is remembered, so the same key is logged once per kind and caller.
    if (warned_.insert(line).second) engine::Log::Warning(line);
}

void SoundSystem_Manager::PlayBgm_Func(BgmType _bgmType, bool _isLooping) {
    // Looked up before anything fades: an unknown key or a record without a clip leaves the
    // current music playing.
    auto it = bgmDataDic.find(_bgmType.ID);
    if (it == bgmDataDic.end() || it->second.IsClipNull()) {
        WarnKey_Func("music", _bgmType.ID, "PlayBgm_Func");
        return;
    }
    if (SoundSystem_Bgm_Script* current = currentBgmClass.Get()) current->Deactivate_Func(false);
    // There is no test for the record already playing; asking for it again fades it out and starts
    // it anew on the next player.
    currentBgmClass = bgmCQ.Dequeue_Func();
    if (SoundSystem_Bgm_Script* next = currentBgmClass.Get()) next->Activate_Func(it->second, _isLooping);
}

void SoundSystem_Manager::OffCurrentBgm_Func() {
    if (SoundSystem_Bgm_Script* current = currentBgmClass.Get()) current->Deactivate_Func(false);
    currentBgmClass.Reset();
}

void SoundSystem_Manager::PlaySfx_Func(SfxType _sfxType) {
    if (_sfxType.ID == SfxType::None) return;
    // Tested before the lookup, so an unknown key is not logged while effects are off.
    if (UserSystem_Manager* user = User(); user && !user->GetCommon().GetSfx_Func()) return;
    auto it = sfxDataDic.find(_sfxType.ID);
    if (it == sfxDataDic.end() || it->second.IsClipNull()) {
        WarnKey_Func("effect", _sfxType.ID, "PlaySfx_Func");
        return;
    }
    // With ten players, the eleventh effect in a row returns to the first one, which plays it on
    // top of its earlier clip.
    if (SoundSystem_Sfx_Script* player = sfxCQ.Dequeue_Func().Get()) player->Activate_Func(it->second);
}

// Covers the whole list, not just the current player, since another may still be fading out.
void SoundSystem_Manager::SetBgm_Func(bool _isOn) {
    for (auto& p : bgmClassArr) {
        if (p) p->SetOn_Func(_isOn);
    }
}

void SoundSystem_Manager::SetSfx_Func(bool _isOn) {
    for (auto& p : sfxClassArr) {
        if (p) p->SetOn_Func(_isOn);
    }
}

// Mutes for a while without overriding the user. With stored music on and effects off, false and
// then true mutes and unmutes the music, while the effects players are left untouched.
void SoundSystem_Manager::SetSound_Func(bool _isOn) {
    UserSystem_Manager* user = User();
    if (!user || user->GetCommon().GetBgm_Func()) SetBgm_Func(_isOn);
    if (!user || user->GetCommon().GetSfx_Func()) SetSfx_Func(_isOn);
}

BRINDLE_REGISTER_AS(SoundSystem_Manager, "Brindle.FrameWork.SoundSystem_Manager")

}  // namespace Brindle::FrameWork
