#include "platform/runtime/DiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/runtime/Log.h"

namespace engine {
namespace {

// magic, key hash, key length, payload size, payload hash, header hash; then the key, then the payload.
constexpr std::array<char, 8> kMagic = {'B', 'R', 'N', 'D', 'L', 'C', 'H', '1'};
constexpr std::size_t kHeaderWords = 5;
constexpr std::size_t kHeaderBytes = kMagic.size() + 8 * (kHeaderWords + 1);
// Far above any sprite or sound we make; a larger size is a damaged header.
constexpr std::uint64_t kMaxPayload = std::uint64_t(1) << 31;
constexpr std::uint64_t kMaxKey = 64 * 1024;

void Put64(unsigned char* at, std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) at[i] = static_cast<unsigned char>(v & 0xFF);
}

std::uint64_t Get64(const unsigned char* at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
    return v;
}

std::uint64_t HeaderHash(const unsigned char* header, std::string_view key) {
    return ContentHash::Of(key, ContentHash::Of(header, kHeaderBytes - 8));
}

// Reads exactly size bytes at the file position; false on an error or an early end.
bool ReadFully(int fd, void* out, std::size_t size) {
    auto* p = static_cast<unsigned char*>(out);
    while (size > 0) {
        ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool WriteFully(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

DiskCache::DiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path DiskCache::UserFolder() {
    if (const char* dir = std::getenv("BRINDLE_CACHE_DIR")) {
        std::string d = dir;
        if (d.empty() || d == "off") return {};
        return d;
    }
    // Relative values are ignored, as the base directory rules say.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "Brindle";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "Brindle";
    return {};
}

DiskCache& DiskCache::User() {
    // Never destroyed: workers still making an entry while the process exits keep using it.
    static DiskCache* cache = new DiskCache(UserFolder());
    return *cache;
}

std::filesystem::path DiskCache::FileFor(std::string_view key) const {
    return folder_ / (ContentHash::Hex(ContentHash::Of(key)) + ".bin");
}

DiskCache::Counts DiskCache::Statistics() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

void DiskCache::Count(int Counts::*which) {
    std::lock_guard lock(mutex_);
    ++(counts_.*which);
}

void DiskCache::Reject(const std::filesystem::path& file, const std::string& why) {
    Count(&Counts::rejected);
    Log::Warning("cache: " + file.string() + " " + why + "; it is removed and made again");
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

std::optional<DiskCache::Reader> DiskCache::Open(std::string_view key) {
    if (!Enabled()) return std::nullopt;
    std::filesystem::path file = FileFor(key);
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Count(&Counts::misses);
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) {
        ::close(fd);
        Reject(file, why);
        return std::nullopt;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("is not a readable file");
    std::array<unsigned char, kHeaderBytes> header{};
    if (!ReadFully(fd, header.data(), header.size())) return fail("is shorter than its header");
    if (std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0) return fail("does not start as a cache entry");
    std::uint64_t words[kHeaderWords + 1];
    for (std::size_t i = 0; i <= kHeaderWords; ++i) words[i] = Get64(header.data() + kMagic.size() + 8 * i);
    // words[4] is reserved.
    const std::uint64_t keyHash = words[0], keyLength = words[1], size = words[2], payloadHash = words[3];
    if (keyLength != key.size() || keyLength > kMaxKey || size > kMaxPayload)
        return fail("has a damaged header or belongs to another key");
    if (std::uint64_t(st.st_size) != kHeaderBytes + keyLength + size)
        return fail("has " + std::to_string(st.st_size) + " bytes, its header says " +
                    std::to_string(kHeaderBytes + keyLength + size));
    std::string stored(keyLength, '\0');
    if (!ReadFully(fd, stored.data(), stored.size())) return fail("cannot be read");
    if (keyHash != ContentHash::Of(key) || stored != key || words[5] != HeaderHash(header.data(), key))
        return fail("has a damaged header or belongs to another key");
    return Reader(this, fd, std::move(file), size, payloadHash);
}

bool DiskCache::Store(std::string_view key, std::initializer_list<std::span<const std::byte>> parts) {
    if (!Enabled()) return false;
    std::uint64_t size = 0;
    ContentHash::Stream stream;
    for (const auto& part : parts) {
        size += part.size();
        stream.Add(part.data(), part.size());
    }
    const std::uint64_t hash = stream.Digest();
    std::array<unsigned char, kHeaderBytes> header{};
    std::memcpy(header.data(), kMagic.data(), kMagic.size());
    const std::uint64_t words[kHeaderWords] = {ContentHash::Of(key), key.size(), size, hash, 0};
    for (std::size_t i = 0; i < kHeaderWords; ++i) Put64(header.data() + kMagic.size() + 8 * i, words[i]);
    Put64(header.data() + kHeaderBytes - 8, HeaderHash(header.data(), key));

    static std::atomic<unsigned> serial{0};
    std::filesystem::path file = FileFor(key);
    std::filesystem::path temp = file;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(serial++);
    std::string problem;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    int fd = ec ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (ec) {
        problem = ec.message();
    } else if (fd < 0) {
        problem = ErrnoText();
    } else {
        bool ok = WriteFully(fd, header.data(), header.size()) && WriteFully(fd, key.data(), key.size());
        for (const auto& part : parts) ok = ok && WriteFully(fd, part.data(), part.size());
        if (!ok) problem = ErrnoText();
        if (::close(fd) != 0 && ok) {
            ok = false;
            problem = ErrnoText();
        }
        if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
            ok = false;
            problem = ErrnoText();
        }
        if (!ok) ::unlink(temp.c_str());
    }
    std::lock_guard lock(mutex_);
    if (problem.empty()) {
        ++counts_.stored;
        return true;
    }
    ++counts_.storeFailures;
    if (!warnedUnwritable_) {
        warnedUnwritable_ = true;
        Log::Warning("cache: cannot write to " + folder_.string() + " (" + problem +
                     "): sprites and sounds are made again in every run, which starts slower");
    }
    return false;
}

DiskCache::Reader::Reader(DiskCache* cache, int fd, std::filesystem::path file, std::uint64_t size, std::uint64_t hash)
    : cache_(cache), fd_(fd), file_(std::move(file)), size_(size), expectedHash_(hash) {}

DiskCache::Reader::Reader(Reader&& o) noexcept
    : cache_(o.cache_),
      fd_(std::exchange(o.fd_, -1)),
      file_(std::move(o.file_)),
      size_(o.size_),
      expectedHash_(o.expectedHash_),
      read_(o.read_),
      hash_(o.hash_),
      failed_(o.failed_) {}

DiskCache::Reader& DiskCache::Reader::operator=(Reader&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        cache_ = o.cache_;
        fd_ = std::exchange(o.fd_, -1);
        file_ = std::move(o.file_);
        size_ = o.size_;
        expectedHash_ = o.expectedHash_;
        read_ = o.read_;
        hash_ = o.hash_;
        failed_ = o.failed_;
    }
    return *this;
}

DiskCache::Reader::~Reader() {
    if (fd_ >= 0) ::close(fd_);
}

bool DiskCache::Reader::Read(std::span<std::byte> out) {
    if (failed_ || fd_ < 0) return false;
    if (out.size() > size_ - read_ || !ReadFully(fd_, out.data(), out.size())) {
        failed_ = true;
        return false;
    }
    read_ += out.size();
    hash_.Add(out.data(), out.size());
    return true;
}

bool DiskCache::Reader::Verify() {
    if (fd_ < 0) return false;
    if (failed_ || read_ != size_) {
        Reject("cannot be read as its maker expects");
        return false;
    }
    if (hash_.Digest() != expectedHash_) {
        Reject("fails its content check (damaged)");
        return false;
    }
    ::close(fd_);
    fd_ = -1;
    cache_->Count(&Counts::hits);
    return true;
}

void DiskCache::Reader::Reject(const std::string& why) {
    if (fd_ < 0) return;  // verified (or rejected) already
    ::close(fd_);
    fd_ = -1;
    cache_->Reject(file_, why);
}

}  // namespace engine
