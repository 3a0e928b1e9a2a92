#pragma once
// A sprite drawn in its rect: simple (stretched), sliced (nine-slice borders kept),
// tiled (repeated at its pixel size from the rect's lower-left corner) or filled
// (a part shown: horizontal, vertical or radial 360, from an origin).
#include "platform/assets/Assets.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    BRINDLE_COMPONENT(Image, Graphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    // Horizontal: Left = 0, Right = 1. Vertical: Bottom = 0, Top = 1.
    // Radial 360: Bottom = 0, Right = 1, Top = 2, Left = 3.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Tiles and slice borders are the sprite's pixels divided by this.
    float pixelsPerUnitMultiplier = 1;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Sizes the rect to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

    template <class V>
    void Reflect(V& v) {
        v.Field("sprite", sprite_);
        v.Field("imageType", type);  // "type" names the component in scene files
        v.Field("fillMethod", fillMethod);
        v.Field("fillOrigin", fillOrigin);
        v.Field("fillAmount", fillAmount_);
        v.Field("fillClockwise", fillClockwise);
        v.Field("preserveAspect", preserveAspect);
        v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
        v.Method("SetNativeSize", &Image::SetNativeSize);
    }

private:
    SpritePtr sprite_;
    float fillAmount_ = 1;
};

// A sliced image that is also filled horizontally or vertically: the nine-slice
// drawing clipped to the filled part of its rect.
class SlicedFilledImage : public Image {
    BRINDLE_COMPONENT(SlicedFilledImage, Image)
public:
    SlicedFilledImage() { type = Type::Sliced; }
};

}  // namespace engine
