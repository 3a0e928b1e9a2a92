/*
 * Shows a fill amount as the width of a rect. Init_Func has to run first: it pins the rect to its
 * parent's left edge and stores the references from which both OnFillAmount_Func overloads work.
 */
#include "framework/ui/UI_ImageFillAmount_Script.h"

#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

namespace Brindle::UI {

void UI_ImageFillAmount_Script::Init_Func() {
    engine::RectTransform* rect = gameObject()->rectTransform();
    if (rect) {
        thisRtrf = rect;
        // Keep the place and size the rect had in its parent while moving its anchors to the left edge.
        engine::Vector2 size = rect->Size();
        // With the x of anchors, pivot and position at 0, later width changes move only the right
        // edge. The size is read beforehand because moving the anchors can change it.
        rect->SetAnchorMin({0, rect->AnchorMin().y});
        rect->SetAnchorMax({0, rect->AnchorMax().y});
        rect->SetPivot({0, rect->Pivot().y});
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
        rect->SetSizeWithCurrentAnchors(0, size.x);
        engine::Transform* parent = rect->Parent();
        parentRtrf = parent ? parent->gameObject()->rectTransform() : nullptr;
    }
    if (auto* img = gameObject()->GetComponent<engine::Image>()) {
        thisImg = img;
        img->type = engine::Image::Type::Sliced;
    }
}

// A parent 200 wide and a value of 0.25 give 50. The value isn't clamped, and without a parent
// rect the width is 0.
float UI_ImageFillAmount_Script::TargetWidth(float _value) const {
    return parentRtrf ? parentRtrf->Size().x * _value : 0;
}

engine::Tween UI_ImageFillAmount_Script::OnFillAmount_Func(float _value, float _twnTime) {
    fillAmount = _value;
    if (!thisRtrf) {
        engine::Log::Error("UI_ImageFillAmount_Script on '" + gameObject()->PathName() +
                           "': not initialized (no rect)");
        return {};
    }
    // The x anchors coincide after Init_Func, so the x of the size delta is the width itself.
    engine::Vector2 end{TargetWidth(_value), thisRtrf->SizeDelta().y};
    return engine::Tweens::SizeDeltaTo(thisRtrf.Get(), end, _twnTime);
}

void UI_ImageFillAmount_Script::OnFillAmount_Func(float _value) {
    fillAmount = _value;
    if (thisRtrf) thisRtrf->SetSizeWithCurrentAnchors(0, TargetWidth(_value));
}

BRINDLE_REGISTER(UI_ImageFillAmount_Script)

}  // namespace Brindle::UI
