/*
 * Rewrites a label whenever the user system reports a language change. OnEnable tries to
 * subscribe, and Start tries once more in case the user system was not ready by then; until a
 * subscription exists the label is written directly. OnDisable undoes the subscription, and
 * subscribed_ keeps the two in step.
 */
#include "framework/localization/LczPreview_Script.h"

#include "framework/user/UserSystem_Manager.h"
#include "platform/core/SceneObject.h"

namespace Brindle::FrameWork {

void LczPreview_Script::Awake() {
    // A label assigned in the scene wins over the one on this object.
    if (!tmpLczData.tmp) tmpLczData.SetTmp_Func(gameObject()->GetComponent<engine::Text>());
    // Bound once and kept, so that OnDisable unsubscribes with the same action that was
    // subscribed.
    langAction_ = Action<engine::SystemLanguage>::Bind(this, &LczPreview_Script::OnLangChanged_Func);
}

void LczPreview_Script::OnEnable() {
    if (!TrySubscribe_Func()) tmpLczData.OnLcz_Func();  // written now, and again at Start once the user system is up
}

void LczPreview_Script::Start() {
    // Does nothing if OnEnable has already subscribed, so the action is not added twice.
    if (!subscribed_ && TrySubscribe_Func()) return;
    if (!subscribed_) tmpLczData.OnLcz_Func();
}

bool LczPreview_Script::TrySubscribe_Func() {
    UserSystem_Manager* user = UserSystem_Manager::Instance.Get();
    // The user data and the observable are tested as well, because the manager can exist before
    // they do.
    if (!user || !user->GetUserData() || !user->GetCommon().langChangedObs) return false;
    user->GetCommon().Subscribe_LangTypeChanged_Func(langAction_, true);
    subscribed_ = true;
    return true;
}

void LczPreview_Script::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    // The manager or its observable may already be gone at this point, for instance during
    // teardown.
    if (UserSystem_Manager* user = UserSystem_Manager::Instance.Get()) {
        if (user->GetCommon().langChangedObs) user->GetCommon().Unsubscribe_LangTypeChanged_Func(langAction_);
    }
}

// The language argument is not needed, as the text is looked up afresh through the localization
// manager.
void LczPreview_Script::OnLangChanged_Func(engine::SystemLanguage) { tmpLczData.OnLcz_Func(); }

void LczPreview_Script::SetLczKey_Func(std::string _key) {
    tmpLczData.lczKey = std::move(_key);
    tmpLczData.OnLcz_Func();
}

BRINDLE_REGISTER(LczPreview_Script)

}  // namespace Brindle::FrameWork
