/*
 * Picks one event for a begin request and runs its steps until none is left. Events are first
 * filed by begin type; a request then filters, ranks and checks that type's list and starts the
 * winner. currentEvtClass marks the system as busy, and requests made meanwhile are queued. After
 * that, control passes through OnStep_Func, called by the actions themselves, which runs one step
 * per call and finally ends the event and takes up a waiting request.
 */
#include "framework/dialogue/EventSystem_Manager.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Event {

EventSystem_Manager::~EventSystem_Manager() = default;

void EventSystem_Manager::Init_Func(int _layer) {
    if (_layer == 0) {
        Instance = this;
        // Emptied on layer 0 so that the registration on layer 2 starts from nothing and does not
        // file events twice.
        beginTypeByEvtClassListDic.clear();
        activeReserveEvtClassList.clear();
        onBeginReserveQueue.clear();
        Deactivate_Func(true);
    } else if (_layer == 2) {
        for (Event_Script* evt : GetGroupClassArr()) ActivateEvent_Func(evt);
    }
}

// Files the event once for each of its begin components, under that component's type. A
// non-repeatable event that the project's record calls cleared is left out, so no request can find
// it.
void EventSystem_Manager::ActivateEvent_Func(Event_Script* _evt) {
    if (!_evt) return;
    if (!_evt->IsRepeat() && IsClearedEvent_Func(_evt->GetEventKey())) return;
    if (_evt->GetStepClassArr().empty()) {
        engine::Log::Warning("EventSystem_Manager: the event '" + _evt->GetEventKey() +
                             "' has no steps; it ends as soon as it begins");
    }
    for (const auto& b : _evt->GetBeginClassArr()) {
        if (!b) {
            engine::Log::Warning("EventSystem_Manager: the event '" + _evt->GetEventKey() +
                                 "' names a missing begin component");
            continue;
        }
        beginTypeByEvtClassListDic[b->GetBeginType()].push_back(_evt);
    }
}

std::vector<Event_Script*> EventSystem_Manager::GetEventList_Func(BeginType _beginType) const {
    std::vector<Event_Script*> out;
    auto it = beginTypeByEvtClassListDic.find(_beginType);
    if (it == beginTypeByEvtClassListDic.end()) return out;
    for (const auto& e : it->second) {
        if (e) out.push_back(e.Get());
    }
    return out;
}

EventSystem_Manager::LayerType EventSystem_Manager::GetLayerType_Func(BeginType _beginType) {
    for (const BeginLayerData& d : beginLayerDataArr) {
        if (d.beginType == _beginType) return d.layerType;
    }
    // Remembers the types already reported, so each one is logged once and not on every request.
    if (std::find(warnedBeginTypes.begin(), warnedBeginTypes.end(), _beginType) == warnedBeginTypes.end()) {
        warnedBeginTypes.push_back(_beginType);
        engine::Log::Warning("EventSystem_Manager: the begin type " + std::to_string(_beginType.ID) +
                             " has no layer type in beginLayerDataArr; its events are taken in list order");
    }
    return LayerType::None;
}

EventSystem_Manager::ResultType EventSystem_Manager::OnBegin_Func(BeginType _beginType) {
    Event_Script* evt = nullptr;
    return OnBeginFiltered_Func(
        _beginType, [](Event_Begin*) { return true; }, false, evt);
}

// Returns None when the request was queued, Empty when no begin component accepts, ConditionFail
// when the conditions rule out the candidates, and Actionable when an event was found. A mere
// check is answered even while an event runs, and starts nothing.
EventSystem_Manager::ResultType EventSystem_Manager::OnBeginFiltered_Func(BeginType _beginType, BeginFilter _filter,
                                                                          bool _isJustCheck,
                                                                          Event_Script*& _activateEvtClass) {
    _activateEvtClass = nullptr;
    if (!_isJustCheck && currentEvtClass) {
        // The filter is captured by value because it runs later. The event found then goes into a
        // local, as the caller's reference may no longer exist.
        onBeginReserveQueue.push_back([this, _beginType, _filter] {
            Event_Script* ignored = nullptr;
            OnBeginFiltered_Func(_beginType, _filter, false, ignored);
        });
        return ResultType::None;
    }
    const LayerType layerType = GetLayerType_Func(_beginType);
    auto it = beginTypeByEvtClassListDic.find(_beginType);
    if (it == beginTypeByEvtClassListDic.end() || it->second.empty()) {
        engine::Log::Info("EventSystem_Manager: no event listens to the begin type " + std::to_string(_beginType.ID));
        return ResultType::Empty;
    }
    // The list may change while filters run: walk a copy.
    const std::vector<engine::Ref<Event_Script>> list = it->second;
    activeReserveEvtClassList.clear();
    for (const auto& ref : list) {
        Event_Script* evt = ref.Get();
        if (!evt) continue;
        for (const auto& b : evt->GetBeginClassArr()) {
            // An event enters once per accepting begin component, so it can be listed repeatedly;
            // only the front entry is used in the end.
            if (b && b->GetBeginType() == _beginType && _filter(b.Get())) activeReserveEvtClassList.push_back(evt);
        }
    }
    if (activeReserveEvtClassList.empty()) return ResultType::Empty;

    auto byLayer = [](Event_Script* a, Event_Script* b) { return a->GetLayer() > b->GetLayer(); };
    // Condition ranks before testing conditions, Action afterwards. Say A has layer 10 and fails
    // its conditions, and B has layer 5 and meets them: Condition keeps only A and returns
    // ConditionFail, while Action drops A and starts B. With None, the first event in list order
    // that meets its conditions wins. The stable sort keeps list order among equal layers.
    if (layerType == LayerType::Condition) {
        std::stable_sort(activeReserveEvtClassList.begin(), activeReserveEvtClassList.end(), byLayer);
        activeReserveEvtClassList.resize(1);
    }
    std::erase_if(activeReserveEvtClassList, [](Event_Script* e) { return !e->IsConditionDone_Func(); });
    if (activeReserveEvtClassList.empty()) return ResultType::ConditionFail;

    if (layerType == LayerType::Action) {
        std::stable_sort(activeReserveEvtClassList.begin(), activeReserveEvtClassList.end(), byLayer);
    }
    Event_Script* evt = activeReserveEvtClassList.front();
    activeReserveEvtClassList.clear();
    _activateEvtClass = evt;
    if (_isJustCheck) return ResultType::Actionable;
    // Set before OnEvent_Func, so that requests raised by the event's own actions are queued
    // instead of starting a second event.
    currentEvtClass = evt;
    currentStepID = 0;
    OnEvent_Func(evt);
    return ResultType::Actionable;
}

// With two steps, the first call runs step 0, the second runs step 1 and the third ends the event.
void EventSystem_Manager::OnStep_Func() {
    Event_Script* evt = currentEvtClass.Get();
    if (!evt) return;
    const auto& steps = evt->GetStepClassArr();
    if (currentStepID < static_cast<int>(steps.size())) {
        Event_Step* step = steps[currentStepID].Get();
        // Advanced before the actions run: an action may call OnStep_Func at once and must reach
        // the following step, not this one again. IsHaveNextStep_Func relies on this too.
        ++currentStepID;
        if (!step) {
            engine::Log::Warning("EventSystem_Manager: the event '" + evt->GetEventKey() + "' names a missing step " +
                                 std::to_string(currentStepID - 1) + "; it is skipped");
            OnStep_Func();
            return;
        }
        // An action may end the event (or start another): copy the list.
        const std::vector<engine::Ref<EventStep_Action>> actions = step->GetActionClassArr();
        if (actions.empty()) {
            // A step without actions has nobody to advance the event, so it is passed over here.
            OnStep_Func();
            return;
        }
        for (size_t i = 0; i < actions.size(); ++i) {
            if (EventStep_Action* a = actions[i].Get()) {
                a->OnAction_Func(i + 1 == actions.size());
            } else if (i + 1 == actions.size()) {
                // The last action is the one expected to advance the event. If it is missing, the
                // manager does so itself, or the event would never go on.
                OnStep_Func();
            }
        }
        return;
    }
    // A finished one-time event is removed from every begin list, since it may be filed under
    // several types.
    if (!evt->IsRepeat()) {
        for (auto& [type, list] : beginTypeByEvtClassListDic) {
            std::erase_if(list, [evt](const engine::Ref<Event_Script>& e) { return e.Get() == evt; });
        }
    }
    currentStepID = 0;
    // Cleared before the project is told, so OnEventDone_Func can begin another event directly. In
    // that case the queue below is left for later.
    currentEvtClass = nullptr;
    OnEventDone_Func(evt->GetEventKey());
    if (!currentEvtClass && !onBeginReserveQueue.empty()) {
        // Taken off the queue before it runs, because the request may start an event that ends at
        // once and returns to this point, where the front must then be the following request.
        std::function<void()> next = std::move(onBeginReserveQueue.front());
        onBeginReserveQueue.pop_front();
        next();
    }
}

bool EventSystem_Manager::IsHaveNextStep_Func(ActionType _actionType) const {
    Event_Script* evt = currentEvtClass.Get();
    if (!evt) return false;
    const auto& steps = evt->GetStepClassArr();
    // currentStepID already points past the running step, so this looks at the one after it. The
    // range is tested first, since on the last step the index equals the number of steps.
    if (currentStepID < 0 || currentStepID >= static_cast<int>(steps.size()) || !steps[currentStepID]) return false;
    for (const auto& a : steps[currentStepID]->GetActionClassArr()) {
        if (a && a->GetActionType() == _actionType) return true;
    }
    return false;
}

}  // namespace Brindle::FrameWork::Event
