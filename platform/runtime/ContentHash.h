#pragma once
// A fast 64-bit hash of bytes (the XXH64 function), for keying and checking
// cached files. Not for secrets: anyone can make two inputs collide on purpose.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class ContentHash {
public:
    static std::uint64_t Of(const void* data, std::size_t size, std::uint64_t seed = 0);
    static std::uint64_t Of(std::string_view text, std::uint64_t seed = 0) {
        return Of(text.data(), text.size(), seed);
    }
    // Sixteen lower-case hex digits.
    static std::string Hex(std::uint64_t hash);

    // The same hash over bytes given in pieces: any split gives Of(all of them).
    class Stream {
    public:
        explicit Stream(std::uint64_t seed = 0);
        void Add(const void* data, std::size_t size);
        std::uint64_t Digest() const;

    private:
        std::uint64_t seed_;
        std::uint64_t lanes_[4];
        std::uint64_t total_ = 0;
        unsigned char buffer_[32];
        std::size_t buffered_ = 0;
    };
};

}  // namespace engine
