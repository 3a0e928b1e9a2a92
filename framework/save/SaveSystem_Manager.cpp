/*
 * Saves the one user record and gives its stored text back. Init_Func at layer 0 builds the
 * deferred saver and subscribes to application events; from then on Save_Func either reserves a
 * run or goes straight to OnSave_Func. Both ways end in OnSave_Func, which takes the record from
 * the provider and picks a background or a blocking write by the thread-local isDeferredSave.
 * Reads, writes and the copies of unreadable text share the key held by ConfiguredSaveKey, so that
 * key has to be set before the first of them.
 */
#include "framework/save/SaveSystem_Manager.h"

#include <exception>
#include <stdexcept>

#include "framework/data/DataBase_Manager.h"
#include "framework/save/Application_C.h"
#include "platform/runtime/Log.h"
#include "platform/store/SettingsStore.h"

namespace Brindle::SaveSystem {

using FrameWork::DataBase_Manager;

namespace {
// Set while the reserve system runs a deferred save (on the main thread).
thread_local bool isDeferredSave = false;

// The string is built on first use and then lives for the whole process. SaveKey hands out a
// reference to it, so a reference taken earlier shows a key set later.
std::string& ConfiguredSaveKey() {
    static std::string key(SaveSystem_Manager::DefaultSaveKey);
    return key;
}
}  // namespace

const std::string& SaveSystem_Manager::SaveKey() { return ConfiguredSaveKey(); }

void SaveSystem_Manager::SetSaveKey_Func(std::string _key) {
    // The check comes before the assignment, so a rejected key leaves the previous one in force.
    if (_key.empty()) throw std::invalid_argument("saveKey: it is empty");
    ConfiguredSaveKey() = std::move(_key);
}

void SaveSystem_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    Instance = this;
    // A repeated Init_Func stops the old watcher before its object is replaced.
    if (reserveSystem) reserveSystem->Deactivate_Func();
    // A deferred save goes to the store's writer thread: the frame never waits for the disk.
    reserveSystem = std::make_unique<ReserveSystem::ReserveSystem>(
        GetSaveInterval(),
        [this] {
            // The flag is up just for this call, which is how OnSave_Func tells a deferred run
            // from an immediate one.
            isDeferredSave = true;
            OnSave_Func();
            isDeferredSave = false;
        },
        this);
    reserveSystem->Activate_Func();
    quitObs = std::make_unique<Observer_Action<>>();
    // Token 0 means not subscribed; the test keeps a second Init_Func from adding a second
    // listener, which would save twice per event.
    if (applicationToken_ == 0) {
        engine::Ref<SaveSystem_Manager> self(this);
        applicationToken_ = FrameWork::Application_C::AddListener([self](FrameWork::Application_C::EventType) {
            if (SaveSystem_Manager* s = self.Get()) s->OnApplicationEvent_Func();
        });
    }
}

void SaveSystem_Manager::OnDestroy() {
    // The flush has to come before the reserve system is deactivated, because that object holds
    // the mark of a waiting save.
    FlushPending_Func();
    if (applicationToken_ != 0) FrameWork::Application_C::RemoveListener(applicationToken_);
    applicationToken_ = 0;
    if (reserveSystem) reserveSystem->Deactivate_Func();
}

// Init_Func reads this once and passes it to the reserve system, so a changed saveInterval has no
// effect until the next Init_Func. Without a database or its define the default of 3 seconds
// applies.
float SaveSystem_Manager::GetSaveInterval() {
    if (DataBase_Manager* db = DataBase_Manager::Instance()) {
        if (FrameWork::Define_C* define = db->GetDefine_C()) return define->saveInterval;
    }
    return DefaultSaveInterval;
}

std::optional<nlohmann::json> SaveSystem_Manager::GetUserData() {
    if (IUserDataProvider* provider = userDataProvider.Get()) return provider->GetUserDataJson_Func();
    return std::nullopt;
}

void SaveSystem_Manager::Save_Func(bool _isImmediately) {
    // An immediate save is written before this returns (the reserve system's callback is the deferred one).
    if (_isImmediately) {
        // A deferred save that is already waiting stays waiting, so the record may be written once
        // more when its time comes.
        OnSave_Func();
    } else if (reserveSystem) {
        // Before Init_Func has run at layer 0 there is no reserve system, and a deferred request
        // does nothing.
        reserveSystem->OnReserve_Func(false);
    }
}

bool SaveSystem_Manager::TryGetUserData_Func(std::optional<std::string>& _text) {
    _text.reset();
    DataBase_Manager* db = DataBase_Manager::Instance();
    FrameWork::Define_C* define = db ? db->GetDefine_C() : nullptr;
    // Reading is refused just when a define is present and switches it off; with no database or no
    // define the text is still read.
    if (db && define && !define->isSaveActivate) return false;
    std::string text;
    try {
        text = engine::SettingsStore::Main().GetString(SaveKey());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save: cannot read the user record (key \"") + SaveKey() + "\"): " + e.what());
        return false;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return false;
    _text = std::move(text);
    return true;
}

void SaveSystem_Manager::Subscribe_OnQuit_Func(const Action<>& _action) {
    if (quitObs) quitObs->Subscribe_Func(_action);
}

void SaveSystem_Manager::Unsubscribe_OnQuit_Func(const Action<>& _action) {
    if (quitObs) quitObs->Unsubscribe_Func(_action);
}

// Tests for the key alone. Blank text, or a define that switches reading off, still gives true
// here while TryGetUserData_Func gives false.
bool SaveSystem_Manager::IsHaveSaveData_Func() {
    try {
        return engine::SettingsStore::Main().HasKey(SaveKey());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save: cannot read the settings store: ") + e.what());
        return false;
    }
}

std::string SaveSystem_Manager::KeepUnreadableUserData_Func(std::string_view _text, std::string_view _reason,
                                                            bool _isPartlyRead) {
    try {
        engine::SettingsStore& store = engine::SettingsStore::Main();
        std::string key = SaveKey() + std::string(UnreadableSuffix);
        // Looks for a key that is free or already holds this very text, so other kept texts are
        // not overwritten and the same text is not stored twice. With the default key, if
        // "UserData.unreadable" holds something else, n = 2 gives "UserData.unreadable.2", then
        // ".3" and so on.
        for (int n = 2; store.HasKey(key) && store.GetString(key) != _text; ++n) {
            key = SaveKey() + std::string(UnreadableSuffix) + "." + std::to_string(n);
        }
        store.SetString(key, _text);
        // The flag changes just the log line; the text has been kept by now in both cases.
        if (_isPartlyRead) {
            engine::Log::Error(
                "Save: members of the saved user record (key \"" + SaveKey() + "\" in " + store.File().string() +
                ") cannot be read (" + std::string(_reason) +
                "); they take their defaults, every other member is kept. The old text is kept under key \"" + key +
                "\".");
            return key;
        }
        engine::Log::Error("Save: the saved user record (key \"" + SaveKey() + "\" in " + store.File().string() +
                           ") cannot be read (" + std::string(_reason) +
                           "); starting with the default record. The old text is kept under key \"" + key + "\".");
        return key;
    } catch (const std::exception& e) {
        engine::Log::Error("Save: the saved user record (key \"" + SaveKey() + "\") cannot be read (" +
                           std::string(_reason) + ") and cannot be kept aside: " + e.what());
        return {};
    }
}

void SaveSystem_Manager::OnApplicationEvent_Func() {
    // Subscribers run first so that whatever they change in the record is part of the save that
    // follows.
    if (quitObs) quitObs->Notify_Func();
    Save_Func(true);
}

void SaveSystem_Manager::FlushPending_Func() {
    if (!reserveSystem || !reserveSystem->isReserve) return;
    // The mark is cleared before writing so that the watcher does not run the same save again.
    // OnSave_Func then writes in the blocking way, since isDeferredSave is not set here.
    reserveSystem->isReserve = false;
    OnSave_Func();
}

void SaveSystem_Manager::OnSave_Func() {
    std::optional<nlohmann::json> record = GetUserData();
    // A missing or null record must not replace good stored data, so nothing is written and
    // OnSaved_Func is not called.
    if (!record || record->is_null()) {
        engine::Log::Warning("Save: there is no user record to write; the stored record (key \"" + SaveKey() +
                             "\") is left as it is.");
        return;
    }
    bool written = false;
    try {
        engine::SettingsStore& store = engine::SettingsStore::Main();
        // The completion callback runs later on the writer thread, so it captures its own copies
        // of the file path and key and touches neither this object nor the shared key.
        if (isDeferredSave) {
            // Reported once on disk, from the writer thread.
            store.SetStringInBackground(
                SaveKey(), record->dump(), [file = store.File(), key = SaveKey()](const engine::StoreError* e) {
                    if (e) {
                        engine::Log::Error("Save: cannot write the user record (key \"" + key + "\"): " + e->what());
                    } else {
                        engine::Log::Note("saved the user record to " + file.string());
                    }
                });
            // The game hears of it now, on its own thread; the log line above waits for the disk.
            OnSaved_Func(*record);
            return;
        }
        store.SetString(SaveKey(), record->dump());
        written = true;
        engine::Log::Note("saved the user record to " + store.File().string());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Save: cannot write the user record (key \"") + SaveKey() + "\"): " + e.what());
    }
    // Called outside the try block, so an exception from an override is not reported as a failed
    // write. If SetString threw, written is still false and the hook is skipped.
    if (written) OnSaved_Func(*record);
}

BRINDLE_REGISTER_AS(SaveSystem_Manager, "Brindle.SaveSystem.SaveSystem_Manager")

}  // namespace Brindle::SaveSystem
