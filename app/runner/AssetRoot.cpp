/*
 * Gathers the folders where the assets may be and picks the first that exists. AssetRootPlacesFor
 * only builds the candidates; FindAssetRoot then tests them on disk in order and throws when none
 * will do. ProgramDir can supply the program's folder that the first candidate is built from.
 */
#include "AssetRoot.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/ResourcePath.h"

namespace brindle_app {
namespace {

// With the error_code overload a missing or unreadable path answers false instead of throwing, so
// the search can go on.
bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

AssetRootPlaces AssetRootPlacesFor(const std::filesystem::path& programDir, const std::string& installedRel,
                                   const std::filesystem::path& sourceTree) {
    AssetRootPlaces places;
    // Normalising works on the text alone: /opt/x/bin/ with ../share/brindle/assets gives
    // /opt/x/share/brindle/assets.
    if (!programDir.empty() && !installedRel.empty())
        places.besideProgram = (programDir / installedRel).lexically_normal();
    if (const char* env = std::getenv("BRINDLE_ASSETS"); env) places.environment = env;
    places.sourceTree = sourceTree;
    return places;
}

std::filesystem::path FindAssetRoot(const AssetRootPlaces& places) {
    if (IsFolder(places.besideProgram)) return places.besideProgram;
    if (!places.environment.empty()) {
        if (IsFolder(places.environment)) return places.environment;
        throw engine::AssetError(
            "no asset folder: BRINDLE_ASSETS names " + places.environment + ", which is not a folder" +
            (places.besideProgram.empty() ? "" : " (nor is " + places.besideProgram.string() + ")"));
    }
    if (IsFolder(places.sourceTree)) return places.sourceTree;
    std::string looked;
    auto add = [&looked](const std::string& place) { looked += (looked.empty() ? "" : ", ") + place; };
    if (!places.besideProgram.empty()) add(places.besideProgram.string());
    // Reached only with an empty environment entry, which a variable set to nothing also gives.
    add("BRINDLE_ASSETS (not set)");
    if (!places.sourceTree.empty()) add(places.sourceTree.string());
    throw engine::AssetError("no asset folder: looked at " + looked);
}

std::filesystem::path ProgramDir() {
    // SDL allocates this string, so it is copied into the path before SDL_free.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir;
}

}  // namespace brindle_app
