/*
 * Loads the user record at start-up, keeps its last-off time fresh and tells observers about
 * changed settings. The start-up layers set the order: layer 0 registers the manager and makes the
 * observers, layer 1 builds the record, and layer 2 connects the clock and quit callbacks that
 * need it. A derived class owns the record and receives it through the OnLoad hooks. Setters
 * change the record in memory and then ask the save manager to save; GetUserDataJson_Func turns
 * the record into JSON.
 */
#include "framework/user/UserSystem_Manager.h"

#include <exception>

#include "framework/save/SaveSystem_Manager.h"
#include "framework/time/TimeSystem_Manager.h"
#include "framework/user/ProjectRemocon.h"
#include "framework/util/Brindle_Library.h"
#include "platform/core/JsonSalvage.h"
#include "platform/core/JsonText.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

using SaveSystem::SaveSystem_Manager;

namespace {
// Used both to subscribe and to unsubscribe the timer, so that the two calls name the same
// interval.
constexpr int kStampIntervalMilSec = 10000;
}  // namespace

// ---------------------------------------------------------------------------
// Manager

void UserSystem_Manager::Init_Func(int _layer) {
    if (_layer == 0) {
        Instance = this;
        SaveSystem_Manager::userDataProvider = this;
    } else if (_layer == 1) {
        // A system listed twice keeps the record its first pass built.
        if (!GetUserData()) LoadUserData_Func();
    }
    // Runs after the record is loaded.
    GetCommon().Init_Func(_layer);
}

void UserSystem_Manager::OnDestroy() {
    // The record goes with this component: a save still waiting is written now.
    if (SaveSystem_Manager* save = SaveSystem_Manager::Instance.Get()) save->FlushPending_Func();
    // Comes after the flush, so the callbacks are still connected while the waiting save is
    // written.
    GetCommon().Disconnect_Func();
}

// A saved text that parses ends the load. Otherwise a default record is chosen in this order: the
// configured provider, the system's own NewUserData_Func, then a bare UserData_C. Either way the
// result goes to a hook, because the derived class holds the record.
void UserSystem_Manager::LoadUserData_Func() {
    std::optional<std::string> text;
    if (SaveSystem_Manager::TryGetUserData_Func(text) && text) {
        std::string error;
        if (OnLoadUserDataStr_Func(*text, error)) {
            // Members that could not be read took their defaults; the text is kept as it was.
            if (!error.empty()) SaveSystem_Manager::KeepUnreadableUserData_Func(*text, error, true);
            return;
        }
        // No record came out of this text, so it is handed over for keeping, with the reason,
        // before a default record takes its place.
        SaveSystem_Manager::KeepUnreadableUserData_Func(*text, error);
    }
    std::shared_ptr<UserData_C> record;
    IUserDataContainer* container = GetiUserDataContainer();
    // A provider may still answer null; the load then goes on as if none were configured.
    if (container && !container->IsUserDataEmpty_Func()) record = container->GetUserData_Func();
    // Without a configured provider the system's own record kind is the default.
    if (!record && (record = NewUserData_Func())) record->lastOffTime.SetNow_Func();
    if (!record) {
        engine::Log::Warning(std::string("UserSystem: no project configuration at '") +
                             std::string(ProjectRemocon::Path) +
                             "' names a default-data provider, and the user system makes no record of its own; a "
                             "bare record is used.");
        record = std::make_shared<UserData_C>();
    }
    // A device language the engine cannot name would leave every localized label blank:
    // the record then keeps its default language.
    if (engine::SystemLanguage device = engine::Device::Language(); device != engine::SystemLanguage::Unknown) {
        // Only a default record takes the device language, even over the one its provider chose. A
        // loaded record has returned above and keeps the player's saved choice.
        record->langTypeID = static_cast<int>(device);
    }
    OnLoadDefaultUserData_Func(std::move(record));
}

// Looks for the configuration on first use; a container that is already set is used without a
// lookup.
IUserDataContainer* UserSystem_Manager::GetiUserDataContainer() {
    if (!iUserDataContainer && !containerLooked_) {
        // Set before the attempt, so a missing or broken configuration is tried and logged once,
        // not at every call.
        containerLooked_ = true;
        try {
            if (!engine::ResourcePath::TryFind(ProjectRemocon::Path, {".json"}).empty()) {
                iUserDataContainer =
                    engine::Ref<IUserDataContainer>::Cast(world().LoadDataAsset(std::string(ProjectRemocon::Path)));
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("UserSystem: cannot load the project configuration '") +
                               std::string(ProjectRemocon::Path) + "': " + e.what());
        }
    }
    return iUserDataContainer.Get();
}

std::optional<nlohmann::json> UserSystem_Manager::GetUserDataJson_Func() {
    UserData_C* record = GetUserData();
    if (!record) return std::nullopt;
    // The call is virtual: a derived record must override ToJson_Func, since the base version
    // writes the framework members only.
    return record->ToJson_Func();
}

void UserSystem_Manager::Save_Func(bool _isImmediately) {
    // Without a save manager the request is dropped silently.
    if (SaveSystem_Manager* save = SaveSystem_Manager::Instance.Get()) save->Save_Func(_isImmediately);
}

// There are three outcomes. False means no usable record, with the reason in `_error`; true with
// an empty `_error` means a full read; true with text in `_error` means some members fell back to
// their defaults. On false `_record` may be partly filled, so pass a fresh one.
bool UserSystem_Manager::TryParseUserData_Func(const std::string& _text, UserData_C& _record, std::string& _error) {
    nlohmann::json json;
    // A value JSON cannot hold (1e400, NaN, nesting past the limit) reads as
    // missing: that member alone takes its default.
    std::vector<std::string> dropped;
    try {
        json = engine::JsonSalvage::Parse(_text, dropped);
    } catch (const engine::JsonTextError& e) {
        _error = std::string("the text is not JSON (") + e.what() + ")";
        return false;
    }
    if (!json.is_object()) {
        _error = "the text holds no record (" + std::string(json.type_name()) + ")";
        return false;
    }
    // Must be alive before FromJson_Func runs: its presence makes the reader list a bad member and
    // go on instead of throwing.
    UserJsonMemberErrors errors;
    try {
        _record.FromJson_Func(json);
    } catch (const UserDataJsonError& e) {
        _error = e.what();
        return false;
    }
    _error.clear();
    // Both lists are joined into one text: one dropped value "a" and one member error "b" give "a;
    // b".
    for (const std::string& e : dropped) _error += (_error.empty() ? "" : "; ") + e;
    for (const std::string& e : errors.Errors()) _error += (_error.empty() ? "" : "; ") + e;
    return true;
}

// ---------------------------------------------------------------------------
// Common_C

UserSystem_Manager::Common_C::~Common_C() = default;

// Layer 0 makes the observers, so other systems can subscribe before the first stamp at layer 2.
// Until then the Subscribe methods do nothing, as there is no observer to add to. Layer 1 has no
// work here.
void UserSystem_Manager::Common_C::Init_Func(int _layer) {
    // A repeated pass (a system listed twice) keeps what the first one made.
    if (_layer == 0) {
        if (!langChangedObs) langChangedObs = std::make_unique<Observer_Action<engine::SystemLanguage>>();
        if (!bgmChnagedObs) bgmChnagedObs = std::make_unique<Observer_Action<bool>>();
        if (!sfxChnagedObs) sfxChnagedObs = std::make_unique<Observer_Action<bool>>();
        if (!dayPassedObs) dayPassedObs = std::make_unique<Observer_Action<>>();
        return;
    }
    if (_layer != 2) return;
    // Removes the callbacks of an earlier pass, so a repeated layer 2 does not subscribe twice.
    Disconnect_Func();
    // This first stamp compares the loaded time with now, so a day that passed while the game was
    // closed is noticed at start-up.
    SetLastOffTime_Func(true);
    // The clock outlives the scene: its callbacks reach the owner through a weak handle.
    engine::Ref<UserSystem_Manager> owner(&owner_);
    auto stamp = [owner] {
        if (UserSystem_Manager* m = owner.Get()) m->GetCommon().SetLastOffTime_Func(true);
    };
    // The actions are kept as members because Disconnect_Func must hand the same ones back to
    // unsubscribe.
    timerAction_ = [stamp](engine::DateTime) { stamp(); };
    midnightAction_ = stamp;
    quitAction_ = stamp;
    TimeSystem_Manager* clock = TimeSystem_Manager::Instance();
    clock->Subscribe_OnTimer_Func(timerAction_, false, kStampIntervalMilSec);
    clock->Subscribe_Midnight_Func(midnightAction_);
    if (SaveSystem_Manager* save = SaveSystem_Manager::Instance.Get()) save->Subscribe_OnQuit_Func(quitAction_);
}

// `timerAction_` stands for both clock subscriptions, which are made together. The actions are
// emptied at the end, so a second call, or one before layer 2, does nothing.
void UserSystem_Manager::Common_C::Disconnect_Func() {
    if (timerAction_) {
        if (TimeSystem_Manager* clock = TimeSystem_Manager::Instance()) {
            clock->Unsubscribe_OnTimer_Func(timerAction_, kStampIntervalMilSec);
            clock->Unsubscribe_Midnight_Func(midnightAction_);
        }
    }
    if (quitAction_) {
        if (SaveSystem_Manager* save = SaveSystem_Manager::Instance.Get()) save->Unsubscribe_OnQuit_Func(quitAction_);
    }
    timerAction_ = {};
    midnightAction_ = {};
    quitAction_ = {};
}

engine::SystemLanguage UserSystem_Manager::Common_C::GetLanguageType_Func() const {
    // Needs a loaded record, as do the other getters and setters of settings.
    return static_cast<engine::SystemLanguage>(Record()->langTypeID);
}
bool UserSystem_Manager::Common_C::GetBgm_Func() const { return Record()->isBgmOn; }
bool UserSystem_Manager::Common_C::GetSfx_Func() const { return Record()->isSfxOn; }

// The record changes before the observers run, so one that reads the setting back sees the new
// value. They are notified even when the value is the same as before.
void UserSystem_Manager::Common_C::SetBgm_Func(bool _isOn, bool _isImmediately, bool _isNotify, bool _isSave) {
    Record()->isBgmOn = _isOn;
    if (_isNotify && bgmChnagedObs) bgmChnagedObs->Notify_Func(_isOn);
    if (_isSave) Save_Func(_isImmediately);
}

void UserSystem_Manager::Common_C::SetSfx_Func(bool _isOn, bool _isImmediately, bool _isNotify, bool _isSave) {
    Record()->isSfxOn = _isOn;
    if (_isNotify && sfxChnagedObs) sfxChnagedObs->Notify_Func(_isOn);
    if (_isSave) Save_Func(_isImmediately);
}

void UserSystem_Manager::Common_C::SetLanguage_Func(engine::SystemLanguage _language, bool _isNotify, bool _isSave) {
    SaveLanguage_Func(_language, true);
    if (_isNotify && langChangedObs) langChangedObs->Notify_Func(_language);
    if (_isSave) Save_Func(false);
}

// Stores the language without telling the observers; SetLanguage_Func adds the notification.
void UserSystem_Manager::Common_C::SaveLanguage_Func(engine::SystemLanguage _language, bool _isSave) {
    Record()->langTypeID = static_cast<int>(_language);
    if (_isSave) Save_Func(false);
}

// Moves the last-off time to now and handles a passed day on the way. The old time must be read
// and compared before it is overwritten, or no passed day could be detected.
void UserSystem_Manager::Common_C::SetLastOffTime_Func(bool _isSave) {
    UserData_C* record = Record();
    // A stamp that arrives while there is no record is skipped.
    if (!record) return;
    const engine::DateTime stored = record->lastOffTime.GetTime();
    const engine::DateTime now = TimeSystem_Manager::Instance()->Now();
    if (Brindle_Library::IsPassedDay_Func(stored, now)) {
        // Observers run while the record still holds the earlier time, so they can read when the
        // player was last here.
        if (dayPassedObs) dayPassedObs->Notify_Func();
        SetDayPassed_Func();
    }
    record->lastOffTime = DateTimeTick(now);
    if (_isSave) Save_Func(false);
}

void UserSystem_Manager::Common_C::Subscribe_LangTypeChanged_Func(const Action<engine::SystemLanguage>& _action,
                                                                  bool _isNotify) {
    if (langChangedObs) langChangedObs->Subscribe_Func(_action);
    // Gives a new subscriber the current language at once, so it needs no separate first read;
    // this requires a loaded record.
    if (_isNotify) _action(GetLanguageType_Func());
}
void UserSystem_Manager::Common_C::Unsubscribe_LangTypeChanged_Func(const Action<engine::SystemLanguage>& _action) {
    if (langChangedObs) langChangedObs->Unsubscribe_Func(_action);
}
// Unlike the language subscription this gives no current value; read GetBgm_Func for the starting
// state.
void UserSystem_Manager::Common_C::Subscribe_Bgm_Func(const Action<bool>& _action) {
    if (bgmChnagedObs) bgmChnagedObs->Subscribe_Func(_action);
}
void UserSystem_Manager::Common_C::Unscribe_Bgm_Func(const Action<bool>& _action) {
    if (bgmChnagedObs) bgmChnagedObs->Unsubscribe_Func(_action);
}
void UserSystem_Manager::Common_C::Subscribe_Sfx_Func(const Action<bool>& _action) {
    if (sfxChnagedObs) sfxChnagedObs->Subscribe_Func(_action);
}
void UserSystem_Manager::Common_C::Unscribe_Sfx_Func(const Action<bool>& _action) {
    if (sfxChnagedObs) sfxChnagedObs->Unsubscribe_Func(_action);
}
// Subscribe between layers 0 and 2 to hear of a day that passed before start-up.
void UserSystem_Manager::Common_C::Subscribe_DayPassed_Func(const Action<>& _action) {
    if (dayPassedObs) dayPassedObs->Subscribe_Func(_action);
}
void UserSystem_Manager::Common_C::Unsubscribe_DayPassed_Func(const Action<>& _action) {
    if (dayPassedObs) dayPassedObs->Unsubscribe_Func(_action);
}

// ---------------------------------------------------------------------------
// Log_C

int UserSystem_Manager::Log_C::GetPlayTime_Func() const { return owner_.GetUserData()->playtime; }
// Asks for no save of its own; the new total goes out with the next one, such as that of the
// periodic stamp.
void UserSystem_Manager::Log_C::SetAddPlayTime_Func(int _seconds) { owner_.GetUserData()->playtime += _seconds; }

}  // namespace Brindle::FrameWork
