#pragma once
// Ordered subscriber lists. Observer_Action notifies its subscribers newest
// first (last index down to 0).
#include <algorithm>
#include <functional>
#include <vector>

#include "framework/time/Action.h"
#include "platform/runtime/Log.h"

namespace Brindle {

template <class SubscriberType>
class Observer_Manager {
public:
    std::vector<SubscriberType> subscriberList;

    // Appends (insertID -1) or inserts at insertID, unless the subscriber is
    // there already and overlap is not allowed. Answers whether it was there.
    bool Subscribe_Func(const SubscriberType& subscriber, int insertID = -1, bool isEnableOverlap = false) {
        const bool present = IsSubscribed_Func(subscriber);
        if (present && !isEnableOverlap) return true;
        if (insertID < 0 || insertID >= static_cast<int>(subscriberList.size())) {
            subscriberList.push_back(subscriber);
        } else {
            subscriberList.insert(subscriberList.begin() + insertID, subscriber);
        }
        return present;
    }
    // Removes the first occurrence; false (and, with isLog, a warning) when absent.
    bool Unsubscribe_Func(const SubscriberType& subscriber, bool isLog = false) {
        auto it = std::find(subscriberList.begin(), subscriberList.end(), subscriber);
        if (it == subscriberList.end()) {
            if (isLog) engine::Log::Warning("Unsubscribe_Func) the subscriber is not subscribed");
            return false;
        }
        subscriberList.erase(it);
        return true;
    }
    bool UnsubscribeAll_Func() {
        if (subscriberList.empty()) return false;
        subscriberList.clear();
        return true;
    }
    bool IsSubscribed_Func(const SubscriberType& subscriber) const {
        return std::find(subscriberList.begin(), subscriberList.end(), subscriber) != subscriberList.end();
    }
    bool IsAnySubcriber_Func() const { return !subscriberList.empty(); }
    int GetSubscriberNum_Func() const { return static_cast<int>(subscriberList.size()); }
    bool HasSubscriber() const { return !subscriberList.empty(); }
    // Oldest first.
    void AccessWholeSubscriber_Func(const std::function<void(SubscriberType&)>& action) {
        for (size_t i = 0; i < subscriberList.size(); ++i) action(subscriberList[i]);
    }

protected:
    // Newest first. A subscriber may unsubscribe itself during the notice; one
    // that removes others makes later indexes skip what moved.
    template <class... Args>
    bool NotifyNewestFirst(Args&&... args) {
        if (subscriberList.empty()) return false;
        for (size_t i = subscriberList.size(); i-- > 0;) {
            if (i >= subscriberList.size()) continue;
            SubscriberType subscriber = subscriberList[i];  // survives its own removal
            subscriber(args...);
        }
        return true;
    }
};

template <class... Args>
class Observer_Action : public Observer_Manager<Action<Args...>> {
public:
    bool Notify_Func(Args... args) { return this->NotifyNewestFirst(args...); }
};

}  // namespace Brindle
