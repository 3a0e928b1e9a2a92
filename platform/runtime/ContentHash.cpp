/*
 * Computes a 64-bit hash either in one call or piece by piece, through the same helpers so that
 * both give the same value. Four lanes absorb whole 32-byte stripes, and Finish joins them, mixes
 * in the length and the leftover bytes, and scrambles the result. Stream holds back an incomplete
 * stripe between calls, which is what makes the split of the input irrelevant.
 */
#include "platform/runtime/ContentHash.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ull;

// r must stay within 1..63: a shift by 64 bits would be undefined.
std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

// Little-endian reads whatever the host, so a file's hash is the same everywhere.
template <class T>
T ReadLittle(const unsigned char* p) {
    T v;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);
    } else {
        v = 0;
        for (int i = int(sizeof v) - 1; i >= 0; --i) v = T(v << 8) | p[i];
    }
    return v;
}

std::uint64_t Read64(const unsigned char* p) { return ReadLittle<std::uint64_t>(p); }
std::uint32_t Read32(const unsigned char* p) { return ReadLittle<std::uint32_t>(p); }

std::uint64_t Round(std::uint64_t acc, std::uint64_t input) {
    acc += input * kP2;
    acc = Rotl(acc, 31);
    return acc * kP1;
}

std::uint64_t Merge(std::uint64_t acc, std::uint64_t lane) {
    acc ^= Round(0, lane);
    return acc * kP1 + kP4;
}

// Folds whole 32-byte stripes into the four lanes; returns where the rest begins.
const unsigned char* Stripes(std::uint64_t (&v)[4], const unsigned char* p, const unsigned char* end) {
    // Comparing the distance left avoids forming a pointer past the end of the data.
    for (; end - p >= 32; p += 32) {
        v[0] = Round(v[0], Read64(p));
        v[1] = Round(v[1], Read64(p + 8));
        v[2] = Round(v[2], Read64(p + 16));
        v[3] = Round(v[3], Read64(p + 24));
    }
    return p;
}

// The sums and the subtraction may wrap, which is well defined for unsigned values and part of the
// hash.
void StartLanes(std::uint64_t (&v)[4], std::uint64_t seed) {
    v[0] = seed + kP1 + kP2;
    v[1] = seed + kP2;
    v[2] = seed;
    v[3] = seed - kP1;
}

// The hash of `total` bytes from the lanes (or the seed, under 32 bytes) and the last bytes.
std::uint64_t Finish(const std::uint64_t (&v)[4], std::uint64_t seed, std::uint64_t total, const unsigned char* p,
                     const unsigned char* end) {
    std::uint64_t h;
    // Below 32 bytes no stripe was folded, so the lanes hold nothing of the input and the seed is
    // used alone. With 45 bytes, 32 are in the lanes and the other 13 are taken below as 8, 4 and
    // 1.
    if (total >= 32) {
        h = Rotl(v[0], 1) + Rotl(v[1], 7) + Rotl(v[2], 12) + Rotl(v[3], 18);
        for (std::uint64_t lane : v) h = Merge(h, lane);
    } else {
        h = seed + kP5;
    }
    h += total;
    for (; p + 8 <= end; p += 8) {
        h ^= Round(0, Read64(p));
        h = Rotl(h, 27) * kP1 + kP4;
    }
    if (p + 4 <= end) {
        h ^= std::uint64_t(Read32(p)) * kP1;
        h = Rotl(h, 23) * kP2 + kP3;
        p += 4;
    }
    for (; p < end; ++p) {
        h ^= *p * kP5;
        h = Rotl(h, 11) * kP1;
    }
    // The shifts and multiplications spread each input bit over the whole result, so that similar
    // inputs give unlike hashes.
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    return h;
}

}  // namespace

std::uint64_t ContentHash::Of(const void* data, std::size_t size, std::uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t v[4];
    StartLanes(v, seed);
    const unsigned char* rest = Stripes(v, p, p + size);
    return Finish(v, seed, size, rest, p + size);
}

ContentHash::Stream::Stream(std::uint64_t seed) : seed_(seed) { StartLanes(lanes_, seed); }

void ContentHash::Stream::Add(const void* data, std::size_t size) {
    // An empty piece may come with a null pointer, which must not reach memcpy.
    if (size == 0) return;
    const auto* p = static_cast<const unsigned char*>(data);
    const unsigned char* end = p + size;
    total_ += size;
    // The held bytes come earlier in the input, so they must be completed and folded first. With
    // 20 held and 50 added, 12 fill the buffer, 32 go straight into the lanes and 6 are kept.
    if (buffered_ > 0) {
        std::size_t take = std::min(size, sizeof buffer_ - buffered_);
        std::memcpy(buffer_ + buffered_, p, take);
        buffered_ += take;
        p += take;
        if (buffered_ < sizeof buffer_) return;
        Stripes(lanes_, buffer_, buffer_ + sizeof buffer_);
        buffered_ = 0;
    }
    p = Stripes(lanes_, p, end);
    // Fewer than 32 bytes remain here, so they fit, and buffered_ stays below the buffer size
    // between calls.
    std::memcpy(buffer_, p, std::size_t(end - p));
    buffered_ = std::size_t(end - p);
}

// Nothing in the stream changes, so more bytes may be added after a digest is taken.
std::uint64_t ContentHash::Stream::Digest() const {
    return Finish(lanes_, seed_, total_, buffer_, buffer_ + buffered_);
}

std::string ContentHash::Hex(std::uint64_t hash) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(16, '0');
    // Digits are filled from the right, lowest four bits first, so leading zeros remain.
    for (int i = 15; i >= 0; --i, hash >>= 4) out[std::size_t(i)] = kDigits[hash & 15];
    return out;
}

}  // namespace engine
