#include "platform/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    Vector2 size = sprite_->NativeSize();
    // Anchors stay; the size along each axis becomes the sprite's pixel size.
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

BRINDLE_REGISTER(Image)
BRINDLE_REGISTER(SlicedFilledImage)

}  // namespace engine
