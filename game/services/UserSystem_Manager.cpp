/*
 * Loads the game's user record, repairs it and saves changes to progress and purse. Saved text is
 * parsed into a separate record, clamped and only then made current; a default record is taken as
 * it is or copied into a UserData. Wealth then removes duplicate currencies in layer 1 and hands
 * the list to the framework's purse, so the record has to be in place by that layer. Progress
 * setters change the record directly and ask for a save after each change.
 */
#include "game/services/UserSystem_Manager.h"

#include <limits>

#include "framework/save/SaveSystem_Manager.h"
#include "platform/runtime/Log.h"

namespace {

// Only writes the log line; the caller sets the value itself.
void LogChanged(const std::string& _field, long long _saved, long long _now) {
    engine::Log::Warning("UserSystem_Manager: the saved " + _field + " " + std::to_string(_saved) +
                         " is out of range; it is loaded as " + std::to_string(_now));
}

// A currency added to WealthType must be added here too, or its saved entries are dropped at the
// next load.
bool IsKnownWealth(WealthType _type) { return _type == WealthType::Gold || _type == WealthType::Dia; }

}  // namespace

void UserSystem_Manager::Init_Func(int _layer) {
    Framework::Init_Func(_layer);
    // Instance is set before the purse's own layer 0 runs, so it can already be used from there
    // on.
    if (_layer == 0) Instance = this;
    wealth.Init_Func(_layer);
}

bool UserSystem_Manager::OnLoadUserDataStr_Func(const std::string& _text, std::string& _error) {
    auto record = std::make_shared<UserData>();
    // Parsing fills a record of its own, so text that fails halfway leaves the current userData
    // untouched.
    if (!TryParseUserData_Func(_text, *record, _error)) return false;
    ClampLoadedRecord_Func(*record);
    userData = std::move(record);
    return true;
}

void UserSystem_Manager::ClampLoadedRecord_Func(UserData& _record) {
    UserCommonData& common = _record.userCommonData;
    if (common.tryCount < 0) {
        LogChanged("userCommonData.tryCount", common.tryCount, 0);
        common.tryCount = 0;
    }
    if (common.bestStage < 1) {
        LogChanged("userCommonData.bestStage", common.bestStage, 1);
        common.bestStage = 1;
    }
    auto& list = _record.userWealthDataList;
    for (size_t i = 0; i < list.size();) {
        UserWealthData* entry = list[i].get();
        const std::string field = "userWealthDataList[" + std::to_string(i) + "]";
        if (!entry || !IsKnownWealth(entry->wealthType)) {
            engine::Log::Warning("UserSystem_Manager: the saved " + field + " has the unknown wealthType " +
                                 (entry ? std::to_string(static_cast<int>(entry->wealthType)) : "(none)") +
                                 "; the entry is dropped");
            // The next entry moves into position i, so i stays put. Later log lines count from the
            // shortened list: if entry 0 is dropped, the old entry 1 is reported as
            // userWealthDataList[0].
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (entry->quantity < 0) {
            LogChanged(field + ".quantity", entry->quantity, 0);
            entry->quantity = 0;
        }
        ++i;
    }
}

void UserSystem_Manager::OnLoadDefaultUserData_Func(std::shared_ptr<Brindle::FrameWork::UserData_C> _record) {
    if (auto record = std::dynamic_pointer_cast<UserData>(_record)) {
        userData = std::move(record);
        return;
    }
    // Without a provider the framework offers a bare record; the game keeps its
    // values in a record of its own kind.
    engine::Log::Warning(
        "UserSystem_Manager: the default record is not the game's UserData (does Library_C/ProjectRemocon name "
        "Test_UserData?); a new UserData takes its values.");
    auto record = std::make_shared<UserData>();
    // Assigns only the framework's part of the record; the progress and the currency list keep the
    // defaults of a new UserData.
    if (_record) static_cast<Brindle::FrameWork::UserData_C&>(*record) = *_record;
    if (record->lastOffTime.IsEmpty()) record->lastOffTime.SetNow_Func();
    userData = std::move(record);
}

// --- Common

void UserSystem_Manager::Common::SetTutoDone_Func() {
    GetData().isTutorialDone = true;
    Save_Func(false);
}

void UserSystem_Manager::Common::SetBestStage_Func(int _stage) {
    GetData().bestStage = _stage;
    Save_Func(false);
}

void UserSystem_Manager::Common::AddTryCount_Func() {
    int& count = GetData().tryCount;
    // Stops at the largest int, since adding 1 there would overflow.
    if (count < std::numeric_limits<int>::max()) count += 1;
    Save_Func(false);
}

// --- Wealth

void UserSystem_Manager::Wealth::Init_Func(int _layer) {
    Wealth_C::Init_Func(_layer);
    // The list is prepared once, in layer 1, and only if a record exists; other layers run just
    // the framework's part.
    if (_layer != 1 || !owner_.userData) return;
    auto& list = owner_.userData->userWealthDataList;
    // A type listed twice keeps its first entry; the others are dropped with a note.
    for (size_t i = 0; i < list.size();) {
        bool duplicate = false;
        // Looks only at entries before i, so the first of a type survives and amounts are not
        // added up. Gold 50, Dia 3, Gold 20 becomes Gold 50, Dia 3.
        for (size_t k = 0; k < i; ++k) duplicate = duplicate || list[k]->wealthType == list[i]->wealthType;
        if (duplicate) {
            engine::Log::Warning("UserSystem_Manager: userWealthDataList lists wealthType " +
                                 std::to_string(static_cast<int>(list[i]->wealthType)) +
                                 " twice; the entry with quantity " + std::to_string(list[i]->quantity) +
                                 " is dropped");
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    SetData_Func(list);
}

std::shared_ptr<UserSystem_Manager::Wealth::IWealthData> UserSystem_Manager::Wealth::GenerateUserWealthData_Func(
    WealthType _type, int _quantity) {
    auto entry = std::make_shared<UserWealthData>(_type, _quantity);
    // The record and the caller share this one entry, so a later change to its quantity is also in
    // the record when it is saved.
    if (owner_.userData) owner_.userData->userWealthDataList.push_back(entry);
    if (Brindle::SaveSystem::SaveSystem_Manager::Instance) Save_Func(false);
    return entry;
}

BRINDLE_REGISTER(UserSystem_Manager)
