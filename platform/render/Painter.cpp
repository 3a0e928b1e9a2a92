/*
 * Draws quads and triangle fans through the SDL renderer, and computes the geometry that such
 * draws take. The shapes functions touch no renderer: they turn rectangles into QuadPiece lists
 * for DrawQuad, or an angle into outline points for DrawFan, and ClipX and ClipY can trim any
 * piece list in between. Texture coordinates run upwards here and are turned over as they are
 * handed to SDL. Both draw methods add to drawCalls_ only once they are sure to issue a call.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/Mathf.h"

namespace engine {
namespace {
// Clamping comes before the conversion, so 1.5 gives 255 instead of wrapping; 0.5 gives 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
bool Near(float v, float w) { return std::abs(v - w) < 1e-4f; }
}  // namespace

// An upright piece of even alpha becomes a filled or copied rectangle. Anything rotated, skewed or
// fading from left to right goes out as two triangles, because only vertices can carry a different
// alpha on each side.
void Painter::DrawQuad(SDL_Texture* texture, int texW, int texH, const Affine2D& m, const QuadPiece& q, Color color) {
    if (q.local.width == 0 || q.local.height == 0) return;
    // The stronger edge decides, so a piece that fades out to one side is still drawn.
    if (color.a * std::max(q.alphaLeft, q.alphaRight) <= 0) return;
    bool aligned = Near(m.b, 0) && Near(m.c, 0);
    if (aligned && Near(q.alphaLeft, q.alphaRight)) {
        Vector2 p0 = m({q.local.x, q.local.y});
        Vector2 p1 = m({q.local.XMax(), q.local.YMax()});
        // Edges snap to whole pixels so that pieces of one picture (nine-slice
        // parts, wipe bands) meet without seams.
        float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
        // Pieces sharing an edge round it alike: one ending at 20.6 and one starting there both
        // use 21. A piece from 10.1 to 10.4 rounds to no width and is skipped below.
        float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
        if (x1 <= x0 || y1 <= y0) return;
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        Uint8 alpha = ToByte(color.a * q.alphaLeft);
        ++drawCalls_;
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
            // Opaque fills need no blending (much faster in software).
            if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer_, &dst);
            // Back to blending at once, since a translucent fill does not set the mode itself.
            if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        // SDL keeps these two settings on the texture, so they are set before each copy. The
        // triangle path needs neither, as its vertices carry the colour.
        SDL_SetTextureColorMod(texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
        SDL_SetTextureAlphaMod(texture, alpha);
        bool full = q.uv == Rect{0, 0, 1, 1};
        // SDL counts rows from the top: with texH 64, a uv from 0.5 to 1 in y takes rows 0 to 32.
        // Both edges are rounded before subtracting, so neighbouring pieces split the texture at
        // the same texel, and a very thin piece keeps at least one.
        SDL_Rect src{static_cast<int>(std::lround(q.uv.x * static_cast<float>(texW))),
                     static_cast<int>(std::lround((1 - q.uv.YMax()) * static_cast<float>(texH))), 0, 0};
        src.w = std::max(1, static_cast<int>(std::lround(q.uv.XMax() * static_cast<float>(texW))) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround((1 - q.uv.y) * static_cast<float>(texH))) - src.y);
        // Output y runs down: a map that keeps local up as output up is flipped.
        int flip = (p1.x < p0.x ? SDL_FLIP_HORIZONTAL : 0) | (p1.y > p0.y ? SDL_FLIP_VERTICAL : 0);
        if (flip == 0) {
            SDL_RenderCopyF(renderer_, texture, full ? nullptr : &src, &dst);
        } else {
            SDL_RenderCopyExF(renderer_, texture, full ? nullptr : &src, &dst, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // Corners, uvs and alphas must stay in this same order, because the loop pairs them by index.
    Vector2 corners[4] = {{q.local.x, q.local.y},
                          {q.local.XMax(), q.local.y},
                          {q.local.XMax(), q.local.YMax()},
                          {q.local.x, q.local.YMax()}};
    Vector2 uvs[4] = {{q.uv.x, q.uv.y}, {q.uv.XMax(), q.uv.y}, {q.uv.XMax(), q.uv.YMax()}, {q.uv.x, q.uv.YMax()}};
    float alphas[4] = {q.alphaLeft, q.alphaRight, q.alphaRight, q.alphaLeft};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 p = m(corners[i]);
        v[i].position = {p.x, p.y};
        v[i].color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alphas[i])};
        v[i].tex_coord = {uvs[i].x, 1 - uvs[i].y};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, v, 4, idx, 6);
}

// The points lie in the unit square and serve as both position within local and texture
// coordinate. Every triangle starts at pts[0], so the whole outline must be visible from that
// point; Radial360 puts the centre there.
void Painter::DrawFan(SDL_Texture* texture, const Affine2D& m, Rect local, const std::vector<Vector2>& pts,
                      Color color) {
    if (pts.size() < 3 || color.a <= 0) return;
    std::vector<SDL_Vertex> v(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Vector2 p = m({local.x + pts[i].x * local.width, local.y + pts[i].y * local.height});
        v[i].position = {p.x, p.y};
        v[i].color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        v[i].tex_coord = {pts[i].x, 1 - pts[i].y};
    }
    std::vector<int> idx;
    // n points make n - 2 triangles: five points give three, or nine indices.
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    ++drawCalls_;
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

namespace shapes {

// Cuts each piece to x0..x1 and interpolates uv and alpha to match. A piece from 0 to 10 with
// alpha 0 to 1, cut to 2..5, keeps uv 0.2 to 0.5 of its width and alpha 0.2 to 0.5. Pieces without
// width drop out before the division.
std::vector<QuadPiece> ClipX(const std::vector<QuadPiece>& pieces, float x0, float x1) {
    std::vector<QuadPiece> out;
    for (const QuadPiece& q : pieces) {
        float a = std::max(q.local.x, x0), b = std::min(q.local.XMax(), x1);
        if (b <= a) continue;
        auto at = [&](float x) { return (x - q.local.x) / q.local.width; };
        QuadPiece c = q;
        float ta = at(a), tb = at(b);
        c.local.x = a;
        c.local.width = b - a;
        c.uv.x = q.uv.x + q.uv.width * ta;
        c.uv.width = q.uv.width * (tb - ta);
        c.alphaLeft = q.alphaLeft + (q.alphaRight - q.alphaLeft) * ta;
        c.alphaRight = q.alphaLeft + (q.alphaRight - q.alphaLeft) * tb;
        out.push_back(c);
    }
    return out;
}

// Alpha varies only from left to right, so a cut in y leaves it alone.
std::vector<QuadPiece> ClipY(const std::vector<QuadPiece>& pieces, float y0, float y1) {
    std::vector<QuadPiece> out;
    for (const QuadPiece& q : pieces) {
        float a = std::max(q.local.y, y0), b = std::min(q.local.YMax(), y1);
        if (b <= a) continue;
        float ta = (a - q.local.y) / q.local.height, tb = (b - q.local.y) / q.local.height;
        QuadPiece c = q;
        c.local.y = a;
        c.local.height = b - a;
        c.uv.y = q.uv.y + q.uv.height * ta;
        c.uv.height = q.uv.height * (tb - ta);
        out.push_back(c);
    }
    return out;
}

// Makes only the tiles that meet visible, but trims them to r alone, so a tile may reach past
// visible. With r 0..100, tiles of 30 and visible 40..70, columns 1 and 2 are made, covering
// 30..90.
std::vector<QuadPiece> Tiled(Rect r, Vector2 tile, Rect visible, size_t maxPieces) {
    std::vector<QuadPiece> out;
    if (tile.x <= 0 || tile.y <= 0 || r.width <= 0 || r.height <= 0) return out;
    float x0 = std::max(r.x, visible.x), x1 = std::min(r.XMax(), visible.XMax());
    float y0 = std::max(r.y, visible.y), y1 = std::min(r.YMax(), visible.YMax());
    if (x1 <= x0 || y1 <= y0) return out;
    int i0 = static_cast<int>(std::floor((x0 - r.x) / tile.x)), i1 = static_cast<int>(std::ceil((x1 - r.x) / tile.x));
    int j0 = static_cast<int>(std::floor((y0 - r.y) / tile.y)), j1 = static_cast<int>(std::ceil((y1 - r.y) / tile.y));
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            // Each tile adds at most one piece, so the result never exceeds maxPieces; the tiles
            // left out are the last ones in row order.
            if (out.size() >= maxPieces) return out;
            QuadPiece q{{r.x + static_cast<float>(i) * tile.x, r.y + static_cast<float>(j) * tile.y, tile.x, tile.y}};
            std::vector<QuadPiece> cut = ClipY(ClipX({q}, r.x, r.XMax()), r.y, r.YMax());
            out.insert(out.end(), cut.begin(), cut.end());
        }
    }
    return out;
}

std::vector<QuadPiece> Sliced(Rect r, Vector4 border, Vector2 size) {
    if (size.x <= 0 || size.y <= 0) return {{r}};
    // Border widths on screen: as in the sprite, shrunk together when they do not fit.
    float l = border.x, bt = border.y, rt = border.z, tp = border.w;
    // Borders of 20 and 20 in a width of 30 scale by 0.75 to 15 each; the middle column then has
    // no width and is skipped.
    float sx = (l + rt) > std::abs(r.width) && l + rt > 0 ? std::abs(r.width) / (l + rt) : 1;
    float sy = (bt + tp) > std::abs(r.height) && bt + tp > 0 ? std::abs(r.height) / (bt + tp) : 1;
    float xs[4] = {r.x, r.x + l * sx, r.XMax() - rt * sx, r.XMax()};
    float ys[4] = {r.y, r.y + bt * sy, r.YMax() - tp * sy, r.YMax()};
    // The texture is cut at the unscaled borders, so shrunken corners show their whole picture,
    // only smaller.
    float us[4] = {0, l / size.x, 1 - rt / size.x, 1};
    float vs[4] = {0, bt / size.y, 1 - tp / size.y, 1};
    std::vector<QuadPiece> out;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            out.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                           {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
        }
    }
    return out;
}

// Returns the centre, the starting edge point, each corner passed and the end point. A quarter
// from the bottom, counterclockwise, gives (0.5, 0.5), (0.5, 0), (1, 0), (1, 0.5).
std::vector<Vector2> Radial360(float amount, int origin, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 360 * amount * (clockwise ? -1 : 1);
    // A point of the square [-1, 1]^2 boundary seen from its centre at an angle.
    auto edge = [](float deg) {
        float rad = deg * Mathf::PI / 180;
        float c = std::cos(rad), s = std::sin(rad);
        // Dividing by the larger component pushes the point out from the circle to the square: 45
        // degrees lands on (1, 1).
        float m = std::max(std::abs(c), std::abs(s));
        return Vector2{(c / m + 1) / 2, (s / m + 1) / 2};
    };
    std::vector<Vector2> pts{{0.5f, 0.5f}, edge(start)};
    // Through every corner passed on the way.
    float dir = clockwise ? -1 : 1;
    float end = start + sweep;
    // Corners sit at 45 plus multiples of 90. From -90 the first is -45 counterclockwise and -135
    // clockwise.
    float corner = (std::floor((start - 45) / 90) + (clockwise ? 0 : 1)) * 90 + 45;
    if (clockwise && corner >= start) corner -= 90;
    // The comparison is strict, so a sweep ending exactly on a corner gets that point once, from
    // the line after the loop.
    for (; clockwise ? corner > end : corner < end; corner += 90 * dir) pts.push_back(edge(corner));
    pts.push_back(edge(end));
    return pts;
}

}  // namespace shapes
}  // namespace engine
