#pragma once
// Maps between the window and the canvas. The canvas (reference resolution
// 1920 x 1080) is letterboxed into the window: scaled uniformly to fit and
// centred; canvas pixels have their origin at the bottom-left.
#include "platform/core/Math.h"

namespace engine {

class Viewport {
public:
    static constexpr float kCanvasWidth = 1920;
    static constexpr float kCanvasHeight = 1080;

    static void SetWindowSize(int width, int height);
    static int WindowWidth();
    static int WindowHeight();
    // The canvas's place in the window, in window pixels (origin top-left).
    static Rect CanvasRectInWindow();
    static float Scale();
    // Window pixel (origin top-left) to canvas pixel (origin bottom-left); points in
    // the bars map outside 0..1920 x 0..1080.
    static Vector2 WindowToCanvas(Vector2 windowPixel);
    static Vector2 CanvasToWindow(Vector2 canvasPixel);
};

}  // namespace engine
