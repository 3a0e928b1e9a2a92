/*
 * Finds texts by key in the project's localization table and writes time lengths with unit
 * letters. A lookup first settles the language, asking the user system when none is given, then
 * fetches the key's record and asks it for that language's text. Failed lookups go through
 * WarnOnce_Func, which remembers what it has logged. The time functions need neither the table nor
 * an instance, apart from the virtual overload that forwards to them.
 */
#include "framework/localization/LocalizeSystem_Manager.h"

#include <array>

#include "framework/data/DataBase_Manager.h"
#include "framework/user/UserSystem_Manager.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork {

// The destructor is pure virtual to keep the class abstract, yet it still needs a body because
// each derived destructor calls it.
LocalizeSystem_Manager::~LocalizeSystem_Manager() = default;

void LocalizeSystem_Manager::Init_Func(int _layer) {
    // The set-up belongs to layer 0; calls for other layers must not replace the observer, which
    // would drop its subscribers.
    if (_layer != 0) return;
    Instance = this;
    lczListenerObs = std::make_unique<Observer_Action<engine::SystemLanguage>>();
}

engine::SystemLanguage LocalizeSystem_Manager::GetPlayerLanguage_Func() {
    UserSystem_Manager* user = UserSystem_Manager::Instance.Get();
    // Checks that the user record exists before GetCommon() is used, so a lookup made before then
    // gets Unknown.
    if (!user || !user->GetUserData()) return engine::SystemLanguage::Unknown;
    return user->GetCommon().GetLanguageType_Func();
}

std::optional<std::string> LocalizeSystem_Manager::GetLcz_Func(std::string_view _key,
                                                               engine::SystemLanguage _language) {
    if (_language == engine::SystemLanguage::Unknown) _language = GetPlayerLanguage_Func();
    DataBase_Manager* db = DataBase_Manager::Instance();
    IDB_Localize* table = db ? db->GetLocalize_C() : nullptr;
    ILczData* record = nullptr;
    // A lookup that reports success but leaves the record null counts as a missing key.
    if (!table || !table->TryGetData_Func(_key, record) || !record) {
        WarnOnce_Func(_key, table ? "is not in the localization table" : "has no localization table to look in");
        return std::nullopt;
    }
    // The record may itself return nothing, which is passed on without a warning; only a text that
    // is present but empty is logged.
    std::optional<std::string> text = record->GetLczStr_Func(_language);
    if (text && text->empty())
        WarnOnce_Func(_key, "has an empty " + std::string(GetGoogleLangCodeStr_Func(_language)) + " text");
    return text;
}

void LocalizeSystem_Manager::WarnOnce_Func(std::string_view _key, std::string_view _what) {
    std::string line = "LocalizeSystem_Manager on '" + gameObject()->PathName() + "': the key '" + std::string(_key) +
                       "' " + std::string(_what);
    // The whole line is the memory key, so one key can be logged once for each reason, and once
    // for each language code with an empty text. insert gives true in second only for a line not
    // seen before.
    if (warned_.insert(line).second) engine::Log::Warning(line);
}

std::string LocalizeSystem_Manager::GetLcz_Func(engine::DateTime _time, bool _isContainDay, std::string_view _dayStr,
                                                std::string_view _hourStr, std::string_view _minStr,
                                                std::string_view _secStr) {
    return GetLczStatic_Func(_time, _isContainDay, _dayStr, _hourStr, _minStr, _secStr);
}

namespace {
// Pads to at least two digits and never cuts: 5 becomes "05" and 120 stays "120". The callers pass
// no negative numbers.
std::string TwoDigits(long long n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}
std::string_view Or(std::string_view s, std::string_view fallback) { return s.empty() ? fallback : s; }
}  // namespace

std::string LocalizeSystem_Manager::GetLczStatic_Func(engine::TimeSpan _length, bool _isContainDay,
                                                      std::string_view _dayStr, std::string_view _hourStr,
                                                      std::string_view _minStr, std::string_view _secStr) {
    // A negative length is shown as zero, which also keeps the divisions and remainders below from
    // going negative.
    const std::int64_t ticks = _length.Ticks() < 0 ? 0 : _length.Ticks();
    // Parts of a second are dropped, not rounded. As an example, 190989 seconds give 2 days, 53 %
    // 24 = 5 hours, 3183 % 60 = 3 minutes and 9 seconds.
    const long long totalSeconds = ticks / engine::TimeSpan::TicksPerSecond;
    const long long days = totalSeconds / 86400;
    const long long hourOfDay = totalSeconds / 3600 % 24;
    std::string out;
    if (_isContainDay) {
        out += std::to_string(days);
        out += Or(_dayStr, DayStr);
    }
    out += ' ';
    // Without a day part the days move into the hours, so that nothing is lost: 2 * 24 + 5 = 53.
    out += TwoDigits(_isContainDay ? hourOfDay : days * 24 + hourOfDay);
    out += Or(_hourStr, HourStr);
    out += ' ';
    out += TwoDigits(totalSeconds / 60 % 60);
    out += Or(_minStr, MinuteStr);
    out += ' ';
    out += TwoDigits(totalSeconds % 60);
    out += Or(_secStr, SecondStr);
    return out;
}

std::string LocalizeSystem_Manager::GetLczStatic_Func(engine::DateTime _time, bool _isContainDay,
                                                      std::string_view _dayStr, std::string_view _hourStr,
                                                      std::string_view _minStr, std::string_view _secStr) {
    // A length kept as a date-time counts from 0001-01-01: its ticks are the length.
    return GetLczStatic_Func(engine::TimeSpan(_time.Ticks()), _isContainDay, _dayStr, _hourStr, _minStr, _secStr);
}

std::string_view LocalizeSystem_Manager::GetGoogleLangCodeStr_Func(engine::SystemLanguage _language) {
    return GetGoogleLangCodeStr_Func(static_cast<int>(_language));
}

std::string_view LocalizeSystem_Manager::GetGoogleLangCodeStr_Func(int _language) {
    // The index is the numeric value of SystemLanguage, so the order must follow that enum: 23
    // gives "ko". Some codes occur more than once ("cn" at 6 and 40), so a code does not lead back
    // to a single language.
    static constexpr std::array<std::string_view, 43> codes{
        "af", "ar", "eu", "be", "bg", "ca", "cn", "cs", "da", "nl", "en", "et", "en", "fi", "fr",
        "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
        "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "cn", "tw", "en"};
    // Tested while still signed: a negative value cast to size_t would become a huge index.
    if (_language < 0 || _language >= static_cast<int>(codes.size())) return "en";
    return codes[static_cast<size_t>(_language)];
}

}  // namespace Brindle::FrameWork
