#pragma once
// Files derived from assets (rasterized sprites, synthesized sounds), kept
// between runs in the user's cache folder ($XDG_CACHE_HOME/Brindle, else
// ~/.cache/Brindle) so that only the first run pays for making them.
//
// An entry is named by its key: a text that holds everything the entry is made
// from (the kind, the maker's version, the source's content hash, the size).
// A changed source gives a new key, so a stale entry is never found. An entry
// is read only when its header, its key and the hash of its payload all hold;
// a damaged one is logged, removed and made again by the caller. Entries are
// written to a temporary file and renamed into place, so a reader never sees a
// torn one. A folder that cannot be written only makes runs slower (one log
// line says so).
//
// Entries are written from parts (a small header, then the pixels, say) and
// read back in pieces of any size; the payload's hash is checked at the end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/ContentHash.h"

namespace engine {

class DiskCache {
public:
    // A cache in this folder (created on the first write); an empty path keeps nothing.
    explicit DiskCache(std::filesystem::path folder);

    // The user's cache; BRINDLE_CACHE_DIR overrides the folder ("" or "off":
    // nothing is cached).
    static DiskCache& User();
    static std::filesystem::path UserFolder();

    const std::filesystem::path& Folder() const { return folder_; }
    bool Enabled() const { return !folder_.empty(); }

    // An entry being read: its payload size, then its parts in the order written.
    class Reader {
    public:
        Reader(Reader&&) noexcept;
        Reader& operator=(Reader&&) noexcept;
        ~Reader();
        std::uint64_t Size() const { return size_; }
        // Reads the next out.size() bytes; false when the payload ends first
        // or cannot be read.
        bool Read(std::span<std::byte> out);
        // Whether every byte was read and the payload's hash holds. A damaged
        // entry is logged and removed.
        bool Verify();
        // The reader found the payload unfit (a size that does not match what
        // it makes, say): the entry is logged with the reason and removed.
        void Reject(const std::string& why);

    private:
        friend class DiskCache;
        Reader(DiskCache* cache, int fd, std::filesystem::path file, std::uint64_t size, std::uint64_t hash);
        DiskCache* cache_ = nullptr;
        int fd_ = -1;
        std::filesystem::path file_;
        std::uint64_t size_ = 0;
        std::uint64_t expectedHash_ = 0;
        std::uint64_t read_ = 0;
        ContentHash::Stream hash_;
        bool failed_ = false;
    };

    // The entry of this key, or nothing (missing, or damaged: logged and removed).
    std::optional<Reader> Open(std::string_view key);
    // Stores an entry made of these parts; false (and one log line per cache)
    // when it cannot be written.
    bool Store(std::string_view key, std::initializer_list<std::span<const std::byte>> parts);

    // The file an entry of this key lives in.
    std::filesystem::path FileFor(std::string_view key) const;

    struct Counts {
        int hits = 0, misses = 0, rejected = 0, stored = 0, storeFailures = 0;
    };
    Counts Statistics() const;

private:
    void Reject(const std::filesystem::path& file, const std::string& why);
    void Count(int Counts::*which);

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    Counts counts_;
    bool warnedUnwritable_ = false;
};

}  // namespace engine
