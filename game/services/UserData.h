/*
 * Defines what the game saves and how it is written and read back. Each class names its fields in
 * a Reflect method, and UserData passes itself to WriteRecord and ReadRecord as one record holding
 * the framework's fields, the progress and the list of currencies. A currency entry also
 * implements the framework's wealth interface, so the purse can work on the saved object itself.
 */
#pragma once
// The game's saved user record: the framework part, the progress and the purse.
#include <limits>
#include <memory>
#include <vector>

#include "framework/user/UserData_C.h"
#include "framework/user/UserSystem_Manager.h"
#include "framework/user/Wealth_C.h"
#include "game/services/WealthType.h"

class UserCommonData {
public:
    bool isTutorialDone = false;
    int tryCount = 0;   // games started
    int bestStage = 1;  // highest stage level reached

    template <class V>
    void Reflect(V& v) {
        v.Field("isTutorialDone", isTutorialDone);
        v.Field("tryCount", tryCount);
        v.Field("bestStage", bestStage);
    }
};

class UserWealthData : public Brindle::FrameWork::UserSystem_Manager::IWealthData<WealthType, int> {
public:
    // An entry built this way has the type None, which the user system drops from a loaded list.
    UserWealthData() = default;
    UserWealthData(WealthType _wealthType, int _quantity) : wealthType(_wealthType), quantity(_quantity) {}

    WealthType wealthType = WealthType::None;
    int quantity = 0;

    WealthType GetWealthType() const override { return wealthType; }
    int GetQuantity() const override { return quantity; }
    // Saturates instead of wrapping past the ends of an int.
    void AddQuantity_Func(int _quantity) override {
        constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
        // The limit is tested by subtraction because the sum itself could overflow. With quantity
        // 2147483600 and 100 to add, the bound is 2147483547, so the result is the maximum.
        if (_quantity > 0 && quantity > kMax - _quantity) {
            quantity = kMax;
        } else if (_quantity < 0 && quantity < kMin - _quantity) {
            quantity = kMin;
        } else {
            quantity += _quantity;
        }
    }
    void SetQuantity_Func(int _quantity) override { quantity = _quantity; }
    bool TryGetSubtract_Func(int _quantity, bool _isJustCheck) override {
        // An exact amount is enough: 30 from 30 leaves 0, while 31 returns false and changes
        // nothing. With _isJustCheck the answer is the same but nothing is taken.
        if (quantity < _quantity) return false;
        if (!_isJustCheck) quantity -= _quantity;
        return true;
    }

    template <class V>
    void Reflect(V& v) {
        v.Field("wealthType", wealthType);
        v.Field("quantity", quantity);
    }
};

class UserData : public Brindle::FrameWork::UserData_C {
public:
    UserCommonData userCommonData;
    std::vector<std::shared_ptr<UserWealthData>> userWealthDataList;

    template <class V>
    void Reflect(V& v) {
        UserData_C::Reflect(v);
        v.Field("userCommonData", userCommonData);
        v.Field("userWealthDataList", userWealthDataList);
    }

    Brindle::FrameWork::UserJson ToJson_Func() const override { return Brindle::FrameWork::WriteRecord(*this); }
    void FromJson_Func(const Brindle::FrameWork::UserJson& _json) override {
        Brindle::FrameWork::ReadRecord(_json, *this);
    }
};
