/*
 * Fits a highlight frame over a target, waits for a press and then closes itself. Activate_Func
 * measures the target by parenting the frame to it for a moment, then returns the frame to its own
 * group and starts the intro clip. CallBtn_Func notifies the subscribers and calls
 * Deactivate_Func, which also empties their list, so a listener has to subscribe again for each
 * showing. Init_Func empties the list too, so subscriptions belong after it.
 */
#include "framework/extras/UI_Focus_Manager.h"

#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Extras {

// A pure virtual destructor still needs a body, since destructors of derived classes call it.
UI_Focus_Manager::~UI_Focus_Manager() = default;

bool UI_Focus_Manager::IsActivate() const {
    auto* a = propertyAdapterClass.Get();
    return a && a->groupObj && a->groupObj->ActiveSelf();
}

void UI_Focus_Manager::Init_Func() {
    Instance = this;
    selectedObs = std::make_unique<Observer_Action<>>();
    if (!propertyAdapterClass) {
        engine::Log::Error("UI_Focus_Manager on '" + gameObject()->name + "': propertyAdapterClass is not set");
    }
    Deactivate_Func(true);
}

void UI_Focus_Manager::Activate_Func(engine::Transform* _targetTrf, engine::Vector2 _extraSize) {
    auto* a = propertyAdapterClass.Get();
    if (!a) return;
    if (!_targetTrf) {
        engine::Log::Warning("UI_Focus_Manager: Activate_Func without a target; nothing is framed");
        return;
    }
    engine::SceneObject* group = a->groupObj.Get();
    engine::RectTransform* frame = a->focusRtrf.Get();
    if (group) group->SetActive(true);
    if (frame) {
        // Stretched over the target, then moved to the focus layer where it was.
        frame->SetParent(_targetTrf, false);
        frame->SetAnchorMin({0, 0});
        frame->SetAnchorMax({1, 1});
        frame->SetAnchoredPosition({0, 0});
        // With the anchors at the parent's corners, the size delta is added to the parent's size:
        // a 100 x 40 target with an extra of 20 x 10 gives 120 x 50. The rectangle must be read
        // before the frame leaves the target.
        frame->SetSizeDelta(_extraSize);
        const engine::Rect world = frame->WorldRect();
        frame->SetParent(group ? group->transform() : nullptr, false);
        frame->SetAnchorMin({0.5f, 0.5f});
        frame->SetAnchorMax({0.5f, 0.5f});
        frame->SetSizeDelta(world.Size());
        // The pivot's place inside the rect, in world units.
        const engine::Vector2 pivot = frame->Pivot();
        frame->SetPosition({world.x + world.width * pivot.x, world.y + world.height * pivot.y, 0});
    }
    for (auto& img : a->imgArr) {
        if (img) img->SetAlpha(0);
    }
    if (a->focusAnim) Brindle_Library::Play_Func(a->focusAnim.Get(), false, false, 1);
}

void UI_Focus_Manager::CallBtn_Func() {
    auto* a = propertyAdapterClass.Get();
    // Presses are ignored while the clip plays; without a clip the first press counts at once.
    if (a && a->focusAnim && a->focusAnim->IsPlaying()) return;
    // Notifying comes before closing, because closing clears the subscribers.
    if (selectedObs) selectedObs->Notify_Func();
    Deactivate_Func(false);
}

void UI_Focus_Manager::Deactivate_Func(bool) {
    if (selectedObs) selectedObs->subscriberList.clear();
    auto* a = propertyAdapterClass.Get();
    if (a && a->groupObj) a->groupObj->SetActive(false);
}

void UI_Focus_Manager::Subscribe_Selected_Func(const Action<>& _action) {
    if (!selectedObs) selectedObs = std::make_unique<Observer_Action<>>();
    selectedObs->Subscribe_Func(_action);
}

void UI_Focus_Manager::Unsubscribe_Selected_Func(const Action<>& _action) {
    if (selectedObs) selectedObs->Unsubscribe_Func(_action);
}

BRINDLE_REGISTER(PropertyAdapter_UI_Focus_Script)

}  // namespace Brindle::FrameWork::Extras
