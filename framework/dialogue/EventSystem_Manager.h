#pragma once
// The event system: begin requests by type pick one eligible event whose
// conditions hold and run its steps one after the other. One event runs at a
// time; requests raised meanwhile wait in a queue. Non-repeatable events run
// once and are retired. A start-up system acting on layers 0 and 2; a project
// supplies its events and its record of completed ones.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/dialogue/Event_Script.h"
#include "framework/startup/GameSystem_Manager.h"

namespace Brindle::FrameWork::Event {

class EventSystem_Manager : public engine::Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(EventSystem_Manager, engine::Component)
public:
    enum class ResultType { None = 0, Empty = 1, ConditionFail = 2, Actionable = 3 };
    enum class LayerType { None = 0, Action = 10, Condition = 20 };

    // How the candidates of one begin type are ranked (the event tool's table).
    struct BeginLayerData {
        BeginType beginType;
        LayerType layerType = LayerType::None;
        template <class V>
        void Reflect(V& v) {
            v.Field("beginType", beginType);
            v.Field("layerType", layerType);
        }
    };

    inline static engine::Ref<EventSystem_Manager> Instance;

    std::vector<BeginLayerData> beginLayerDataArr;

    ~EventSystem_Manager() override = 0;

    bool IsActivate() const { return static_cast<bool>(currentEvtClass); }
    Event_Script* GetCurrentEvent() const { return currentEvtClass.Get(); }
    size_t GetReserveCount() const { return onBeginReserveQueue.size(); }

    void Init_Func(int _layer) override;
    virtual void Activate_Func() {}
    virtual void Deactivate_Func(bool) {}
    void ActivateEvent_Func(Event_Script* _evt);

    // Every begin component of the type accepts.
    ResultType OnBegin_Func(BeginType _beginType);
    template <class T>
    ResultType OnBegin_Func(BeginType _beginType, std::function<bool(T*)> _del) {
        Event_Script* evt = nullptr;
        return OnBegin_Func<T>(_beginType, std::move(_del), false, evt);
    }
    template <class T>
    ResultType OnBegin_Func(BeginType _beginType, std::function<bool(T*)> _del, bool _isJustCheck) {
        Event_Script* evt = nullptr;
        return OnBegin_Func<T>(_beginType, std::move(_del), _isJustCheck, evt);
    }
    template <class T>
    ResultType OnBegin_Func(BeginType _beginType, std::function<bool(T*)> _del, bool _isJustCheck,
                            Event_Script*& _activateEvtClass) {
        BeginFilter filter = [del = std::move(_del)](Event_Begin* b) {
            T* t = dynamic_cast<T*>(b);
            return t && (!del || del(t));
        };
        return OnBeginFiltered_Func(_beginType, std::move(filter), _isJustCheck, _activateEvtClass);
    }

    // Runs the next step of the running event, or ends it.
    void OnStep_Func();
    bool IsHaveNextStep_Func(ActionType _actionType) const;

    // The scene's events.
    virtual std::vector<Event_Script*> GetGroupClassArr() = 0;
    // The event was completed before (the project's saved record).
    virtual bool IsClearedEvent_Func(const std::string& _eventKey) = 0;
    // An event has ended; the project records it.
    virtual void OnEventDone_Func(const std::string& _eventKey) = 0;
    virtual void OnEvent_Func(Event_Script*) { OnStep_Func(); }
    virtual LayerType GetLayerType_Func(BeginType _beginType);

    // The eligible events of a begin type, in list order.
    std::vector<Event_Script*> GetEventList_Func(BeginType _beginType) const;

    template <class V>
    void Reflect(V& v) {
        v.Field("beginLayerDataArr", beginLayerDataArr);
    }

private:
    using BeginFilter = std::function<bool(Event_Begin*)>;
    ResultType OnBeginFiltered_Func(BeginType _beginType, BeginFilter _filter, bool _isJustCheck,
                                    Event_Script*& _activateEvtClass);

    engine::Ref<Event_Script> currentEvtClass;
    std::map<BeginType, std::vector<engine::Ref<Event_Script>>> beginTypeByEvtClassListDic;
    int currentStepID = 0;
    std::vector<Event_Script*> activeReserveEvtClassList;
    std::deque<std::function<void()>> onBeginReserveQueue;
    std::vector<BeginType> warnedBeginTypes;
};

}  // namespace Brindle::FrameWork::Event
