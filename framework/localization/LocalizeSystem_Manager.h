#pragma once
// The localization system: texts by key from the project's localization table,
// in the player's language (the user record's langTypeID) or a given one, and
// time lengths with unit letters. A project derives its own manager.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "framework/startup/GameSystem_Manager.h"
#include "framework/time/Observer_Manager.h"
#include "platform/core/Component.h"
#include "platform/device/SystemLanguage.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Brindle::FrameWork {

class LocalizeSystem_Manager : public engine::Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(LocalizeSystem_Manager, engine::Component)
public:
    static constexpr std::string_view FormatMHMS = "{0}{1} {2:00}{3} {4:00}{5} {6:00}{7}";
    static constexpr std::string_view DayStr = "D";
    static constexpr std::string_view HourStr = "H";
    static constexpr std::string_view MinuteStr = "M";
    static constexpr std::string_view SecondStr = "S";

    inline static engine::Ref<LocalizeSystem_Manager> Instance;

    // Made at layer 0; language changes are told by the user system, not here.
    std::unique_ptr<Observer_Action<engine::SystemLanguage>> lczListenerObs;

    ~LocalizeSystem_Manager() override = 0;

    void Init_Func(int _layer) override;

    // The key's text in the language; Unknown stands for the player's language
    // (Unknown again without a user system). Nothing for a key the table does
    // not hold, or for Unknown; a language without a column of its own gets the
    // Korean text. A missing key or an empty cell is logged once, naming the key.
    std::optional<std::string> GetLcz_Func(std::string_view _key,
                                           engine::SystemLanguage _language = engine::SystemLanguage::Unknown);
    // The player's language: the stored one, or Unknown without a user system.
    static engine::SystemLanguage GetPlayerLanguage_Func();

    virtual std::string GetLcz_Func(engine::DateTime _time, bool _isContainDay, std::string_view _dayStr = {},
                                    std::string_view _hourStr = {}, std::string_view _minStr = {},
                                    std::string_view _secStr = {});
    // A time length as text: "2D 05H 03M 09S" with days, " 53H 03M 09S" without
    // (the text then starts with a space). The value is a length kept as a
    // date-time (day 1 is zero days). Empty unit texts become D, H, M and S.
    static std::string GetLczStatic_Func(engine::DateTime _time, bool _isContainDay, std::string_view _dayStr = {},
                                         std::string_view _hourStr = {}, std::string_view _minStr = {},
                                         std::string_view _secStr = {});
    static std::string GetLczStatic_Func(engine::TimeSpan _length, bool _isContainDay, std::string_view _dayStr = {},
                                         std::string_view _hourStr = {}, std::string_view _minStr = {},
                                         std::string_view _secStr = {});

    // Do nothing: language changes are subscribed at the user system.
    void Subscribe_LangTypeChanged_Func(const Action<engine::SystemLanguage>&) {}
    void Unsubscribe_LangTypeChanged_Func(const Action<engine::SystemLanguage>&) {}

    // The table-column code of a language ("lt" for 25); "en" above 42.
    static std::string_view GetGoogleLangCodeStr_Func(engine::SystemLanguage _language);
    static std::string_view GetGoogleLangCodeStr_Func(int _language);

private:
    void WarnOnce_Func(std::string_view _key, std::string_view _what);
    std::unordered_set<std::string> warned_;
};

}  // namespace Brindle::FrameWork
