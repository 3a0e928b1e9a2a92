#pragma once
// Resources paths: a path below the asset root without extension ("sprites/hero").
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised for a missing or malformed asset; the message names the path and the fault.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ResourcePath {
public:
    // The asset root: BRINDLE_ASSETS if set, else "<source tree>/assets".
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    // The first existing file "<root>/<path><ext>" for the given extensions
    // (".json", ".png", ...). Throws AssetError naming the path when none exists
    // or the path leaves the root ("..", absolute paths).
    static std::filesystem::path Find(std::string_view path, std::initializer_list<std::string_view> extensions);
    // Like Find, but an empty path when missing (still throws for an unsafe path).
    static std::filesystem::path TryFind(std::string_view path, std::initializer_list<std::string_view> extensions);
    // Largest data file read: far above any scene or definition we ship, and
    // a clear error instead of memory growing without end (/dev/zero).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
    // Reads a whole file; throws AssetError naming the file when it cannot be
    // read or holds more than kMaxFileBytes.
    static std::string ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
