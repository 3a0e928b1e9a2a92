/*
 * Remembers the latest pressed button so that it can be released without a real pointer event.
 */
#include "framework/ui/UI_BaseButton_Manager.h"

#include "framework/ui/UI_BaseButton_Script.h"

namespace Brindle::UI {

void UI_BaseButton_Manager::OnPointerDown_Func(UI_BaseButton_Script* _btn) { currentBaseBtn = _btn; }

void UI_BaseButton_Manager::OnPointerUp_Func(UI_BaseButton_Script* _btn) {
    if (currentBaseBtn.Get() == _btn) currentBaseBtn = nullptr;
}

void UI_BaseButton_Manager::OPointerCancle_Func() {
    UI_BaseButton_Script* btn = currentBaseBtn.Get();
    if (!btn) return;
    // Cleared first, so the OnPointerUp_Func reached through btn->OnPointerUp finds nothing left
    // to clear.
    currentBaseBtn = nullptr;
    engine::PointerEventData e;
    e.pointerPress = btn->gameObject();
    btn->OnPointerUp(e);
}

}  // namespace Brindle::UI
