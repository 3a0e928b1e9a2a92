#pragma once
// Drawing primitives in an object's local space: textured or plain quads and
// fans, mapped to the output by an affine map. Axis-aligned quads of one alpha
// go through SDL_RenderCopy; turned, faded or partial shapes through geometry.
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// out = (a x + c y + tx, b x + d y + ty)
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 operator()(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map through three mapped points: the origin, (1, 0) and (0, 1).
    static Affine2D FromPoints(Vector2 origin, Vector2 unitX, Vector2 unitY) {
        return {unitX.x - origin.x, unitX.y - origin.y, unitY.x - origin.x, unitY.y - origin.y, origin.x, origin.y};
    }
    // The point mapped to `out`; false when the map is flat.
    bool Inverse(Vector2 out, Vector2& local) const {
        float det = a * d - b * c;
        if (det == 0) return false;
        float x = out.x - tx, y = out.y - ty;
        local = {(d * x - c * y) / det, (a * y - b * x) / det};
        return true;
    }
};

// A piece of a picture: a rect in local space (y up) showing a part of the
// texture given in normalized coordinates (u right, v up), faded from its left
// edge to its right edge.
struct QuadPiece {
    Rect local;
    Rect uv{0, 0, 1, 1};
    float alphaLeft = 1, alphaRight = 1;
};

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A null texture draws the colour alone.
    void DrawQuad(SDL_Texture* texture, int texW, int texH, const Affine2D& map, const QuadPiece& q, Color color);
    // A fan around the first point; points are normalized in `local` (0..1, y up)
    // and give the texture coordinates too.
    void DrawFan(SDL_Texture* texture, const Affine2D& map, Rect local, const std::vector<Vector2>& points,
                 Color color);

    int DrawCalls() const { return drawCalls_; }
    void ResetStats() { drawCalls_ = 0; }

private:
    SDL_Renderer* renderer_;
    int drawCalls_ = 0;
};

// Helpers that shape pictures into pieces.
namespace shapes {
// Keeps the part of each piece between x0 and x1 (local x), texture coordinates following.
std::vector<QuadPiece> ClipX(const std::vector<QuadPiece>& pieces, float x0, float x1);
std::vector<QuadPiece> ClipY(const std::vector<QuadPiece>& pieces, float y0, float y1);
// Copies of a tile of this size from the rect's lower-left corner, the last ones
// cut at the rect's edges; only those meeting `visible` (local space).
std::vector<QuadPiece> Tiled(Rect rect, Vector2 tile, Rect visible, size_t maxPieces);
// Nine pieces keeping the border (pixels: left, bottom, right, top) unscaled;
// borders shrink together when the rect is smaller than them.
std::vector<QuadPiece> Sliced(Rect rect, Vector4 border, Vector2 spriteSize);
// The points of a radial fill (normalized, the centre first) for an amount 0..1
// starting at origin (0 bottom, 1 right, 2 top, 3 left).
std::vector<Vector2> Radial360(float amount, int origin, bool clockwise);
}  // namespace shapes

}  // namespace engine
