/*
 * Turns the world's visible objects into Painter calls on one render target, and decides per
 * Render phase whether a frame is drawn at all. OnPhase is the gate: it calls Draw, then the
 * overlay, then writes the due screenshots, and presents last. Inside Draw each kind of object
 * builds an affine map from its local space to output pixels, shapes its picture into QuadPieces
 * and hands both to the painter. The Draw methods share target_, painter_ and tint_, so they run
 * only from Draw, which has checked the target and sets the tint before each graphic.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/EnabledComponents.h"
#include "platform/loop/Time.h"
#include "platform/render/TransformMap.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Mathf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransitionEffect.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/Viewport.h"

namespace engine {

RenderSystem::RenderSystem(World& world) : world_(world) {}
RenderSystem::~RenderSystem() = default;

// The painter is bound to one renderer, so it is rebuilt with each target. A headless target kept
// from UseHeadless is freed as soon as another target, or null, takes its place; a target passed
// in from outside must outlive its use here.
void RenderSystem::SetTarget(RenderTarget* target) {
    target_ = target;
    painter_ = target ? std::make_unique<Painter>(target->Renderer()) : nullptr;
    if (target != owned_.get()) owned_.reset();
}

RenderTarget& RenderSystem::UseHeadless(int width, int height) {
    auto t = RenderTarget::CreateHeadless(width, height);
    RenderTarget* raw = t.get();
    // SetTarget goes before the move into owned_: it repoints target_ and painter_ and then frees
    // the previous headless target. Moving first would destroy that target while both still
    // referred to it.
    SetTarget(raw);
    owned_ = std::move(t);
    return *raw;
}

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Render || !target_) return;
    // The clock is read once, so the test for a due shot and the loop that saves shots agree on
    // which are due. The 1e-9 slack keeps a shot from slipping a frame through rounding, as when
    // 0.3 is reached as 0.29999999999999998.
    double now = Time::UnscaledTimePrecise();
    bool shotDue = std::any_of(shots_.begin(), shots_.end(), [now](const Shot& s) { return now + 1e-9 >= s.seconds; });
    // This test comes before the held one, so in this mode a Redraw() request draws nothing and
    // stays pending.
    if (onlyForShots_ && !shotDue) return;
    if (held_ && !redraw_ && !shotDue) return;
    // Cleared before drawing, so that a Redraw() called from the overlay counts for the next
    // frame.
    redraw_ = false;
    Draw();
    if (overlay_) overlay_(*target_);
    ++framesDrawn_;
    // Shots are taken after the overlay, so they show it, and before Present, while the back
    // buffer still holds this frame. A shot that fails is recorded and erased like one that
    // succeeds, so it is not tried again every frame.
    for (auto it = shots_.begin(); it != shots_.end();) {
        if (now + 1e-9 >= it->seconds) {
            try {
                Screenshot(it->file);
                Log::Info("screenshot " + it->file + " at " + std::to_string(now) + " s");
            } catch (const RenderError& e) {
                failures_.push_back(e.what());
                Log::Error(e.what());
            }
            it = shots_.erase(it);
        } else {
            ++it;
        }
    }
    target_->Present();
}

void RenderSystem::ScreenshotAt(double seconds, std::string file) { shots_.push_back({seconds, std::move(file)}); }

void RenderSystem::Screenshot(const std::string& file) const {
    if (!target_) throw RenderError("screenshot '" + file + "': nothing is drawn (no render target)");
    target_->SavePng(file);
}

// The key, not the message, decides what counts as a repeat. Keys are remembered as long as this
// system lives, and callers prefix them by kind ("fill:", "font:") so that they cannot collide.
void RenderSystem::LogOnce(const std::string& key, const std::string& message) {
    if (logged_.insert(key).second) Log::Error(message);
}

// Local space of a transform -> output pixels through the camera.
Affine2D RenderSystem::WorldMap(const Transform& t, const Camera* cam) const {
    Affine2D m = LocalToWorld2D(t);
    if (cam) {
        // The camera maps world to screen by a scale and a shift.
        Vector3 o = cam->WorldToScreenPoint({0, 0, 0}), x = cam->WorldToScreenPoint({1, 0, 0});
        // One factor serves both axes, which holds only for a camera that neither turns nor
        // stretches. With the origin at (960, 540) and (1, 0) at (1060, 540), k is 100 and the
        // world point (2, 1) lands on (1160, 640).
        float k = x.x - o.x;
        m = Compose({k, 0, 0, k, o.x, o.y}, m);
    }
    // The map applied first goes second in Compose. Without a camera, world units count as canvas
    // pixels.
    return Compose(OutputMap(), m);
}

// Local space of a canvas object -> output pixels (canvas pixels are world positions).
Affine2D RenderSystem::CanvasMap(const Transform& t) const { return Compose(OutputMap(), LocalToWorld2D(t)); }

// Canvas pixels (origin bottom-left) -> output pixels (origin top-left).
Affine2D RenderSystem::OutputMap() const {
    // The negative d turns y over. In a 1920x1200 output the scale is 1 and the canvas origin lies
    // at (0, 1140), so the canvas's top-left corner (0, 1080) comes out at (0, 60), just below the
    // upper bar.
    Vector2 o = target_->CanvasToOutput({0, 0});
    float s = target_->CanvasScale();
    return {s, 0, 0, -s, o.x, o.y};
}

void RenderSystem::Draw() {
    if (!target_) return;
    SDL_Renderer* r = target_->Renderer();
    stats_ = {};
    painter_->ResetStats();
    // The window can be resized at any time, so its size is passed on every frame; a headless
    // target leaves the Viewport alone.
    if (!target_->Headless()) {
        int w = 0, h = 0;
        SDL_GetWindowSize(target_->Window(), &w, &h);
        Viewport::SetWindowSize(w, h);
    }
    Camera* cam = Camera::Main(world_);
    Color bg = cam ? cam->backgroundColor : Color::Black();
    // Clamps before scaling, since a value outside 0..1 would not fit a byte; 0.5 gives 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    Rect cr = target_->CanvasRect();
    SDL_Rect clip{static_cast<int>(std::lround(cr.x)), static_cast<int>(std::lround(cr.y)),
                  static_cast<int>(std::lround(cr.width)), static_cast<int>(std::lround(cr.height))};
    // A clip set by an earlier frame stays in the renderer. Dropping it lets the branch without
    // bars draw to the whole output after a resize.
    SDL_RenderSetClipRect(r, nullptr);
    // The rounded rect decides. A 1366x768 output has the scale 0.7111 and a canvas 1365.33 wide,
    // rounded to 1365, so it takes the branch with bars for a single column.
    if (clip.x <= 0 && clip.y <= 0 && clip.w >= target_->Width() && clip.h >= target_->Height()) {
        // No bars: one clear in the background colour, no clipping.
        SDL_SetRenderDrawColor(r, byte(bg.r), byte(bg.g), byte(bg.b), 255);
        SDL_RenderClear(r);
    } else {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        painter_->DrawQuad(nullptr, 0, 0, Affine2D{}, {{cr.x, cr.y, cr.width, cr.height}}, {bg.r, bg.g, bg.b, 1});
        // Set once the bars are painted; from here on nothing that reaches past the canvas can
        // draw over them.
        SDL_RenderSetClipRect(r, &clip);
    }

    // World sprites and particle systems by sorting order; equal orders keep
    // scene order, sprites before particles.
    struct WorldItem {
        int order;
        // Exactly one of the two pointers is set, and the drawing loop chooses by it.
        SpriteRenderer* sprite;
        ParticleSystem* particles;
    };
    std::vector<WorldItem> items;
    for (SpriteRenderer* s : EnabledComponents<SpriteRenderer>::Of(world_)) {
        if (s->GetSprite() && !s->DestroyPending()) items.push_back({s->sortingOrder, s, nullptr});
    }
    for (ParticleSystem* p : EnabledComponents<ParticleSystem>::Of(world_)) {
        if (!p->Particles().empty() && !p->DestroyPending()) items.push_back({p->sortingOrder, nullptr, p});
    }
    // The sort must be stable, as the order of insertion settles ties: sprites A (order 0) and B
    // (1) followed by particles P (0) are drawn A, P, B.
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
    for (const WorldItem& it : items) {
        if (it.sprite) {
            DrawSprite(*it.sprite, cam);
        } else {
            DrawParticles(*it.particles, cam);
        }
    }

    // Roots are fitted before any graphic's rect is read below.
    for (Canvas* c : Canvas::RootCanvases(world_)) c->FitRoot();
    for (Graphic* g : UiRaycast::GraphicsInDrawOrder(world_)) {
        // A button tints its own graphic by its state.
        tint_ = Color::White();
        if (auto* b = g->gameObject()->GetComponent<Button>(); b && b->Enabled() && b->TargetGraphic() == g)
            tint_ = b->Tint();
        if (auto* img = dynamic_cast<Image*>(g)) {
            DrawImage(*img);
        } else if (auto* txt = dynamic_cast<Text*>(g)) {
            DrawText(*txt);
        }
    }
    tint_ = Color::White();
    // Must follow the last text, because it may destroy cached textures that DrawText is still
    // using.
    target_->Texts().EndFrame();
    stats_.drawCalls = painter_->DrawCalls();
}

void RenderSystem::DrawSprite(SpriteRenderer& s, const Camera* cam) {
    const SpritePtr& sp = s.GetSprite();
    float w = static_cast<float>(sp->Width()), h = static_cast<float>(sp->Height());
    // The quad is centred on the transform, one local unit per sprite pixel: a 64x32 sprite spans
    // -32..32 by -16..16.
    QuadPiece q{{-w / 2, -h / 2, w, h}};
    Affine2D m = WorldMap(*s.transform(), cam);
    // A flip mirrors the local space.
    if (s.flipX) m = {-m.a, -m.b, m.c, m.d, m.tx, m.ty};
    // Negating an axis's column has the effect of negating that coordinate before the map. The
    // translation stays, so the sprite turns over in place around its centre.
    if (s.flipY) m = {m.a, m.b, -m.c, -m.d, m.tx, m.ty};
    painter_->DrawQuad(sp->TextureFor(target_->Renderer()), sp->Width(), sp->Height(), m, q, s.GetColor());
    ++stats_.sprites;
}

void RenderSystem::DrawParticles(ParticleSystem& ps, const Camera* cam) {
    const SpritePtr& sp = ps.GetSprite();
    // Without a sprite the particles are plain coloured squares.
    SDL_Texture* tex = sp ? sp->TextureFor(target_->Renderer()) : nullptr;
    int tw = sp ? sp->Width() : 0, th = sp ? sp->Height() : 0;
    // World -> output: the camera's scale and shift, then the canvas placement.
    Affine2D view = OutputMap();
    if (cam) {
        Vector3 o = cam->WorldToScreenPoint({0, 0, 0}), x = cam->WorldToScreenPoint({1, 0, 0});
        float k = x.x - o.x;
        view = Compose(view, {k, 0, 0, k, o.x, o.y});
    }
    for (const Particle& p : ps.Particles()) {
        Vector3 w = ps.WorldPosition(p);
        float rad = p.rotation * Mathf::PI / 180;
        // Size and rotation share one matrix over a unit quad. With size 20 and rotation 90, c is
        // 0 and s is 20, so the right edge's midpoint (0.5, 0) goes to (0, 10): counterclockwise
        // with y up.
        float c = std::cos(rad) * p.size, s = std::sin(rad) * p.size;
        Affine2D m = Compose(view, {c, s, -s, c, w.x, w.y});
        painter_->DrawQuad(tex, tw, th, m, {{-0.5f, -0.5f, 1, 1}}, p.color);
        ++stats_.particles;
    }
}

namespace {
// Fits a picture of this aspect inside a rect, centred.
Rect FitAspect(Rect r, Vector2 size) {
    // Sizes that would divide by zero leave the rect as it is. Otherwise the longer side shrinks:
    // a square picture in a 200x100 rect becomes 100x100, moved right by 50.
    if (size.x <= 0 || size.y <= 0 || r.width == 0 || r.height == 0) return r;
    float want = size.x / size.y;
    float have = r.width / r.height;
    if (have > want) {
        float w = r.height * want;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / want;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Splits pieces along the wipe (local x across the rect) and fades them by its coverage.
std::vector<QuadPiece> ApplyWipe(const std::vector<QuadPiece>& pieces, Rect rect, const TransitionEffect& fx) {
    // A finished wipe costs no extra pieces, and one that has not begun draws nothing.
    if (fx.EffectFactor() >= 1) return pieces;
    if (fx.EffectFactor() <= 0 || rect.width == 0) return {};
    float soft = std::max(fx.softness, 1e-4f);
    // The edge travels to 1 + soft, so the whole soft band has left the rect at factor 1. With
    // factor 0.5 and softness 0.2 the edge is 0.6 and the band 0.4..0.6; a rect 100 wide is then
    // cut at 40 and 60.
    float edge = fx.EffectFactor() * (1 + soft);
    // Breakpoints in "along" (0..1 in wipe direction).
    float cuts[2] = {edge - soft, edge};
    std::vector<float> xs{rect.x, rect.XMax()};
    for (float c : cuts) {
        float a = fx.reverse ? 1 - c : c;
        // Breakpoints outside the rect need no cut: factor 0.1 with softness 0.2 gives -0.08 and
        // 0.12, and only the second is kept.
        if (a > 0 && a < 1) xs.push_back(rect.x + a * rect.width);
    }
    std::sort(xs.begin(), xs.end());
    std::vector<QuadPiece> out;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (QuadPiece q : shapes::ClipX(pieces, xs[i], xs[i + 1])) {
            // A piece fades linearly between its two sides, so coverage is sampled at just those.
            // The position passed runs left to right even for a reversed wipe.
            float al = fx.Coverage((q.local.x - rect.x) / rect.width);
            float ar = fx.Coverage((q.local.XMax() - rect.x) / rect.width);
            // Multiplied, not assigned, to keep a fade the piece already has. Strips invisible at
            // both sides are dropped.
            q.alphaLeft *= al;
            q.alphaRight *= ar;
            if (q.alphaLeft > 0 || q.alphaRight > 0) out.push_back(q);
        }
    }
    return out;
}
}  // namespace

void RenderSystem::DrawImage(Image& img) {
    RectTransform* rt = img.rectTransform();
    if (!rt) return;
    Color color = img.GetColor() * tint_;
    // An invisible image leaves before its texture is requested and is not counted.
    if (color.a <= 0) return;
    const SpritePtr& sp = img.GetSprite();
    SDL_Texture* tex = sp ? sp->TextureFor(target_->Renderer()) : nullptr;
    int tw = sp ? sp->Width() : 0, th = sp ? sp->Height() : 0;
    Rect rect = rt->GetRect();
    Affine2D m = CanvasMap(*rt);
    auto* fx = img.gameObject()->GetComponent<TransitionEffect>();
    if (fx && !fx->Enabled()) fx = nullptr;
    ++stats_.images;

    if (img.type == Image::Type::Filled && img.fillMethod != Image::FillMethod::Horizontal &&
        img.fillMethod != Image::FillMethod::Vertical && img.fillMethod != Image::FillMethod::Radial360) {
        LogOnce("fill:" + std::to_string(img.InstanceId()),
                "image on '" + img.gameObject()->PathName() + "': fill method " +
                    std::to_string(static_cast<int>(img.fillMethod)) +
                    " is not one of horizontal (0), vertical (1), radial 360 (4); drawn horizontal");
    }
    // A sliced image without a border falls through to the plain quad, stretched over the rect
    // even with preserveAspect set.
    bool sliced = img.type == Image::Type::Sliced && sp && sp->HasBorder();
    if (img.type == Image::Type::Filled && img.fillMethod == Image::FillMethod::Radial360) {
        Rect r = img.preserveAspect && sp ? FitAspect(rect, sp->NativeSize()) : rect;
        std::vector<Vector2> pts = shapes::Radial360(img.FillAmount(), img.fillOrigin, img.fillClockwise);
        if (fx) {
            Color c = color;
            // A fan has no strips to fade, so the wipe becomes one alpha for the whole shape,
            // taken at the middle of the rect.
            c.a *= fx->EffectFactor() >= 1 ? 1 : fx->Coverage(0.5f);
            painter_->DrawFan(tex, m, r, pts, c);
        } else {
            painter_->DrawFan(tex, m, r, pts, color);
        }
        return;
    }
    // Divides tile and border sizes, so it must be positive: at 2, a 64 pixel tile covers 32
    // units.
    float ppu = img.pixelsPerUnitMultiplier > 0 ? img.pixelsPerUnitMultiplier : 1;
    std::vector<QuadPiece> pieces;
    if (img.type == Image::Type::Tiled && sp) {
        // Only the tiles inside the canvas are drawn.
        Rect visible = rect;
        Rect cr = target_->CanvasRect();
        Vector2 corners[4] = {{cr.x, cr.y}, {cr.XMax(), cr.y}, {cr.x, cr.YMax()}, {cr.XMax(), cr.YMax()}};
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        bool ok = true;
        for (Vector2 c : corners) {
            Vector2 l;
            ok = ok && m.Inverse(c, l);
            lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
            hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
        }
        // The canvas corners taken back to local space give a box that also covers a turned
        // image's visible part. When the map cannot be inverted, the whole rect counts as visible.
        if (ok) visible = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        pieces = shapes::Tiled(rect, sp->NativeSize() / ppu, visible, 20000);
        // front() below needs at least one piece.
        if (pieces.empty()) return;
    } else if (sliced) {
        pieces = shapes::Sliced(
            rect, Vector4{sp->Border().x / ppu, sp->Border().y / ppu, sp->Border().z / ppu, sp->Border().w / ppu},
            sp->NativeSize() / ppu);
    } else {
        Rect r = img.preserveAspect && sp && img.type != Image::Type::Sliced ? FitAspect(rect, sp->NativeSize()) : rect;
        pieces.push_back({r});
    }
    // The bounds of all pieces: what a fill or a wipe runs across.
    Rect bounds = pieces.front().local;
    for (const QuadPiece& q : pieces) {
        float x0 = std::min(bounds.x, q.local.x), y0 = std::min(bounds.y, q.local.y);
        float x1 = std::max(bounds.XMax(), q.local.XMax()), y1 = std::max(bounds.YMax(), q.local.YMax());
        bounds = {x0, y0, x1 - x0, y1 - y0};
    }
    bool filled = img.type == Image::Type::Filled || (dynamic_cast<SlicedFilledImage*>(&img) != nullptr);
    if (filled && img.FillAmount() < 1) {
        float f = img.FillAmount();
        if (img.fillMethod == Image::FillMethod::Vertical) {
            // Clipping cuts the picture instead of squeezing it. For bounds 0..200 and an amount
            // of 0.25, origin 1 keeps 150..200 and the others 0..50.
            pieces = img.fillOrigin == 1 ? shapes::ClipY(pieces, bounds.YMax() - bounds.height * f, bounds.YMax())
                                         : shapes::ClipY(pieces, bounds.y, bounds.y + bounds.height * f);
        } else {
            pieces = img.fillOrigin == 1 ? shapes::ClipX(pieces, bounds.XMax() - bounds.width * f, bounds.XMax())
                                         : shapes::ClipX(pieces, bounds.x, bounds.x + bounds.width * f);
        }
    }
    // The bounds are still those from before the fill, so a partly filled image wipes at the same
    // pace as a full one.
    if (fx) pieces = ApplyWipe(pieces, bounds, *fx);
    for (const QuadPiece& q : pieces) painter_->DrawQuad(tex, tw, th, m, q, color);
}

void RenderSystem::DrawText(Text& txt) {
    RectTransform* rt = txt.rectTransform();
    if (!rt || txt.text.empty() || txt.fontSize <= 0) return;
    Color color = txt.GetColor() * tint_;
    if (color.a <= 0) return;
    Rect rect = rt->GetRect();
    float scale = target_->CanvasScale();
    // Glyphs are rendered at output resolution and k scales them back. Size 25 at scale 0.6667
    // rounds from 16.67 to 17, and k = 25/17 makes up for the rounding. The minimum of 1 keeps k
    // finite.
    int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(txt.fontSize) * scale)));
    float k = static_cast<float>(txt.fontSize) / static_cast<float>(px);  // canvas units per texture pixel
    // Alignment counts through a 3x3 grid row by row from the top left: 5 is column 2, row 1, so
    // right and middle.
    int col = static_cast<int>(txt.alignment) % 3, row = static_cast<int>(txt.alignment) / 3;
    bool wraps = txt.horizontalOverflow == HorizontalWrapMode::Wrap && rect.width > 0;
    // The wrap width is in texture pixels: 300 units at k = 1.5 wrap at 200. Zero means no
    // wrapping, hence the minimum of 1 for a very narrow rect.
    int wrap = wraps ? std::max(1, static_cast<int>(std::floor(rect.width / k))) : 0;
    const TextCache::Entry* e = nullptr;
    try {
        e = &target_->Texts().Get(txt.font, px, txt.text, wrap, col);
    } catch (const AssetError& err) {
        // The key is the font alone, so one message stands for all texts using it and names the
        // first.
        LogOnce("font:" + txt.font, std::string(err.what()) + " (text on '" + txt.gameObject()->PathName() + "')");
        return;
    }
    if (!e->texture) return;
    float w = static_cast<float>(e->width) * k, h = static_cast<float>(e->height) * k;
    float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - w) / 2 : rect.XMax() - w;
    float y = row == 0 ? rect.YMax() - h : row == 1 ? rect.y + (rect.height - h) / 2 : rect.y;
    auto* fx = txt.gameObject()->GetComponent<TransitionEffect>();
    Affine2D m = CanvasMap(*rt);
    // The outline first, under the glyphs: the same text rendered with an
    // outline font, larger by the outline on every side.
    int outline = static_cast<int>(std::lround(txt.outlineWidth * scale));
    Color outlineColor = txt.outlineColor * tint_;
    outlineColor.a *= txt.GetColor().a;  // fades with the text
    if (outline > 0 && outlineColor.a > 0) {
        const TextCache::Entry* o = nullptr;
        try {
            o = &target_->Texts().Get(txt.font, px, txt.text, wrap, col, outline);
        } catch (const AssetError&) {}
        if (o && o->texture) {
            // The outlined texture has an extra margin on each side, so its quad starts that much
            // further left and down to keep the glyphs aligned.
            float ok = static_cast<float>(outline) * k;
            QuadPiece oq{{x - ok, y - ok, static_cast<float>(o->width) * k, static_cast<float>(o->height) * k}};
            std::vector<QuadPiece> opieces{oq};
            if (fx && fx->Enabled()) opieces = ApplyWipe(opieces, rect, *fx);
            for (const QuadPiece& p : opieces) painter_->DrawQuad(o->texture, o->width, o->height, m, p, outlineColor);
        }
    }
    QuadPiece q{{x, y, w, h}};
    std::vector<QuadPiece> pieces{q};
    // Outline and glyphs wipe across the same rect, which keeps their edges together.
    if (fx && fx->Enabled()) pieces = ApplyWipe(pieces, rect, *fx);
    for (const QuadPiece& p : pieces) painter_->DrawQuad(e->texture, e->width, e->height, m, p, color);
    ++stats_.texts;
}

}  // namespace engine
