/*
 * Keeps the window size in file-level variables and derives the scale and the canvas rect from
 * them on each call, so a resize needs no further update.
 */
#include "platform/ui/Viewport.h"

#include <algorithm>

namespace engine {
namespace {
int windowW = 1920;
int windowH = 1080;
}  // namespace

void Viewport::SetWindowSize(int width, int height) {
    // At least one pixel keeps Scale() above zero, which WindowToCanvas divides by.
    windowW = std::max(1, width);
    windowH = std::max(1, height);
}
int Viewport::WindowWidth() { return windowW; }
int Viewport::WindowHeight() { return windowH; }

float Viewport::Scale() {
    // A 1920 x 1200 window gives min(1, 1.11) = 1, leaving 60 pixel bars above and below.
    return std::min(static_cast<float>(windowW) / kCanvasWidth, static_cast<float>(windowH) / kCanvasHeight);
}

Rect Viewport::CanvasRectInWindow() {
    float s = Scale();
    float w = kCanvasWidth * s, h = kCanvasHeight * s;
    return {(static_cast<float>(windowW) - w) / 2, (static_cast<float>(windowH) - h) / 2, w, h};
}

Vector2 Viewport::WindowToCanvas(Vector2 p) {
    Rect r = CanvasRectInWindow();
    float s = Scale();
    return {(p.x - r.x) / s, kCanvasHeight - (p.y - r.y) / s};
}

Vector2 Viewport::CanvasToWindow(Vector2 c) {
    Rect r = CanvasRectInWindow();
    float s = Scale();
    return {r.x + c.x * s, r.y + (kCanvasHeight - c.y) * s};
}

}  // namespace engine
