/*
 * Sets colours, sprites, texts and layout sizes of UI elements. The scroll helpers work in two
 * steps: they derive rows and a content height from the element count, then pass the height to
 * SetHeight_Func, which pins the rect to its parent's top edge. The grid and width overloads first
 * work out a column count and then share one row calculation. Setters for graphics, images, texts
 * and scroll rects check for null first, while the rect helpers that set anchors expect a valid
 * rect.
 */
#include "framework/util/Brindle_Library_UI.h"

#include <SDL.h>

#include "framework/util/Brindle_Library_Text.h"
#include "platform/assets/Sprite.h"
#include "platform/core/ErrorPolicy.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Brindle {

using engine::Vector2;
using engine::Vector3;

// Reads the current colour and writes back what GetNaturalAlphaColor_Func makes of it and alpha,
// so the guard must come before the first use of the target.
void Brindle_Library_UI::SetFade_Func(engine::Graphic* target, float alpha) {
    BRINDLE_RETURN_IF(!target, "Brindle_Library::SetFade_Func", "the graphic is null");
    target->SetColor(GetNaturalAlphaColor_Func(target->GetColor(), alpha));
}

void Brindle_Library_UI::SetFade_Func(engine::SpriteRenderer* target, float alpha) {
    BRINDLE_RETURN_IF(!target, "Brindle_Library::SetFade_Func", "the sprite renderer is null");
    target->SetColor(GetNaturalAlphaColor_Func(target->GetColor(), alpha));
}

void Brindle_Library_UI::SetColorOnBaseAlpha_Func(engine::Image* image, engine::Color color) {
    BRINDLE_RETURN_IF(!image, "Brindle_Library::SetColorOnBaseAlpha_Func", "the image is null");
    // The colour was passed by value, so the caller's copy keeps its alpha. An image at alpha 0.4
    // given opaque red ends up red at 0.4.
    color.a = image->GetColor().a;
    image->SetColor(color);
}

void Brindle_Library_UI::SetNativeSize_Func(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    BRINDLE_RETURN_IF(!image, "Brindle_Library::SetNativeSize_Func", "the image is null");
    // The sprite goes in before the resize, since the native size is to be that of the new sprite
    // and not of the previous one.
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

// Gives the sprite's picture as a surface with shared ownership, or null without a sprite or
// surface. The result is either the sprite's own surface or a separate copy of its part, so
// writing to it may change what the sprite shows.
std::shared_ptr<SDL_Surface> Brindle_Library_UI::GetTexture_Func(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->Surface()) return nullptr;
    // The sprite's own picture, held through the sprite so it cannot go first.
    std::shared_ptr<SDL_Surface> own(sprite, sprite->Surface());
    // A sprite that covers its whole picture needs no copy. The returned pointer shares the
    // sprite's reference count and keeps the sprite alive; it never frees the surface itself.
    if (sprite->CoversPicture()) return own;
    SDL_Surface* copy = sprite->CopyRectPixels();
    // When the copy fails the caller gets the whole picture instead of null.
    if (!copy) return own;
    // The copy belongs to the returned pointer alone, so it needs SDL_FreeSurface as its deleter;
    // the default delete would be wrong for an SDL surface.
    return std::shared_ptr<SDL_Surface>(copy, SDL_FreeSurface);
}

void Brindle_Library_UI::SetFill(engine::Image* image, float amount) {
    BRINDLE_RETURN_IF(!image, "Brindle_Library::SetFill", "the image is null");
    image->SetFillAmount(amount);
}

void Brindle_Library_UI::SetText_Func(engine::Text* text, int value) {
    BRINDLE_RETURN_IF(!text, "Brindle_Library::SetText_Func", "the text is null");
    text->SetText(engine::Format::General(value));
}

void Brindle_Library_UI::SetText_Func(engine::Text* text, float value, int digitNum) {
    BRINDLE_RETURN_IF(!text, "Brindle_Library::SetText_Func", "the text is null");
    // A digitNum of -1 is a marker for the general format, not a count. Other values go to
    // ToString_Func: 3.14159 with 2 shows "3.14", and 0 shows "3".
    text->SetText(digitNum == -1 ? engine::Format::General(value)
                                 : Brindle_Library_Text::ToString_Func(value, digitNum));
}

void Brindle_Library_UI::SetText_Func(engine::Text* text, int value, bool isContainComma) {
    BRINDLE_RETURN_IF(!text, "Brindle_Library::SetText_Func", "the text is null");
    text->SetText(isContainComma ? Brindle_Library_Text::ToString_Func(value) : engine::Format::General(value));
}

float Brindle_Library_UI::GetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum,
                                                          int& rowNum) {
    // One column takes a cell plus one spacing.
    const float cellWidth = grid->cellSize.x + grid->spacing.x;
    // Twice the grid's local x serves as the usable width, so the column count depends on where
    // the grid is placed. At x 250 with 90 wide cells and a spacing of 10, 500 / 100 gives 5
    // columns. A cell width of 0 or less gives 0 columns, which avoids the division and means one
    // element per row.
    const int columns = cellWidth > 0 ? static_cast<int>(2 * grid->transform()->LocalPosition().x / cellWidth) : 0;
    // Called for rowNum alone: the height of 1 is a filler and the returned height is not used.
    GetScrollRtrfHeightDynamic_Func(elemNum, columns, 1, rowNum);
    // Each row counts with its spacing, the last one included: 3 rows of 80 with a spacing of 10
    // make 270.
    return static_cast<float>(rowNum) * (grid->cellSize.y + grid->spacing.y);
}

void Brindle_Library_UI::SetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum,
                                                         float moreUnderSpaceY, engine::RectTransform* rect,
                                                         int& rowNum, float& contentHeight) {
    // contentHeight leaves out moreUnderSpaceY, which is added to the rect only. Both outputs are
    // set even if no rect is found below.
    contentHeight = GetScrollRtrfHeightDynamic_Func(grid, elemNum, rowNum);
    if (!rect) rect = grid->gameObject()->rectTransform();
    if (rect) SetHeight_Func(rect, contentHeight + moreUnderSpaceY);
}

// Adds up elements, the gaps between them and the padding: 3 elements of 50, a spacing of 10 and a
// padding of 5 at top and bottom make 150 + 20 + 10 = 180. A null layout gives 0 and changes no
// rect.
float Brindle_Library_UI::SetScrollRtrfHeightDynamic_Func(const engine::VerticalLayoutGroup* layout, int elemNum,
                                                          float elemHeight, engine::RectTransform* rect) {
    if (!layout) return 0;
    // A negative count is treated as an empty list, so it cannot shrink the height below the
    // padding.
    const int n = std::max(elemNum, 0);
    // No element, no spacing: an empty list is as high as its padding.
    const float height = static_cast<float>(n) * elemHeight + layout->spacing * static_cast<float>(std::max(n - 1, 0)) +
                         static_cast<float>(layout->padding.top + layout->padding.bottom);
    // Without a rect the layout's own one is resized; if there is none either, the height is still
    // returned.
    if (!rect) rect = layout->gameObject()->rectTransform();
    if (rect) SetHeight_Func(rect, height);
    return height;
}

void Brindle_Library_UI::SetScrollValue_Func(engine::ScrollRect* scrollRect, float value, ScrollRectDir dir) {
    BRINDLE_RETURN_IF(!scrollRect, "Brindle_Library::SetScrollValue_Func", "the scroll rect is null");
    if (dir == ScrollRectDir::Horizontal) scrollRect->SetHorizontalNormalizedPosition(value);
    if (dir == ScrollRectDir::Vertical) scrollRect->SetVerticalNormalizedPosition(value);
}

// Blends from white to the colour: value 0 gives white and 1 the colour itself. A red of 0.2 at
// value 0.5 gives 1 - 0.8 * 0.5 = 0.6. The value is not clamped, and the result is opaque whatever
// alpha came in.
engine::Color Brindle_Library_UI::GetGradientColor_Func(engine::Color color, float value) {
    return {1 - (1 - color.r) * value, 1 - (1 - color.g) * value, 1 - (1 - color.b) * value, 1};
}

void Brindle_Library_UI::SetHeight_Func(engine::RectTransform* rect, float height) {
    // Both anchors lie on the parent's top edge and span its width. The size delta adds to the
    // anchored area, which has no height here, so its y is the full height and an x of 0 keeps the
    // parent's width.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, height});
}

void Brindle_Library_UI::SetStretch_Func(engine::RectTransform* rect, bool isScaleReset) {
    // Also clears z, which the 2D anchored position below cannot do. It comes first so that the
    // anchored position has the last word on x and y.
    rect->SetLocalPosition(Vector3::Zero());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    if (isScaleReset) rect->SetLocalScale(Vector3::One());
}

// Anchors are fractions of the parent, with (0, 0) at the bottom left and y growing upwards. None
// gives (0, 0), the same as BottomLeft.
Vector2 Brindle_Library_UI::GetAnchor_Func(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft: return {0, 1};
        case Pivot::Top: return {0.5f, 1};
        case Pivot::TopRight: return {1, 1};
        case Pivot::Left: return {0, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1, 0.5f};
        case Pivot::BottomLeft: return {0, 0};
        case Pivot::Bottom: return {0.5f, 0};
        case Pivot::BottomRight: return {1, 0};
        case Pivot::None: break;
    }
    return {0, 0};
}

void Brindle_Library_UI::SetAnchor_Func(engine::RectTransform* rect, Pivot pivot) {
    Vector2 a = GetAnchor_Func(pivot);
    // The same point for both anchors means the rect does not stretch with its parent.
    SetAnchor_Func(rect, a, a);
}

void Brindle_Library_UI::SetAnchor_Func(engine::RectTransform* rect, Vector2 anchorMin, Vector2 anchorMax) {
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
}

float Brindle_Library_UI::GetScrollRtrfHeightDynamic_Func(int elemNum, int columnNum, float elemHeight, int& rowNum) {
    if (columnNum > 0) {
        // Rounds up, so a partly filled row counts: 10 elements in 4 columns give 2 + 1 = 3 rows,
        // and 8 give exactly 2.
        rowNum = elemNum / columnNum + (elemNum % columnNum != 0 ? 1 : 0);
    } else {
        // Without a usable column count each element gets a row of its own, which also avoids
        // dividing by zero.
        rowNum = elemNum;
    }
    return static_cast<float>(rowNum) * elemHeight;
}

// The returned height is that of the rows alone, while the rect also gets moreUnderSpaceY: 3 rows
// of 100 with 20 extra return 300 and set 320.
float Brindle_Library_UI::SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, int columnNum,
                                                          float elemHeight, float moreUnderSpaceY, int& rowNum) {
    float height = GetScrollRtrfHeightDynamic_Func(elemNum, columnNum, elemHeight, rowNum);
    SetHeight_Func(rect, height + moreUnderSpaceY);
    return height;
}

float Brindle_Library_UI::SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, float scrollWidth,
                                                          float elemWidth, float elemHeight, float moreUnderSpaceY,
                                                          int& rowNum) {
    // Only whole columns count: a width of 320 with 100 wide elements gives 3. A view narrower
    // than one element gives 0, which the row calculation treats as one element per row.
    int columns = elemWidth > 0 ? static_cast<int>(scrollWidth / elemWidth) : 0;
    return SetScrollRtrfHeightDynamic_Func(rect, elemNum, columns, elemHeight, moreUnderSpaceY, rowNum);
}

}  // namespace Brindle
