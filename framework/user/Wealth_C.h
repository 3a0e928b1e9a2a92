#pragma once
// The currencies of the user record: one entry per wealth type, spent and
// earned through TryGetWealthControl_Func, with a notice of every change.
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/time/Observer_Manager.h"
#include "framework/user/UserSystem_Manager.h"
#include "framework/util/EnumCompare.h"

namespace Brindle::FrameWork {

template <class WealthType, class QuantityType>
class UserSystem_Manager::IWealthData {
public:
    virtual ~IWealthData() = default;
    virtual WealthType GetWealthType() const = 0;
    virtual QuantityType GetQuantity() const = 0;
    virtual void AddQuantity_Func(QuantityType _quantity) = 0;
    virtual void SetQuantity_Func(QuantityType _quantity) = 0;
    // False, changing nothing, when the quantity is below `_quantity`;
    // otherwise true, and the quantity is taken unless `_isJustCheck`.
    virtual bool TryGetSubtract_Func(QuantityType _quantity, bool _isJustCheck) = 0;
};

template <class WealthType, class QuantityType>
class UserSystem_Manager::Wealth_C {
public:
    using IWealthData = UserSystem_Manager::IWealthData<WealthType, QuantityType>;
    using QuantityObs = Observer_Action<WealthType, QuantityType>;
    using ActionType = Action<WealthType, QuantityType>;
    using Map =
        std::unordered_map<WealthType, std::shared_ptr<IWealthData>, EnumCompare<WealthType>, EnumCompare<WealthType>>;

    virtual ~Wealth_C() = default;

    Map iWealthDataDic;
    std::unique_ptr<QuantityObs> quantityChangedObs;

    virtual void Init_Func(int _layer) {
        if (_layer != 0) return;
        iWealthDataDic.clear();
        if (!quantityChangedObs) quantityChangedObs = std::make_unique<QuantityObs>();  // kept by a repeated pass
    }

    // Adds every entry under its wealth type; a type given twice keeps its first entry.
    template <class Entry>
    void SetData_Func(const std::vector<std::shared_ptr<Entry>>& _entries) {
        for (const auto& entry : _entries) {
            if (!entry) continue;
            iWealthDataDic.try_emplace(entry->GetWealthType(), entry);
        }
    }

    void SetData_Func(WealthType _type, QuantityType _quantity) {
        if (auto it = iWealthDataDic.find(_type); it != iWealthDataDic.end()) {
            it->second->SetQuantity_Func(_quantity);
            return;
        }
        AddEntry(_type, _quantity);
    }

    bool TryGetWealthControl_Func(WealthControl _control, WealthType _type, QuantityType _quantity, bool _isJustCheck,
                                  bool _isNotify, bool _isSave) {
        switch (_control) {
            case WealthControl::Spend: {
                auto it = iWealthDataDic.find(_type);
                if (it == iWealthDataDic.end()) return false;
                const bool ok = it->second->TryGetSubtract_Func(_quantity, _isJustCheck);
                if (_isJustCheck) return ok;
                Changed(_type, _isNotify, _isSave);
                return ok;
            }
            case WealthControl::Earn: {
                if (_isJustCheck) return true;
                if (auto it = iWealthDataDic.find(_type); it != iWealthDataDic.end()) {
                    it->second->AddQuantity_Func(_quantity);
                } else {
                    AddEntry(_type, _quantity);
                }
                Changed(_type, _isNotify, _isSave);
                return true;
            }
            case WealthControl::None: break;
        }
        return false;
    }

    // A type without an entry gets one with 0 first.
    QuantityType GetQuantity_Func(WealthType _type) { return Entry(_type).GetQuantity(); }

    void Notify_WealthQuantityChanged_Func(WealthType _type) {
        const QuantityType quantity = GetQuantity_Func(_type);
        if (quantityChangedObs) quantityChangedObs->Notify_Func(_type, quantity);
    }

    // Only for an existing entry; a missing type is ignored.
    virtual void SetQuantity_Func(WealthType _type, QuantityType _quantity, bool _isNotify, bool _isSave) {
        auto it = iWealthDataDic.find(_type);
        if (it == iWealthDataDic.end()) return;
        it->second->SetQuantity_Func(_quantity);
        Changed(_type, _isNotify, _isSave);
    }

    void Subscribe_WealthQuantityChanged_Func(const ActionType& _action) {
        if (quantityChangedObs) quantityChangedObs->Subscribe_Func(_action);
    }
    // Subscribes and calls the action at once with that type and its quantity.
    void Subscribe_WealthQuantityChanged_Func(const ActionType& _action, WealthType _callBackType) {
        Subscribe_WealthQuantityChanged_Func(_action);
        auto it = iWealthDataDic.find(_callBackType);
        _action(_callBackType, it == iWealthDataDic.end() ? QuantityType{} : it->second->GetQuantity());
    }
    void Unsubscribe_WealthQuantityChanged_Func(const ActionType& _action) {
        if (quantityChangedObs) quantityChangedObs->Unsubscribe_Func(_action);
    }

protected:
    // Creates the project's entry, adds it to the record and asks for a save.
    virtual std::shared_ptr<IWealthData> GenerateUserWealthData_Func(WealthType _type, QuantityType _quantity) = 0;

private:
    IWealthData& AddEntry(WealthType _type, QuantityType _quantity) {
        std::shared_ptr<IWealthData> entry = GenerateUserWealthData_Func(_type, _quantity);
        IWealthData& ref = *entry;
        iWealthDataDic.insert_or_assign(_type, std::move(entry));
        return ref;
    }
    IWealthData& Entry(WealthType _type) {
        if (auto it = iWealthDataDic.find(_type); it != iWealthDataDic.end()) return *it->second;
        return AddEntry(_type, QuantityType{});
    }
    void Changed(WealthType _type, bool _isNotify, bool _isSave) {
        if (_isNotify && quantityChangedObs)
            quantityChangedObs->Notify_Func(_type, iWealthDataDic.at(_type)->GetQuantity());
        if (_isSave) UserSystem_Manager::Save_Func(false);
    }
};

}  // namespace Brindle::FrameWork
