/*
 * Maps an extensionless asset path to a file below one process-wide root, and reads whole files
 * into memory. Find goes through TryFind, which checks the path before touching the disk, and adds
 * an error listing what was tried. The root lives in one static that Root returns by reference and
 * SetRoot overwrites, so a change applies from the next lookup on.
 */
#include "platform/core/ResourcePath.h"

#include <cstdlib>
#include <fstream>
#include "BrindleSourceDir.h"

namespace engine {
namespace {

std::filesystem::path& RootRef() {
    static std::filesystem::path root = [] {
        // Read once, on first use; a variable that is set but empty counts as unset.
        if (const char* env = std::getenv("BRINDLE_ASSETS"); env && *env) return std::filesystem::path(env);
        return std::filesystem::path(BRINDLE_SOURCE_DIR) / "assets";
    }();
    return root;
}

void CheckSafe(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    if (path.empty()) throw AssetError("empty resources path");
    if (p.is_absolute())
        throw AssetError("resources path '" + std::string(path) + "' must be relative to the asset root");
    // Compares whole path parts, so "a..b/c" passes while "a/../b" is refused even though it would
    // stay below the root.
    for (const auto& part : p) {
        if (part == "..") throw AssetError("resources path '" + std::string(path) + "' leaves the asset root");
    }
}

}  // namespace

const std::filesystem::path& ResourcePath::Root() { return RootRef(); }

void ResourcePath::SetRoot(std::filesystem::path root) { RootRef() = std::move(root); }

std::filesystem::path ResourcePath::TryFind(std::string_view path, std::initializer_list<std::string_view> extensions) {
    CheckSafe(path);
    for (auto ext : extensions) {
        auto file = Root() / (std::string(path) + std::string(ext));
        std::error_code ec;
        // With the error_code overload a failed file query counts as "not there" and the next
        // extension is tried instead of throwing.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::filesystem::path ResourcePath::Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    auto file = TryFind(path, extensions);
    if (file.empty()) {
        std::string tried;
        for (auto ext : extensions) {
            if (!tried.empty()) tried += ", ";
            tried += std::string(path) + std::string(ext);
        }
        throw AssetError("asset '" + std::string(path) + "' not found under " + Root().string() + " (tried " + tried +
                         ")");
    }
    return file;
}

std::string ResourcePath::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError("cannot read " + file.string());
    std::string text;
    char chunk[65536];
    // The last, short read sets the fail bit but still delivers bytes, hence the gcount test:
    // 70000 bytes come as 65536, then 4464, then 0 ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) {
            throw AssetError(file.string() + " holds more than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
                             " MB, the most a data file may hold");
        }
    }
    // End of file and a device error both end the loop; only bad() tells them apart.
    if (in.bad()) throw AssetError("error while reading " + file.string());
    return text;
}

}  // namespace engine
