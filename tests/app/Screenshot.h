#pragma once
// A screenshot read back, addressed in canvas pixels (origin bottom-left).
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace apptest {

struct Screenshot {
    SDL_Surface* s = nullptr;
    explicit Screenshot(const std::filesystem::path& f) {
        if (SDL_Surface* raw = IMG_Load(f.c_str())) {
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Screenshot() {
        if (s) SDL_FreeSurface(s);
    }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    // The picture's size; -1 when it could not be read.
    int Width() const { return s ? s->w : -1; }
    int Height() const { return s ? s->h : -1; }

    std::array<int, 3> At(int x, int y) const {
        const auto* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels of the box [x0, x1) x [y0, y1) that match.
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(At(x, y));
        return n;
    }
    // Where the matching pixels of a box are: their count and centre.
    struct Blob {
        int n = 0;
        double x = 0, y = 0;
    };
    template <class Pred>
    Blob Find(int x0, int y0, int x1, int y1, Pred pred) const {
        Blob b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pred(At(x, y))) {
                    ++b.n;
                    b.x += x;
                    b.y += y;
                }
        if (b.n) {
            b.x /= b.n;
            b.y /= b.n;
        }
        return b;
    }
    // The mean x of the matching pixels of a box; -1 when none match.
    template <class Pred>
    double MeanX(int x0, int y0, int x1, int y1, Pred pred) const {
        Blob b = Find(x0, y0, x1, y1, pred);
        return b.n ? b.x : -1;
    }
    // The last x in [x0, x1) on row y whose colour matches; -1 when none does.
    template <class Pred>
    int LastX(int x0, int x1, int y, Pred pred) const {
        int last = -1;
        for (int x = x0; x < x1; ++x)
            if (pred(At(x, y))) last = x;
        return last;
    }
    // Both read, of one size, and alike to the byte.
    bool SamePixels(const Screenshot& o) const {
        if (!s || !o.s || s->w != o.s->w || s->h != o.s->h) return false;
        for (int y = 0; y < s->h; ++y) {
            if (std::memcmp(static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                            static_cast<const uint8_t*>(o.s->pixels) + y * o.s->pitch,
                            static_cast<size_t>(s->w) * 4) != 0)
                return false;
        }
        return true;
    }
};

}  // namespace apptest
