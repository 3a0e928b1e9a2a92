/*
 * Turns pointer events into calls: a down sets the pressed state that Tint reads, an up clears it,
 * and a click goes through Press, which runs the scene's handlers before the listeners added by
 * code. Each call runs inside World::Guard, and both lists are copied before they are walked.
 */
#include "platform/ui/Button.h"

#include "platform/core/World.h"

namespace engine {

int Button::AddListener(std::function<void()> f) {
    int token = nextToken_++;
    listeners_.emplace_back(token, std::move(f));
    return token;
}

void Button::RemoveListener(int token) {
    // Tokens count up from 1 and are not handed out again, so an unknown or already removed token
    // matches nothing.
    std::erase_if(listeners_, [token](const auto& p) { return p.first == token; });
}

Graphic* Button::TargetGraphic() const { return gameObject()->GetComponent<Graphic>(); }

Color Button::Tint() const {
    if (transition == Transition::None) return Color::White();
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Press() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // A handler may change the list (or destroy the button); call a copy.
    std::vector<ButtonCall> calls = onClick;
    for (const ButtonCall& c : calls) {
        World::Guard(this, "click handler", [&] { c.Invoke(); });
    }
    auto listeners = listeners_;
    for (auto& [token, f] : listeners) {
        World::Guard(this, "click listener", f);
    }
}

void Button::OnPointerDown(PointerEventData& e) {
    pressed_ = interactable;
    e.used = true;
}
void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Button::OnPointerClick(PointerEventData& e) {
    e.used = true;
    Press();
}

BRINDLE_REGISTER(Button)

}  // namespace engine
