#pragma once
// The framework helpers' UI part: colours, images, texts, sprites, rect
// anchors and the heights of scroll contents.
#include <memory>
#include <type_traits>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace engine {
class Graphic;
class GridLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class SpriteRenderer;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace Brindle {

class Brindle_Library_UI {
public:
    enum class Pivot {
        None = 0,
        TopLeft = 1,
        Top = 2,
        TopRight = 3,
        Left = 4,
        Center = 5,
        Right = 6,
        BottomLeft = 7,
        Bottom = 8,
        BottomRight = 9
    };
    enum class ScrollRectDir { None = 0, Vertical = 1, Horizontal = 2 };

    static engine::Color GetGradientColor_Func(engine::Color color, float value);
    static engine::Color GetNaturalAlphaColor_Func(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }

    // Red, green and blue kept, alpha set.
    static void SetFade_Func(engine::Graphic* target, float alpha);
    static void SetFade_Func(engine::SpriteRenderer* target, float alpha);
    static void SetNaturalAlphaColor_Func(engine::Graphic* target, float alpha) { SetFade_Func(target, alpha); }
    static void SetNaturalAlphaColor_Func(engine::SpriteRenderer* target, float alpha) { SetFade_Func(target, alpha); }
    // Red, green and blue from the colour, the image's own alpha kept.
    static void SetColorOnBaseAlpha_Func(engine::Image* image, engine::Color color);
    // Assigns the sprite, then sizes the image to the sprite's pixel size.
    static void SetNativeSize_Func(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    // The sprite's picture when its rect covers the whole picture; otherwise a new
    // surface of the rect's size holding the rect's pixels. When that copy cannot
    // be made, the sprite's picture. The sprite's own picture is shared with the
    // sprite (and keeps it alive); null for no sprite.
    static std::shared_ptr<SDL_Surface> GetTexture_Func(const std::shared_ptr<engine::Sprite>& sprite);
    // setValue / maxValue when both are above 0, else 0.
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static void FillAmount_Func(engine::Image* image,
                                                                                            A setValue, B maxValue) {
        SetFill(image,
                setValue > 0 && maxValue > 0 ? static_cast<float>(setValue) / static_cast<float>(maxValue) : 0.0f);
    }
    static void SetText_Func(engine::Text* text, int value);
    // digitNum -1: the float's general text; otherwise ToString_Func(value, digitNum).
    static void SetText_Func(engine::Text* text, float value, int digitNum);
    // "N0" text when isContainComma, plain otherwise.
    static void SetText_Func(engine::Text* text, int value, bool isContainComma);

    // Columns = integer part of (2 x the grid's local x) / (cell width + horizontal
    // spacing); rows hold elemNum cells (one per row when no column fits);
    // height = rows x (cell height + vertical spacing).
    static float GetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum, int& rowNum);
    static float GetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum) {
        int rows = 0;
        return GetScrollRtrfHeightDynamic_Func(grid, elemNum, rows);
    }
    // Applies SetHeight_Func(rect, height + moreUnderSpaceY) to the given rect,
    // or to the grid's own rect when none is given; reports rows and height.
    static void SetScrollRtrfHeightDynamic_Func(const engine::GridLayoutGroup* grid, int elemNum, float moreUnderSpaceY,
                                                engine::RectTransform* rect, int& rowNum, float& contentHeight);
    // For a vertical layout of elemNum elements of elemHeight: height = n x elemHeight
    // + spacing x (n - 1) + top and bottom padding (no spacing without elements),
    // applied with SetHeight_Func to the given rect or, when none is given, to the
    // layout's own rect. Returns the height; 0 and nothing changed for no layout.
    static float SetScrollRtrfHeightDynamic_Func(const engine::VerticalLayoutGroup* layout, int elemNum,
                                                 float elemHeight, engine::RectTransform* rect = nullptr);
    static void SetScrollValue_Func(engine::ScrollRect* scrollRect, float value, ScrollRectDir dir);
    static void SetScrollValue_Func(engine::ScrollRect* scrollRect, ScrollRectDir dir) {
        SetScrollValue_Func(scrollRect, 1.0f, dir);
    }

    // Stretched across the top of the parent with the given height.
    static void SetHeight_Func(engine::RectTransform* rect, float height);
    static void SetStretch_Func(engine::RectTransform* rect, bool isScaleReset);
    static void SetAnchor_Func(engine::RectTransform* rect, Pivot pivot);
    static void SetAnchor_Func(engine::RectTransform* rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax);
    static engine::Vector2 GetAnchor_Func(Pivot pivot);
    // Rows of elemNum items in columnNum columns (a column count of 0 or less
    // puts one item per row); height = rows x elemHeight.
    static float GetScrollRtrfHeightDynamic_Func(int elemNum, int columnNum, float elemHeight, int& rowNum);
    // The same applied to the rect: SetHeight_Func(rect, height + moreUnderSpaceY).
    static float SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, int columnNum,
                                                 float elemHeight, float moreUnderSpaceY, int& rowNum);
    // Columns = integer part of scrollWidth / elemWidth.
    static float SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, float scrollWidth,
                                                 float elemWidth, float elemHeight, float moreUnderSpaceY, int& rowNum);

private:
    static void SetFill(engine::Image* image, float amount);
};

}  // namespace Brindle
