/*
 * Runs a panel through opening and closing, either at once or by a clip whose end event finishes
 * the change. Activate_Func and Deactivate_Func start a change and return early when a clip plays;
 * CallAni_Func later routes the clip's event to the matching Done method, which flips isActive.
 * Without a usable clip the Done method is called directly. SetChildRtrf_Func is a separate static
 * helper that finds or builds a stretched child.
 */
#include "framework/ui/UI_Script.h"

#include "framework/util/Brindle_Library.h"
#include "platform/core/World.h"

namespace Brindle::UI {

void UI_Script::Init_Func(int _layer) {
    if (_layer == 0) DeactivateDone_Func(true);
}

void UI_Script::SetGroupShown(bool _isShow) {
    if (groupObj) groupObj->SetActive(_isShow);
}

void UI_Script::Activate_Func() {
    if (!IsAlwaysShow_Func()) SetGroupShown(true);
    // The group is shown before the clip starts, but isActive stays false until ActivateDone_Func,
    // so IsActivate is false during the opening.
    isActive = false;
    if (anim) {
        if (activateClip) {
            Brindle_Library::Play_Func(anim.Get(), activateClip, false, false, 1);
            return;
        }
        if (isRewind && deactivateClip) {
            Brindle_Library::Play_Func(anim.Get(), deactivateClip, true, false, 1);
            return;
        }
    }
    ActivateDone_Func();
}

void UI_Script::ActivateDone_Func() { isActive = true; }

void UI_Script::Deactivate_Func() {
    // While a closing clip plays, the group stays visible and isActive keeps its value;
    // DeactivateDone_Func changes both at the end.
    if (anim) {
        if (deactivateClip) {
            Brindle_Library::Play_Func(anim.Get(), deactivateClip, false, false, 1);
            return;
        }
        if (isRewind && activateClip) {
            Brindle_Library::Play_Func(anim.Get(), activateClip, true, false, 1);
            return;
        }
    }
    DeactivateDone_Func(false);
}

void UI_Script::DeactivateDone_Func(bool) {
    isActive = false;
    if (!IsAlwaysShow_Func()) SetGroupShown(false);
}

bool UI_Script::CallAni_Func(std::string _key) {
    if (_key == ActivateDoneStr) {
        // An event for a state already reached runs nothing but still returns true; false is kept
        // for keys that are not one of the two done events.
        if (!isActive) ActivateDone_Func();
        return true;
    }
    if (_key == DeactivateDoneStr) {
        if (isActive) DeactivateDone_Func(false);
        return true;
    }
    return false;
}

engine::RectTransform* UI_Script::SetChildRtrf_Func(engine::Transform* _parentTrf, const std::string& _name,
                                                    bool _isSiblingFirst) {
    if (!_parentTrf) return nullptr;
    engine::Transform* child = nullptr;
    for (engine::Transform* c : _parentTrf->Children()) {
        if (c->gameObject()->name == _name) {
            child = c;
            break;
        }
    }
    engine::World& world = _parentTrf->gameObject()->world();
    if (child && !child->gameObject()->rectTransform()) {
        // Only a rect transform can be stretched: the plain child is replaced by
        // one with a rectangle, keeping its place, activity and children.
        engine::SceneObject* old = child->gameObject();
        engine::SceneObject* made = world.CreateObject(_name, _parentTrf, true);
        // The replacement takes the old child's index so that the drawing order among the siblings
        // does not change.
        made->transform()->SetSiblingIndex(child->GetSiblingIndex());
        made->SetActive(old->ActiveSelf());
        while (child->ChildCount() > 0) child->GetChild(0)->SetParent(made->transform(), false);
        // Destroyed only after its children have moved, since they would otherwise go with it.
        world.Destroy(old);
        child = made->transform();
    }
    if (!child) child = world.CreateObject(_name, _parentTrf, true)->transform();
    auto* rect = child->gameObject()->rectTransform();
    Brindle_Library::SetStretch_Func(rect, true);
    if (_isSiblingFirst) rect->SetAsFirstSibling();
    return rect;
}

BRINDLE_REGISTER(UI_Script)

}  // namespace Brindle::UI
