#pragma once
// Shared set-up of the fuzz harnesses: headless drivers, a quiet log, and an
// asset root of our own that sees the shipped assets plus a folder for the input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/ResourcePath.h"
#include "platform/runtime/Log.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Headless, silent runs: errors are what the harness feeds on.
inline void QuietHeadless() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetQuiet(true);
}

// "<tmp>/brindle-fuzz-<pid>": a link to every entry of the shipped asset root
// and a folder "fuzz/" for the input; becomes the resources root.
class AssetRoot {
public:
    AssetRoot() {
        namespace fs = std::filesystem;
        fs::path shipped = engine::ResourcePath::Root();
        dir_ = fs::temp_directory_path() / ("brindle-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "fuzz");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "fuzz") fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        }
        engine::ResourcePath::SetRoot(dir_);
    }
    ~AssetRoot() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Writes "fuzz/<name>" below the root; returns its full path.
    std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
        std::filesystem::path file = dir_ / "fuzz" / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace fuzz
