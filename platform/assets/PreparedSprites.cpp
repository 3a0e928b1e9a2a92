#include "platform/assets/PreparedSprites.h"

#include <SDL.h>

#include <future>
#include <map>
#include <memory>
#include <system_error>

#include "platform/assets/SvgRaster.h"
#include "platform/core/ResourcePath.h"
#include "platform/runtime/DiskCache.h"

namespace engine {
namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

std::map<std::string, std::future<SurfacePtr>>& Pending() {
    static std::map<std::string, std::future<SurfacePtr>> pending;
    return pending;
}

}  // namespace

void PreparedSprites::Start(const std::string& path) {
#ifdef __EMSCRIPTEN__
    // A page has no worker threads (and a failed std::async waits forever as it
    // is dropped): the load decodes the sprite.
    (void)path;
    return;
#endif
    if (Pending().count(path)) return;
    std::filesystem::path file;
    try {
        file = ResourcePath::TryFind(path, {".svg", ".png"});
    } catch (const AssetError&) {
        return;
    }
    if (file.extension() != ".svg") return;
    try {
        Pending().emplace(path, std::async(std::launch::async, [file, path] {
                              // SDL keeps per-thread state (its error text) that only this frees.
                              struct ThreadEnd {
                                  ~ThreadEnd() { SDL_TLSCleanup(); }
                              } end;
                              return SurfacePtr(SvgRaster::Load(file, path, DiskCache::User()));
                          }));
    } catch (const std::system_error&) {
        // No worker thread: the load decodes it then.
    }
}

SDL_Surface* PreparedSprites::Take(const std::string& path) {
    auto it = Pending().find(path);
    if (it == Pending().end()) return nullptr;
    std::future<SurfacePtr> ready = std::move(it->second);
    Pending().erase(it);
    return ready.get().release();
}

}  // namespace engine
