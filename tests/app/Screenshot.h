#pragma once
// A screenshot read back, addressed in canvas pixels (origin bottom-left).
#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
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
    // The mean x of the matching pixels of a box; -1 when none match.
    template <class Pred>
    double MeanX(int x0, int y0, int x1, int y1, Pred pred) const {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pred(At(x, y))) {
                    sum += x;
                    ++n;
                }
        return n ? sum / n : -1;
    }
};

}  // namespace apptest
