#pragma once
// Loopback SNTP peers for tests: a responder that serves a chosen time (or a
// chosen fault) and a bound port that never answers.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace sntptest {

using engine::DateTime;
using engine::TimeSpan;

// DateTime ticks at the start of 1900, from which NTP counts its seconds.
constexpr std::int64_t kNtpEpochTicks = 599'266'080'000'000'000LL;

// How the loopback responder answers a request.
enum class Reply { Valid, Silent, WrongMode, ZeroTransmit, WrongOrigin, Stratum0, Leap3, Short };

// An SNTP server on 127.0.0.1 with an ephemeral port that serves a chosen time.
class Responder {
public:
    // The served time does not advance: each reply carries this same value, however late it is
    // sent.
    explicit Responder(DateTime serves) : serves_(serves) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, because Serve() uses the socket at once.
        thread_ = std::thread([this] { Serve(); });
    }
    ~Responder() {
        // The thread must see the flag and be joined before the socket is closed, as it still
        // polls it; the poll timeout keeps that wait to about 10 ms when idle.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
    void SetReply(Reply reply) { reply_ = reply; }
    int Requests() const { return requests_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            unsigned char in[64];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = ::recvfrom(fd_, in, sizeof in, 0, reinterpret_cast<sockaddr*>(&from), &len);
            // An SNTP header is 48 bytes; anything shorter is ignored and not counted.
            if (n < 48) continue;
            Reply reply = reply_;  // read before counting, so a switch seen by the test applies to later requests
            ++requests_;
            // Comes after the count, so a test can tell that a request arrived although no answer
            // was sent.
            if (reply == Reply::Silent) continue;
            unsigned char out[48] = {};
            int mode = reply == Reply::WrongMode ? 3 : 4;
            int leap = reply == Reply::Leap3 ? 3 : 0;
            // Leap indicator in the top two bits, version 4 in the next three, mode in the low
            // three. A valid server reply is 32 + 4 = 0x24; mode 3 marks a client, and leap 3 an
            // unsynchronised clock.
            out[0] = static_cast<unsigned char>((leap << 6) | (4 << 3) | mode);
            out[1] = reply == Reply::Stratum0 ? 0 : 2;
            std::memcpy(out + 24, in + 40, 8);  // origin = the client's transmit time
            // Changes the last byte of the echoed timestamp, so it no longer equals what the
            // client sent.
            if (reply == Reply::WrongOrigin) out[31] ^= 0xFF;
            std::uint64_t ticks = static_cast<std::uint64_t>(serves_.Ticks() - kNtpEpochTicks);
            auto seconds = static_cast<std::uint32_t>(ticks / TimeSpan::TicksPerSecond);
            // The fraction counts in units of 1/2^32 second: half a second is 5,000,000 ticks and
            // gives 2^31. The remainder is below 10,000,000, so the shift fits in 64 bits.
            auto fraction =
                static_cast<std::uint32_t>(((ticks % TimeSpan::TicksPerSecond) << 32) / TimeSpan::TicksPerSecond);
            // Offset 32 is the receive time and 40 the transmit time; ZeroTransmit leaves the
            // second at the zeros the buffer started with.
            for (int at : {32, 40}) {
                if (reply == Reply::ZeroTransmit && at == 40) continue;
                std::uint32_t s = htonl(seconds), f = htonl(fraction);
                std::memcpy(out + at, &s, 4);
                std::memcpy(out + at + 4, &f, 4);
            }
            ::sendto(fd_, out, reply == Reply::Short ? 40 : 48, 0, reinterpret_cast<sockaddr*>(&from), len);
        }
    }

    DateTime serves_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<Reply> reply_{Reply::Valid};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A UDP port with nothing behind it: bound, never read.
class DeadPort {
public:
    // The socket stays bound so that requests are taken in and left unanswered; with a closed port
    // the client could get an immediate refusal instead of running into its timeout.
    DeadPort() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~DeadPort() { ::close(fd_); }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace sntptest
