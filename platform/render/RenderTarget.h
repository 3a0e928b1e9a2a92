#pragma once
// Where a frame is drawn: an accelerated SDL renderer in a window titled
// "Brindle", or a software renderer into a surface when headless. The canvas is
// letterboxed into the output whatever its size.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/TextCache.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// SDL could not give what drawing needs (no video, no renderer, no file written).
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RenderTarget {
public:
    // A resizable window of this size, titled by the game's AppIdentity unless a
    // title is given; throws RenderError when none can be made.
    static std::unique_ptr<RenderTarget> CreateWindowed(int width, int height, const std::string& title = {});
    // A surface of this size drawn by SDL's software renderer.
    static std::unique_ptr<RenderTarget> CreateHeadless(int width = 1920, int height = 1080);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool Headless() const { return window_ == nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    // Output size in pixels.
    int Width() const;
    int Height() const;
    // The canvas's place in the output (letterboxed), in output pixels, origin top-left.
    Rect CanvasRect() const;
    float CanvasScale() const;
    // Canvas pixel (origin bottom-left) to output pixel (origin top-left).
    Vector2 CanvasToOutput(Vector2 canvas) const;

    // Shows the drawn frame (window only).
    void Present();
    // Saves the drawn frame as PNG; throws RenderError naming the file on failure.
    void SavePng(const std::string& file) const;
    // The drawn frame as an RGBA32 surface (the caller frees it).
    SDL_Surface* ReadPixels() const;

    TextCache& Texts() { return *texts_; }

private:
    RenderTarget() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<TextCache> texts_;
};

}  // namespace engine
