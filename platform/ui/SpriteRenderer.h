#pragma once
// A sprite in the world, drawn through the camera at its pixel size times the
// object's scale (one world unit is one canvas pixel), centred on the object.
// Higher sorting orders draw on top.
#include "platform/assets/Assets.h"
#include "platform/core/SceneObject.h"

namespace engine {

class SpriteRenderer : public Component {
    BRINDLE_COMPONENT(SpriteRenderer, Component)
public:
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // The drawn area in world space (ignores rotation); empty without a sprite.
    Rect WorldBounds() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("sprite", sprite_);
        v.Field("color", color_);
        v.Field("sortingOrder", sortingOrder);
        v.Field("flipX", flipX);
        v.Field("flipY", flipY);
    }

private:
    SpritePtr sprite_;
    Color color_ = Color::White();
};

}  // namespace engine
