/*
 * Ties the framework's user system to the game's own record. The user system owns that record in
 * userData, and Common and Wealth reach it through a reference back to their owner. The overrides
 * give the framework its view of the same parts and make it create and load records of the game's
 * type.
 */
#pragma once
// The game's user system: the framework's settings and play time, the game's
// progress (tutorial, attempts, best stage) and its purse.
#include <memory>
#include <string>

#include "framework/user/UserSystem_Manager.h"
#include "framework/user/Wealth_C.h"
#include "game/services/UserData.h"
#include "game/services/WealthType.h"

class UserSystem_Manager : public Brindle::FrameWork::UserSystem_Manager {
    BRINDLE_COMPONENT(UserSystem_Manager, Brindle::FrameWork::UserSystem_Manager)
public:
    using Framework = Brindle::FrameWork::UserSystem_Manager;

    // Progress.
    class Common : public Framework::Common_C {
    public:
        // The framework's base takes the owner too; game_ keeps it under the game's type, so
        // userData is reachable without a cast.
        explicit Common(UserSystem_Manager& _owner) : Common_C(_owner), game_(_owner) {}
        // Needs a loaded record: userData is dereferenced without a check, and each getter and
        // setter of Common goes through here.
        UserCommonData& GetData() const { return game_.userData->userCommonData; }
        bool IsTutorialDone() const { return GetData().isTutorialDone; }
        int GetBestStage_Func() const { return GetData().bestStage; }
        int GetTryCount_Func() const { return GetData().tryCount; }
        void SetTutoDone_Func();
        // Unconditional: the caller only passes a higher stage.
        void SetBestStage_Func(int _stage);
        void AddTryCount_Func();

    private:
        UserSystem_Manager& game_;
    };

    class Log : public Framework::Log_C {
    public:
        using Log_C::Log_C;
    };

    class Wealth : public Framework::Wealth_C<WealthType, int> {
    public:
        explicit Wealth(UserSystem_Manager& _owner) : owner_(_owner) {}
        void Init_Func(int _layer) override;

    protected:
        std::shared_ptr<IWealthData> GenerateUserWealthData_Func(WealthType _type, int _quantity) override;

    private:
        UserSystem_Manager& owner_;
    };

    inline static engine::Ref<UserSystem_Manager> Instance;

    std::shared_ptr<UserData> userData;
    // The parts are built while their owner is still under construction, so their constructors
    // should only keep the reference and not read from it.
    Common common{*this};
    Log log{*this};
    Wealth wealth{*this};

    void Init_Func(int _layer) override;
    Common_C& GetCommon() override { return common; }
    Log_C& GetLog() override { return log; }
    // The pointer does not own the record and is null before one is loaded. Loading replaces
    // userData, so it should not be kept across a load.
    Brindle::FrameWork::UserData_C* GetUserData() override { return userData.get(); }

protected:
    // Saved values no game can produce are set back into range, each with a log line.
    static void ClampLoadedRecord_Func(UserData& _record);
    bool OnLoadUserDataStr_Func(const std::string& _text, std::string& _error) override;
    void OnLoadDefaultUserData_Func(std::shared_ptr<Brindle::FrameWork::UserData_C> _record) override;
    std::shared_ptr<Brindle::FrameWork::UserData_C> NewUserData_Func() override { return std::make_shared<UserData>(); }
};
