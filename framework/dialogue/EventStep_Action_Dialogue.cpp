/*
 * Shows a dialogue as one step of an event and holds the event until that dialogue is over. The
 * action looks up its row and hands the dialogue system two callbacks, one for answers and one for
 * the end. Both lead to the event system's OnStep_Func, but on separate paths, so that one
 * finished dialogue moves the event on by one step.
 */
#include "framework/dialogue/EventStep_Action_Dialogue.h"

#include "framework/dialogue/DialogueSystem_Manager.h"
#include "framework/dialogue/EventSystem_Manager.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Event {

void EventStep_Action_Dialogue::OnActionOverride_Func() {
    Dialogue::DialogueSystem_Manager* dialogue = Dialogue::DialogueSystem_Manager::Instance.Get();
    EventSystem_Manager* events = EventSystem_Manager::Instance.Get();
    Dialogue::IDB_Dialogue* table = dialogue ? dialogue->GetDialogueDB_Func() : nullptr;
    Dialogue::IDialogueData* row = nullptr;
    if (!dialogue || !table || !table->TryGetData_Func(dialKey, row) || !row) {
        // Nothing would ever close, so the event would hang: it goes on instead.
        engine::Log::Warning("EventStep_Action_Dialogue on '" + gameObject()->name + "': " +
                             (dialogue ? "the dialogue table has no line '" + dialKey + "'"
                                       : std::string("no dialogue system to show the line '") + dialKey + "'") +
                             "; the event goes on");
        if (events) events->OnStep_Func();
        return;
    }
    // The dialogue system keeps the callbacks beyond this call, so they hold a reference and test
    // it each time instead of capturing this.
    engine::Ref<EventStep_Action_Dialogue> self = this;
    dialogue->OnDialogue_Func(
        row,
        [self](const std::string& key, int id, const std::string& callbackKey, const std::optional<std::string>& next) {
            EventStep_Action_Dialogue* a = self.Get();
            // A missing next key becomes an empty string, which OnAwnser_Func reads as the end of
            // the dialogue. If the action is gone, true lets the dialogue carry on alone.
            return a ? a->OnAwnser_Func(key, id, callbackKey, next.value_or(std::string{})) : true;
        },
        [self](const std::string& key, const std::string& groupKey) {
            // The dialogue system passes the row key first, OnDone_Func takes the group key first,
            // hence the swap.
            if (EventStep_Action_Dialogue* a = self.Get()) a->OnDone_Func(groupKey, key);
        });
}

bool EventStep_Action_Dialogue::OnAwnser_Func(const std::string&, int, const std::string&,
                                              const std::string& _nextDialKey) {
    if (!Dialogue::DialogueExtension::IsNullOrWhiteSpace_Func(_nextDialKey)) return true;
    EventSystem_Manager* events = EventSystem_Manager::Instance.Get();
    if (events && events->IsHaveNextStep_Func(ActionType_Dialogue)) {
        // The next step's dialogue opens from within this call and replaces the callbacks, so this
        // action's OnDone_Func is not run as well. Returning false then keeps the dialogue system
        // from closing what has just opened.
        events->OnStep_Func();
        return false;
    }
    // With no line to follow, the dialogue system now closes the dialogue, and OnDone_Func
    // advances the event.
    return true;
}

void EventStep_Action_Dialogue::OnDone_Func(const std::string&, const std::string&) {
    if (EventSystem_Manager* events = EventSystem_Manager::Instance.Get()) events->OnStep_Func();
}

BRINDLE_REGISTER(EventStep_Action_Dialogue)

}  // namespace Brindle::FrameWork::Event
