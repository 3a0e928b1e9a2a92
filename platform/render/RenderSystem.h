#pragma once
// Draws the world each frame in FramePhase::Render: the camera's background,
// world sprites and particles by sorting order through the camera (equal orders
// in creation order), then the root canvases by sort order, each in hierarchy
// order (a parent before its children, siblings in order). Without a target
// nothing is drawn. It visits only the live renderers and canvases (see
// EnabledComponents), so a frame costs what it draws, not what exists.
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"

namespace engine {

class Image;
class Text;
class SpriteRenderer;
class Camera;
class ParticleSystem;

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;
    static RenderSystem& Of(World& world) { return world.GetSystem<RenderSystem>(); }

    // The target to draw into (not owned; null stops drawing).
    void SetTarget(RenderTarget* target);
    RenderTarget* Target() const { return target_; }
    // Makes and keeps a headless target of this size (tests, headless runs).
    RenderTarget& UseHeadless(int width = 1920, int height = 1080);

    void OnPhase(FramePhase phase) override;
    // Draws one frame now (without presenting it).
    void Draw();
    // Saves the frame of the first Render phase whose unscaled time has reached
    // `seconds` (before it is shown, so it works in a window too).
    void ScreenshotAt(double seconds, std::string file);
    // Saves the last drawn frame now; throws RenderError naming the file.
    void Screenshot(const std::string& file) const;
    // Screenshots that could not be written, as messages naming the file.
    const std::vector<std::string>& Failures() const { return failures_; }
    size_t PendingScreenshots() const { return shots_.size(); }

    // Drawn over every frame after the world (the runner's pause screen);
    // empty: nothing.
    void SetOverlay(std::function<void(RenderTarget&)> overlay) { overlay_ = std::move(overlay); }
    // Draw only the frames a screenshot is due at (headless runs, where no one
    // sees the other frames).
    void SetDrawOnlyForScreenshots(bool on) { onlyForShots_ = on; }
    // While held, no frame is drawn (the window keeps showing the last one)
    // except one asked for by Redraw() or due for a screenshot: a still pause
    // screen is drawn when it changes, not every frame.
    void SetHeld(bool held) { held_ = held; }
    bool Held() const { return held_; }
    void Redraw() { redraw_ = true; }
    // Frames drawn since the target was set.
    long long FramesDrawn() const { return framesDrawn_; }

    struct Stats {
        int sprites = 0, particles = 0, images = 0, texts = 0, drawCalls = 0;
    };
    const Stats& LastFrame() const { return stats_; }

private:
    Affine2D WorldMap(const Transform& t, const Camera* cam) const;
    Affine2D CanvasMap(const Transform& t) const;
    Affine2D OutputMap() const;
    void DrawSprite(SpriteRenderer& r, const Camera* cam);
    void DrawParticles(ParticleSystem& p, const Camera* cam);
    void DrawImage(Image& img);
    void DrawText(Text& txt);
    void LogOnce(const std::string& key, const std::string& message);

    World& world_;
    RenderTarget* target_ = nullptr;
    std::unique_ptr<RenderTarget> owned_;
    std::unique_ptr<Painter> painter_;
    struct Shot {
        double seconds;
        std::string file;
    };
    std::vector<Shot> shots_;
    std::vector<std::string> failures_;
    std::unordered_set<std::string> logged_;
    Stats stats_;
    std::function<void(RenderTarget&)> overlay_;
    bool held_ = false;
    bool redraw_ = false;
    bool onlyForShots_ = false;
    long long framesDrawn_ = 0;
    Color tint_ = Color::White();  // of the graphic being drawn (button states)
};

}  // namespace engine
