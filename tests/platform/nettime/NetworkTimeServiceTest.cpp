#include "platform/nettime/NetworkTimeService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t kNtpEpochTicks = 599'266'080'000'000'000LL;

// How the loopback responder answers a request.
enum class Reply { Valid, Silent, WrongMode, ZeroTransmit, WrongOrigin, Stratum0, Leap3, Short };

// An SNTP server on 127.0.0.1 with an ephemeral port that serves a chosen time.
class Responder {
public:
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
        thread_ = std::thread([this] { Serve(); });
    }
    ~Responder() {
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
            if (n < 48) continue;
            Reply reply = reply_;  // read before counting, so a switch seen by the test applies to later requests
            ++requests_;
            if (reply == Reply::Silent) continue;
            unsigned char out[48] = {};
            int mode = reply == Reply::WrongMode ? 3 : 4;
            int leap = reply == Reply::Leap3 ? 3 : 0;
            out[0] = static_cast<unsigned char>((leap << 6) | (4 << 3) | mode);
            out[1] = reply == Reply::Stratum0 ? 0 : 2;
            std::memcpy(out + 24, in + 40, 8);  // origin = the client's transmit time
            if (reply == Reply::WrongOrigin) out[31] ^= 0xFF;
            std::uint64_t ticks = static_cast<std::uint64_t>(serves_.Ticks() - kNtpEpochTicks);
            auto seconds = static_cast<std::uint32_t>(ticks / TimeSpan::TicksPerSecond);
            auto fraction = static_cast<std::uint32_t>(((ticks % TimeSpan::TicksPerSecond) << 32) / TimeSpan::TicksPerSecond);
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

// Freezes the monotonic clock so that reported times can be checked exactly.
class NetworkTime : public testing::Test {
protected:
    void SetUp() override {
        Clock::SetMonotonicSource([this] { return monotonic_.load(); });
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Clock::ResetMonotonicSource();
        Log::SetQuiet(false);
    }
    static NetworkTimeSettings Fast(std::vector<std::string> servers) {
        NetworkTimeSettings s;
        s.servers = std::move(servers);
        s.timeoutSeconds = 0.2;
        s.retries = 0;
        s.retryIntervalSeconds = 0.0;
        return s;
    }
    static bool WaitIdle(const NetworkTimeService& service) {
        auto until = std::chrono::steady_clock::now() + 5s;
        while (service.IsFetching()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    std::atomic<double> monotonic_{100.0};
    const DateTime served_ = DateTime(2024, 2, 29, 23, 59, 59, 250, DateTimeKind::Utc);
};

TEST_F(NetworkTime, ReportsTheServedTimeAdvancedByTheMonotonicClock) {
    Responder responder(served_);
    NetworkTimeService service(Fast({responder.Address()}));
    EXPECT_EQ(service.UtcNow(), NetworkTimeService::NoTime());
    EXPECT_EQ(service.UtcNow().Year(), 1900);
    EXPECT_EQ(service.UtcNow().Kind(), DateTimeKind::Utc);
    ASSERT_TRUE(service.Fetch());
    ASSERT_TRUE(WaitIdle(service));
    ASSERT_TRUE(service.HasTime());
    EXPECT_FALSE(service.HasFailedAttempt());
    // Loopback delay is far below a millisecond; the monotonic clock is frozen.
    EXPECT_LT((service.UtcNow() - served_).Duration(), TimeSpan::FromMilliseconds(5));
    EXPECT_EQ(service.UtcNow().Kind(), DateTimeKind::Utc);
    monotonic_ = monotonic_ + 10.5;
    EXPECT_LT((service.UtcNow() - served_.AddSeconds(10.5)).Duration(), TimeSpan::FromMilliseconds(5));
    EXPECT_EQ(service.UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 00:00:09");
}

TEST_F(NetworkTime, HostNamesResolveThroughTheResolver) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0) GTEST_SKIP() << "localhost does not resolve here (no /etc/hosts?)";
    freeaddrinfo(found);
    Responder responder(served_);
    NetworkTimeService service(Fast({"localhost" + responder.Address().substr(9)}));
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_TRUE(service.HasTime());
    EXPECT_LT((service.UtcNow() - served_).Duration(), TimeSpan::FromMilliseconds(5));
}

TEST_F(NetworkTime, NoAnswerKeepsYear1900AndCountsAFailedAttempt) {
    DeadPort silent;
    NetworkTimeService service(Fast({silent.Address()}));
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(service.Fetch());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms) << "Fetch never blocks";
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_TRUE(service.HasFailedAttempt());
    EXPECT_EQ(service.FailedAttempts(), 1);
    EXPECT_FALSE(service.HasTime());
    EXPECT_EQ(service.UtcNow().Year(), 1900);
}

TEST_F(NetworkTime, ResetAndRefetchSucceedsOnceTheServerAnswers) {
    Responder responder(served_);
    responder.SetReply(Reply::Silent);
    NetworkTimeService service(Fast({responder.Address()}));
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    ASSERT_TRUE(service.HasFailedAttempt());

    responder.SetReply(Reply::Valid);
    service.ResetAttempts();
    EXPECT_FALSE(service.HasFailedAttempt());
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_FALSE(service.HasFailedAttempt());
    EXPECT_LT((service.UtcNow() - served_).Duration(), TimeSpan::FromMilliseconds(5));
}

TEST_F(NetworkTime, LaterServersAndRetriesStandInForFailingOnes) {
    DeadPort dead;
    Responder responder(served_);
    responder.SetReply(Reply::Silent);
    NetworkTimeSettings settings = Fast({dead.Address(), responder.Address()});
    settings.retries = 1;
    NetworkTimeService service(settings);
    // The responder starts answering during the first round; the retry round gets the time.
    std::thread later([&] {
        while (responder.Requests() == 0) std::this_thread::sleep_for(1ms);
        responder.SetReply(Reply::Valid);
    });
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    later.join();
    EXPECT_TRUE(service.HasTime());
    EXPECT_FALSE(service.HasFailedAttempt());
    EXPECT_EQ(responder.Requests(), 2);
}

TEST_F(NetworkTime, MalformedRepliesAreRejected) {
    Responder responder(served_);
    struct Row {
        Reply reply;
        const char* reason;
    };
    const Row rows[] = {
        {Reply::WrongMode, "server mode"},   {Reply::ZeroTransmit, "no transmit time"},
        {Reply::WrongOrigin, "origin"},      {Reply::Stratum0, "stratum 0"},
        {Reply::Leap3, "leap indicator 3"},  {Reply::Short, "too short"},
    };
    for (const auto& row : rows) {
        responder.SetReply(row.reply);
        std::string error;
        auto time = NetworkTimeService::Query(responder.Address(), 0.1, -1, error);
        EXPECT_FALSE(time.has_value()) << row.reason;
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
    // Through the service: the attempt fails and the clock stays at 1900.
    responder.SetReply(Reply::WrongOrigin);
    NetworkTimeService service(Fast({responder.Address()}));
    LogCapture log;
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_TRUE(service.HasFailedAttempt());
    EXPECT_EQ(service.UtcNow().Year(), 1900);
    EXPECT_TRUE(log.Contains(responder.Address())) << log.Text();
    EXPECT_TRUE(log.Contains("origin")) << log.Text();
}

TEST_F(NetworkTime, BadServerSpecsFailWithTheirReason) {
    struct Row {
        const char* server;
        const char* reason;
    };
    const Row rows[] = {
        {"", "empty server name"},           {":123", "empty host name"},
        {"127.0.0.1:0", "port \"0\""},       {"127.0.0.1:70000", "port \"70000\""},
        {"127.0.0.1:ntp", "port \"ntp\""},   {"[::1", "without ']'"},
        {"[::1]x", "after ']'"},
    };
    for (const auto& row : rows) {
        std::string error;
        EXPECT_FALSE(NetworkTimeService::Query(row.server, 0.2, -1, error).has_value()) << row.server;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.server << ": " << error;
    }
    // A closed port is refused at once rather than timing out.
    int port;
    {
        DeadPort closed;
        port = std::stoi(closed.Address().substr(10));
    }
    std::string error;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(NetworkTimeService::Query("127.0.0.1:" + std::to_string(port), 2.0, -1, error).has_value());
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(NetworkTime, OnlyOneFetchRunsAtATime) {
    DeadPort silent;
    NetworkTimeService service(Fast({silent.Address()}));
    EXPECT_TRUE(service.Fetch());
    EXPECT_FALSE(service.Fetch());
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_EQ(service.FailedAttempts(), 1);
}

TEST_F(NetworkTime, StopEndsAFetchWithoutWaitingForItsTimeOut) {
    DeadPort silent;
    NetworkTimeSettings settings = Fast({silent.Address()});
    settings.timeoutSeconds = 30.0;
    settings.retries = 3;
    auto start = std::chrono::steady_clock::now();
    {
        NetworkTimeService service(settings);
        service.Fetch();
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(service.IsFetching());
        service.Stop();
        EXPECT_FALSE(service.Fetch());
        EXPECT_FALSE(service.HasFailedAttempt()) << "a stopped fetch is not a failed attempt";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(NetworkTime, FetchesAfterAFailureWaitForTheRetryInterval) {
    Responder responder(served_);
    responder.SetReply(Reply::Silent);
    NetworkTimeSettings settings = Fast({responder.Address()});
    settings.retryIntervalSeconds = 30.0;
    auto start = std::chrono::steady_clock::now();
    {
        NetworkTimeService service(settings);
        service.Fetch();
        ASSERT_TRUE(WaitIdle(service));
        ASSERT_EQ(responder.Requests(), 1);
        responder.SetReply(Reply::Valid);
        service.ResetAttempts();
        EXPECT_TRUE(service.Fetch());
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(responder.Requests(), 1) << "the server is not asked again within the interval";
        EXPECT_TRUE(service.IsFetching());
    }  // the destructor does not wait out the interval
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(NetworkTime, OutOfRangeSettingsFallBackWithAWarning) {
    LogCapture log;
    NetworkTimeSettings settings;
    settings.servers = {};
    settings.timeoutSeconds = -1;
    settings.retries = -2;
    settings.retryIntervalSeconds = std::nan("");
    NetworkTimeService service(settings);
    EXPECT_EQ(service.Settings().timeoutSeconds, 3.0);
    EXPECT_EQ(service.Settings().retries, 1);
    EXPECT_EQ(service.Settings().retryIntervalSeconds, 5.0);
    EXPECT_TRUE(log.Contains("timeoutSeconds")) << log.Text();
    EXPECT_TRUE(log.Contains("retries")) << log.Text();
    EXPECT_TRUE(log.Contains("retryIntervalSeconds")) << log.Text();
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_TRUE(service.HasFailedAttempt());
    EXPECT_TRUE(log.Contains("no servers")) << log.Text();
}

}  // namespace
}  // namespace engine
