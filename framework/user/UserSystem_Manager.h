#pragma once
// The user system: owns the player's one persistent record. At layer 1 it
// builds the record from the saved text or from the project's default data;
// afterwards every change goes through its parts and asks the save system for
// a save. The common part stamps the last-off time every 10 s, at midnight and
// before every pause, resume or quit save, and tells when the day changed.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/save/IUserDataProvider.h"
#include "framework/startup/GameSystem_Manager.h"
#include "framework/time/Observer_Manager.h"
#include "framework/user/IUserDataContainer.h"
#include "framework/user/UserData_C.h"
#include "platform/core/Component.h"
#include "platform/device/SystemLanguage.h"
#include "platform/runtime/DateTime.h"

namespace Brindle::FrameWork {

class UserSystem_Manager : public engine::Component,
                           public GameSystem_Manager::IInitializer,
                           public SaveSystem::IUserDataProvider {
    BRINDLE_COMPONENT(UserSystem_Manager, engine::Component)
public:
    enum class WealthControl { None = 0, Spend = 1, Earn = 2 };

    // The settings part of the record, and the last-off stamp.
    class Common_C {
    public:
        explicit Common_C(UserSystem_Manager& _owner) : owner_(_owner) {}
        virtual ~Common_C();

        std::unique_ptr<Observer_Action<engine::SystemLanguage>> langChangedObs;
        std::unique_ptr<Observer_Action<bool>> bgmChnagedObs;
        std::unique_ptr<Observer_Action<bool>> sfxChnagedObs;
        std::unique_ptr<Observer_Action<>> dayPassedObs;

        virtual void Init_Func(int _layer);

        engine::SystemLanguage GetLanguageType_Func() const;
        bool GetBgm_Func() const;
        bool GetSfx_Func() const;
        int GetPlayTimeMin_Func() const { return 2147483647; }

        void SetBgm_Func(bool _isOn, bool _isImmediately, bool _isNotify, bool _isSave);
        void SetSfx_Func(bool _isOn, bool _isImmediately, bool _isNotify, bool _isSave);
        void SetLanguage_Func(engine::SystemLanguage _language, bool _isNotify, bool _isSave);
        virtual void SaveLanguage_Func(engine::SystemLanguage _language, bool _isSave);
        void SetLastOffTime_Func(bool _isSave);
        virtual void SetDayPassed_Func() {}

        void Subscribe_LangTypeChanged_Func(const Action<engine::SystemLanguage>& _action, bool _isNotify);
        void Unsubscribe_LangTypeChanged_Func(const Action<engine::SystemLanguage>& _action);
        void Subscribe_Bgm_Func(const Action<bool>& _action);
        void Unscribe_Bgm_Func(const Action<bool>& _action);
        void Subscribe_Sfx_Func(const Action<bool>& _action);
        void Unscribe_Sfx_Func(const Action<bool>& _action);
        void Subscribe_DayPassed_Func(const Action<>& _action);
        void Unsubscribe_DayPassed_Func(const Action<>& _action);

        // Leaves the clock and the save system (the owner is going).
        void Disconnect_Func();

    protected:
        UserSystem_Manager& owner_;

    private:
        UserData_C* Record() const { return owner_.GetUserData(); }
        Action<engine::DateTime> timerAction_;
        Action<> midnightAction_;
        Action<> quitAction_;
    };

    // Play time, in seconds.
    class Log_C {
    public:
        explicit Log_C(UserSystem_Manager& _owner) : owner_(_owner) {}
        virtual ~Log_C() = default;
        int GetPlayTime_Func() const;
        void SetAddPlayTime_Func(int _seconds);

    protected:
        UserSystem_Manager& owner_;
    };

    template <class WealthType, class QuantityType>
    class IWealthData;
    template <class WealthType, class QuantityType>
    class Wealth_C;

    inline static engine::Ref<UserSystem_Manager> Instance;

    void Init_Func(int _layer) override;
    void OnDestroy() override;

    virtual Common_C& GetCommon() = 0;
    virtual Log_C& GetLog() = 0;
    virtual UserData_C* GetUserData() = 0;

    // The configured default-data source, fetched on first use; null when the
    // project has no configuration asset.
    IUserDataContainer* GetiUserDataContainer();
    void SetiUserDataContainer(IUserDataContainer* _container) { iUserDataContainer = _container; }

    std::optional<nlohmann::json> GetUserDataJson_Func() override;

    // Asks the save system for a save when there is one.
    static void Save_Func(bool _isImmediately);
    // Reads saved text into `_record`; false with the reason when the text is
    // not JSON or not an object. A member that cannot be read (wrong kind, out
    // of range) keeps its default: true, with `_error` naming each such member.
    static bool TryParseUserData_Func(const std::string& _text, UserData_C& _record, std::string& _error);

protected:
    // Builds the record from saved JSON text; false (with the reason) when the
    // text gives no record: the default record is then used. True with a
    // reason: the record was built, the members named there took their defaults.
    virtual bool OnLoadUserDataStr_Func(const std::string& _text, std::string& _error) = 0;
    virtual void OnLoadDefaultUserData_Func(std::shared_ptr<UserData_C> _record) = 0;
    // A new record of the system's own kind, the first launch's default when no
    // project configuration names a provider; null: a bare framework record.
    virtual std::shared_ptr<UserData_C> NewUserData_Func() { return nullptr; }

private:
    void LoadUserData_Func();
    engine::Ref<IUserDataContainer> iUserDataContainer;
    bool containerLooked_ = false;
};

}  // namespace Brindle::FrameWork
