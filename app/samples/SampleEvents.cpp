/*
 * Passes the scene's events to the event system, logs the ones that end, and carries a dialogue's
 * answer to a later action. The opener starts this by raising its begin type. The two actions meet
 * only through lastAnswer on the SampleEventSystem at Instance, so the answer must come before the
 * result is printed.
 */
#include "SampleEvents.h"

namespace samples {

std::vector<E::Event_Script*> SampleEventSystem::GetGroupClassArr() {
    std::vector<E::Event_Script*> out;
    for (const auto& e : eventArr) {
        if (e) out.push_back(e.Get());
    }
    return out;
}

void SampleEventSystem::OnEventDone_Func(const std::string& _eventKey) {
    cleared.insert(_eventKey);
    if (engine::Text* t = logLabel.Get()) t->SetText(t->GetText() + "이벤트 완료 Event done: " + _eventKey + "\n");
}

void SampleSceneOpener::Update() {
    if (raised) return;
    // Set before the manager is looked up, so there is one attempt even when no manager exists.
    raised = true;
    if (E::EventSystem_Manager* m = E::EventSystem_Manager::Instance.Get()) m->OnBegin_Func(beginType);
}

bool SampleDialogueAction::OnAwnser_Func(const std::string& _dialKey, int _btnID, const std::string& _callbackKey,
                                         const std::string& _nextDialKey) {
    // Stored before the base class handles the answer, so whatever that call starts already reads
    // the new key; an empty key keeps the former one.
    if (!_callbackKey.empty()) {
        if (auto* m = dynamic_cast<SampleEventSystem*>(E::EventSystem_Manager::Instance.Get()))
            m->lastAnswer = _callbackKey;
    }
    return E::EventStep_Action_Dialogue::OnAwnser_Func(_dialKey, _btnID, _callbackKey, _nextDialKey);
}

void SampleResultAction::OnActionOverride_Func() {
    auto* m = dynamic_cast<SampleEventSystem*>(E::EventSystem_Manager::Instance.Get());
    if (engine::Text* t = label.Get()) {
        t->SetText("선택한 답 Answer chosen: " + (m && !m->lastAnswer.empty() ? m->lastAnswer : std::string("-")));
        t->SetColor(color);
    }
}

BRINDLE_REGISTER(SampleEventSystem)
BRINDLE_REGISTER(SampleEvent)
BRINDLE_REGISTER(SampleBegin)
BRINDLE_REGISTER(SampleSceneOpener)
BRINDLE_REGISTER(SampleDialogueAction)
BRINDLE_REGISTER(SampleResultAction)

}  // namespace samples
