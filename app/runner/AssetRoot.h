#pragma once
// Where a game's assets are: beside the installed program
// (<program dir>/../share/<game>/assets), else the folder BRINDLE_ASSETS names,
// else the source tree a developer's build was configured from.
#include <filesystem>
#include <string>

namespace brindle_app {

struct AssetRootPlaces {
    std::filesystem::path besideProgram;  // empty: not installed anywhere known
    std::string environment;              // BRINDLE_ASSETS as set, or empty
    std::filesystem::path sourceTree;     // empty: none
};

// The places of a program at programDir (its folder; empty when unknown) whose
// installed assets are share/<game>/assets relative to bin/ as installDataRel
// says ("../share/brindle/assets").
AssetRootPlaces AssetRootPlacesFor(const std::filesystem::path& programDir, const std::string& installedRel,
                                   const std::filesystem::path& sourceTree);

// The first of the places that is a folder. A BRINDLE_ASSETS that names no
// folder is an error rather than a quiet fall back to the source tree. Throws
// engine::AssetError naming every place looked at.
std::filesystem::path FindAssetRoot(const AssetRootPlaces& places);

// The folder of the running program, or empty when the system does not say.
std::filesystem::path ProgramDir();

}  // namespace brindle_app
