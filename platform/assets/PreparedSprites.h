#pragma once
// SVG sprites decoded ahead on worker threads, for pictures needed later whose
// decoding would hold up the frame that loads them (the house ads' pictures).
// Assets::LoadSprite of a prepared path takes the result, waiting for it if it
// is not done, so what a run shows does not depend on the worker's speed.
#include <string>

struct SDL_Surface;

namespace engine {

class PreparedSprites {
public:
    // Starts decoding the sprite at this resources path on a worker. Does
    // nothing for one already prepared or not an SVG file (its load says
    // what is wrong). Main thread only, like Assets.
    static void Start(const std::string& path);
    // The decoded picture of a prepared path (owned by the caller), or null
    // when it was not prepared; rethrows the AssetError of a failed decoding.
    static SDL_Surface* Take(const std::string& path);
};

}  // namespace engine
