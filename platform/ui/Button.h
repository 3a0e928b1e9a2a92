#pragma once
// A clickable control: a click on its raycast graphic calls the handlers bound
// in the scene and those added by code, when the button is interactable.
#include <functional>
#include <vector>

#include "platform/ui/ButtonCall.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    BRINDLE_COMPONENT(Button, Component)
public:
    // How the button's own graphic shows its state: not at all, or tinted.
    enum class Transition { None = 0, ColorTint = 1 };

    bool interactable = true;
    std::vector<ButtonCall> onClick;
    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    // Handlers added by code; they run after the scene's, in the order added.
    int AddListener(std::function<void()> f);
    void RemoveListener(int token);
    void RemoveAllListeners() { listeners_.clear(); }
    // A click as the pointer would give it (nothing when not interactable or inactive).
    void Press();
    bool IsPressed() const { return pressed_; }
    // The graphic that shows the button (the object's own), if any.
    Graphic* TargetGraphic() const;
    // What the target graphic's colour is multiplied by when drawn.
    Color Tint() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override { pressed_ = false; }

    template <class V>
    void Reflect(V& v) {
        v.Field("interactable", interactable);
        v.Field("onClick", onClick);
        v.Field("transition", transition);
        v.Field("normalColor", normalColor);
        v.Field("pressedColor", pressedColor);
        v.Field("disabledColor", disabledColor);
        v.Method("Press", &Button::Press);
    }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextToken_ = 1;
    bool pressed_ = false;
};

}  // namespace engine
