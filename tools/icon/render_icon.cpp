// Draws an SVG picture as square PNG files, one per size, through the same
// SVG loader the game uses for its sprites.
//
//   render_icon IN.svg OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE.png for each SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

// Bad arguments exit with 2; a failure to read, draw or write exits with 1. Sizes are handled in
// order, so files written before a bad one stay.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon IN.svg OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path out(argv[2]);
    std::error_code ec;
    // With ec this does not throw; a folder that can't be made shows up as a failed save below.
    std::filesystem::create_directories(out, ec);
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        int size = 0;
        auto [end, err] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        // from_chars stops at the first character that is no digit, so "64px" parses as 64 but
        // leaves end short and is refused.
        if (err != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 4096) {
            std::fprintf(stderr, "render_icon: size '%s' is not a whole number 1..4096\n", arg.c_str());
            return 2;
        }
        // Opened afresh for each size, because loading reads the stream forward and the SVG is
        // drawn anew each time.
        SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
        if (!in) {
            std::fprintf(stderr, "render_icon: cannot read %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
        // The loader leaves the stream open, so it is closed here, before the check, on both
        // outcomes.
        SDL_RWclose(in);
        if (!picture) {
            std::fprintf(stderr, "render_icon: %s is not a picture SDL_image can draw: %s\n", argv[1], IMG_GetError());
            return 1;
        }
        const std::string file = (out / (arg + "x" + arg + ".png")).string();
        const int saved = IMG_SavePNG(picture, file.c_str());
        SDL_FreeSurface(picture);
        if (saved != 0) {
            std::fprintf(stderr, "render_icon: cannot write %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
