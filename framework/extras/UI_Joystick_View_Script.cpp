/*
 * Applies the joystick model's decisions to the scene objects held by a property adapter.
 * Init_Func reports the stick's position to the model, connects the controller and hides the
 * group, so the model must have set modelClass beforehand. Missing adapters or objects are
 * skipped, and position and radius then read as zero.
 */
#include "framework/extras/UI_Joystick_View_Script.h"

namespace Brindle::FrameWork::Extras {

float PropertyAdapter_Joystick_View::GetRadius() const {
    // Half the height is used whatever the width: a base 200 high gives a radius of 100.
    engine::RectTransform* bg = bgRtrf.Get();
    return bg ? bg->Size().y * 0.5f : 0.0f;
}

engine::SceneObject* UI_Joystick_View_Script::stickGroupObj() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->stickGroupObj.Get() : nullptr;
}
engine::RectTransform* UI_Joystick_View_Script::stickRtrf() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->stickRtrf.Get() : nullptr;
}
engine::RectTransform* UI_Joystick_View_Script::bgRtrf() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->bgRtrf.Get() : nullptr;
}

float UI_Joystick_View_Script::GetRadius() const {
    auto* a = propertyAdapterClass.Get();
    return a ? a->GetRadius() : 0.0f;
}

engine::Vector2 UI_Joystick_View_Script::GetStickPos() const {
    engine::RectTransform* s = stickRtrf();
    if (!s) return {};
    const engine::Vector3 p = s->Position();
    return {p.x, p.y};
}

void UI_Joystick_View_Script::Init_Func() {
    if (UI_Joystick_Model_Script* m = modelClass.Get()) m->SetInitStickPos_Func(GetStickPos());
    if (UI_Joystick_Controller_Script* c = controlClass.Get()) {
        // A model already assigned to the controller is kept; only an empty link is filled, before
        // the controller's own setup runs.
        if (!c->modelClass) c->modelClass = modelClass;
        c->Init_Func();
    }
    // Even an always shown stick starts hidden, until the model's ActivateDone_Func activates the
    // view.
    Deactivate_Func(true);
}

void UI_Joystick_View_Script::Activate_Func() {
    if (engine::SceneObject* g = stickGroupObj()) g->SetActive(true);
    if (UI_Joystick_Controller_Script* c = controlClass.Get()) c->Activate_Func();
}

void UI_Joystick_View_Script::OnDragBegin_Func(engine::Vector2 _inputPos) {
    // The whole group moves to the press, whereas OnDrag_Func and OnDragEnd_Func move the stick
    // alone.
    if (engine::SceneObject* g = stickGroupObj()) g->transform()->SetPosition({_inputPos.x, _inputPos.y, 0});
}

void UI_Joystick_View_Script::OnDrag_Func(engine::Vector2 _stickPos) {
    if (engine::RectTransform* s = stickRtrf()) s->SetPosition({_stickPos.x, _stickPos.y, 0});
}

void UI_Joystick_View_Script::OnDragEnd_Func(engine::Vector2 _initPos) {
    if (engine::RectTransform* s = stickRtrf()) s->SetPosition({_initPos.x, _initPos.y, 0});
}

void UI_Joystick_View_Script::Deactivate_Func(bool) {
    if (engine::SceneObject* g = stickGroupObj()) g->SetActive(false);
}

BRINDLE_REGISTER(PropertyAdapter_Joystick_View)
BRINDLE_REGISTER(UI_Joystick_View_Script)

}  // namespace Brindle::FrameWork::Extras
