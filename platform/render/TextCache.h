#pragma once
// Rendered texts kept as textures of one renderer: a text is rendered once (white,
// tinted when drawn) and reused while it is drawn; ones not drawn for a while go.
// Fonts are opened once per file and pixel size.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // null for an empty text
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    // Horizontal alignment of lines: 0 left, 1 centre, 2 right.
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of a text; wrapWidth 0 breaks lines only at '\n'; outline > 0
    // gives the glyphs' outline of that many pixels (the texture is larger by
    // twice that). Throws AssetError when the font is missing or cannot be opened.
    const Entry& Get(const std::string& font, int pixelSize, const std::string& text, int wrapWidth, int align,
                     int outline = 0);
    // A font by family or resources path at a pixel size and outline (opened once).
    TTF_Font* Font(const std::string& font, int pixelSize, int outline = 0);
    // Ends a frame: texts unused for `keepFrames` frames are freed.
    void EndFrame(uint64_t keepFrames = 120);
    size_t Size() const { return entries_.size(); }

private:
    SDL_Renderer* renderer_;
    uint64_t frame_ = 0;
    std::map<std::tuple<std::string, int, std::string, int, int, int>, Entry> entries_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, std::string> fontFiles_;
};

}  // namespace engine
