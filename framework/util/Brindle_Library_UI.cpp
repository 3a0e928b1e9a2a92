// The UI part of the framework helper class: images, texts, sprites, scroll contents.
#include <SDL.h>

#include "framework/util/Brindle_Library.h"
#include "platform/assets/Sprite.h"
#include "platform/core/ErrorPolicy.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Brindle {

// Reads the current colour, passes it with the new alpha through GetNaturalAlphaColor_Func and
// writes the result back.
void Brindle_Library::SetFade_Func(engine::Graphic* target, float alpha) {
    BRINDLE_RETURN_IF(!target, "Brindle_Library::SetFade_Func", "the graphic is null");
    target->SetColor(GetNaturalAlphaColor_Func(target->GetColor(), alpha));
}

void Brindle_Library::SetFade_Func(engine::SpriteRenderer* target, float alpha) {
    BRINDLE_RETURN_IF(!target, "Brindle_Library::SetFade_Func", "the sprite renderer is null");
    target->SetColor(GetNaturalAlphaColor_Func(target->GetColor(), alpha));
}

void Brindle_Library::SetColorOnBaseAlpha_Func(engine::Image* image, engine::Color color) {
    BRINDLE_RETURN_IF(!image, "Brindle_Library::SetColorOnBaseAlpha_Func", "the image is null");
    // The colour is a by-value copy, so replacing its alpha does not reach the caller. Red with
    // alpha 1, set on an image whose alpha is 0.3, ends as red with alpha 0.3.
    color.a = image->GetColor().a;
    image->SetColor(color);
}

void Brindle_Library::SetNativeSize_Func(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    BRINDLE_RETURN_IF(!image, "Brindle_Library::SetNativeSize_Func", "the image is null");
    // The sprite goes in before the size is set, so that sizing works on the new sprite and not on
    // the one shown before.
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

// Gives the sprite's pixels as a surface that cleans up after itself. A sprite covering its whole
// picture shares that surface, so writing to the result changes the sprite's own picture; a sprite
// covering only part of it gets a fresh copy on each call, which the caller alone owns. Null comes
// back only when there is no sprite or no surface.
std::shared_ptr<SDL_Surface> Brindle_Library::GetTexture_Func(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite || !sprite->Surface()) return nullptr;
    // The sprite's own picture, held through the sprite so it cannot go first.
    std::shared_ptr<SDL_Surface> own(sprite, sprite->Surface());
    if (sprite->CoversPicture()) return own;
    SDL_Surface* copy = sprite->CopyRectPixels();
    // If the copy fails, the result is the whole shared picture, not just the sprite's rectangle.
    if (!copy) return own;
    // The copy has no sprite behind it, so it carries its own deleter, unlike the shared pointer
    // above, which keeps the sprite alive.
    return std::shared_ptr<SDL_Surface>(copy, SDL_FreeSurface);
}

void Brindle_Library::SetFill(engine::Image* image, float amount) {
    BRINDLE_RETURN_IF(!image, "Brindle_Library::SetFill", "the image is null");
    image->SetFillAmount(amount);
}

void Brindle_Library::SetText_Func(engine::Text* text, int value) {
    BRINDLE_RETURN_IF(!text, "Brindle_Library::SetText_Func", "the text is null");
    text->SetText(engine::Format::General(value));
}

void Brindle_Library::SetText_Func(engine::Text* text, float value, int digitNum) {
    BRINDLE_RETURN_IF(!text, "Brindle_Library::SetText_Func", "the text is null");
    // A digitNum of -1 stands for no fixed digit count and picks the general format; other values
    // go to ToString_Func unchanged.
    text->SetText(digitNum == -1 ? engine::Format::General(value) : ToString_Func(value, digitNum));
}

void Brindle_Library::SetText_Func(engine::Text* text, int value, bool isContainComma) {
    BRINDLE_RETURN_IF(!text, "Brindle_Library::SetText_Func", "the text is null");
    text->SetText(isContainComma ? ToString_Func(value) : engine::Format::General(value));
}

// Computes the content height for elemNum cells and hands the row count back through rowNum. The
// grid must not be null.
float Brindle_Library::GetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum, int& rowNum) {
    const float cellWidth = grid->cellSize.x + grid->spacing.x;
    // Twice the grid's local x serves as the available width, and the cast drops a partial column:
    // x 275 with cells of 100 and spacing 10 gives 550 / 110 = 5 columns. A cell width of zero or
    // less gives 0 columns instead of a division by zero.
    const int columns = cellWidth > 0 ? static_cast<int>(2 * grid->transform()->LocalPosition().x / cellWidth) : 0;
    GetScrollRtrfHeightDynamic_Func(elemNum, columns, 1, rowNum);
    // Spacing is counted for each row, the last one included: 3 rows of height 100 with spacing 10
    // make 330.
    return static_cast<float>(rowNum) * (grid->cellSize.y + grid->spacing.y);
}

void Brindle_Library::SetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum,
                                                      float moreUnderSpaceY, engine::RectTransform* rect, int& rowNum,
                                                      float& contentHeight) {
    // contentHeight reports the rows alone; moreUnderSpaceY is added only to the height given to
    // the rect. With 330 and 40 the caller reads 330 while the rect becomes 370.
    contentHeight = GetScrollRtrfHeightDynamic_Func(grid, elemNum, rowNum);
    if (!rect) rect = grid->gameObject()->rectTransform();
    if (rect) SetHeight_Func(rect, contentHeight + moreUnderSpaceY);
}

// Sizes a vertical list and returns the height, even when no rect is found to apply it to. Three
// elements of 100 with spacing 10 and padding 5 above and below give 300 + 20 + 10 = 330.
float Brindle_Library::SetScrollRtrfHeightDynamic_Func(const engine::VerticalLayoutGroup* layout, int elemNum,
                                                       float elemHeight, engine::RectTransform* rect) {
    if (!layout) return 0;
    // A negative count is treated as an empty list, so it cannot shrink the height below the
    // padding.
    const int n = std::max(elemNum, 0);
    // No element, no spacing: an empty list is as high as its padding.
    const float height = static_cast<float>(n) * elemHeight + layout->spacing * static_cast<float>(std::max(n - 1, 0)) +
                         static_cast<float>(layout->padding.top + layout->padding.bottom);
    if (!rect) rect = layout->gameObject()->rectTransform();
    if (rect) SetHeight_Func(rect, height);
    return height;
}

void Brindle_Library::SetScrollValue_Func(engine::ScrollRect* scrollRect, float value, ScrollRectDir dir) {
    BRINDLE_RETURN_IF(!scrollRect, "Brindle_Library::SetScrollValue_Func", "the scroll rect is null");
    // A direction that is neither of these two leaves the scroll position untouched.
    if (dir == ScrollRectDir::Horizontal) scrollRect->SetHorizontalNormalizedPosition(value);
    if (dir == ScrollRectDir::Vertical) scrollRect->SetVerticalNormalizedPosition(value);
}

}  // namespace Brindle
