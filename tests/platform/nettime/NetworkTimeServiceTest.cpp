/*
 * Tests the network time service against small local servers that answer, stay silent or send
 * malformed replies. Fetch starts the work in the background, so tests wait with WaitIdle before
 * reading the time or the failure count. The fixture replaces the monotonic clock with a number
 * the test sets, while time-outs and elapsed times are measured on the real steady clock. Query is
 * also called directly, where the caller needs the exact reason of a failure.
 */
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
#include "tests/support/SntpResponder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using sntptest::DeadPort;
using sntptest::Reply;
using sntptest::Responder;

// Freezes the monotonic clock so that reported times can be checked exactly.
class NetworkTime : public testing::Test {
protected:
    void SetUp() override {
        // The source captures this fixture, so TearDown has to reset it before the fixture is
        // gone. Services are locals of the test bodies and end before TearDown.
        Clock::SetMonotonicSource([this] { return monotonic_.load(); });
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Clock::ResetMonotonicSource();
        Log::SetQuiet(false);
    }
    // One round with a 0.2 s time-out and no pause between fetches, so that a failing fetch ends
    // quickly. Tests raise single values where they need retries or waiting.
    static NetworkTimeSettings Fast(std::vector<std::string> servers) {
        NetworkTimeSettings s;
        s.servers = std::move(servers);
        s.timeoutSeconds = 0.2;
        s.retries = 0;
        s.retryIntervalSeconds = 0.0;
        return s;
    }
    // Gives up after 5 s, so a fetch that never ends fails the test instead of hanging the run.
    static bool WaitIdle(const NetworkTimeService& service) {
        auto until = std::chrono::steady_clock::now() + 5s;
        while (service.IsFetching()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    // A reported time is off by at most half the round trip, and the whole fetch bounds the round trip.
    static TimeSpan ErrorBound(std::chrono::steady_clock::time_point fetchStart) {
        // Elapsed time runs up to this call, so it is to be called right after WaitIdle; later
        // work would loosen the bound. The extra 1 ms leaves room for rounding.
        std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - fetchStart;
        return TimeSpan::FromMilliseconds(1.0 + elapsed.count());
    }

    // Atomic, so that a read of the clock on another thread while a test changes it is well
    // defined.
    std::atomic<double> monotonic_{100.0};
    // The last second of a leap day, so that a small advance crosses the end of February.
    const DateTime served_ = DateTime(2024, 2, 29, 23, 59, 59, 250, DateTimeKind::Utc);
};

TEST_F(NetworkTime, ReportsTheServedTimeAdvancedByTheMonotonicClock) {
    Responder responder(served_);
    NetworkTimeService service(Fast({responder.Address()}));
    EXPECT_EQ(service.UtcNow(), NetworkTimeService::NoTime());
    EXPECT_EQ(service.UtcNow().Year(), 1900);
    EXPECT_EQ(service.UtcNow().Kind(), DateTimeKind::Utc);
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(service.Fetch());
    ASSERT_TRUE(WaitIdle(service));
    const TimeSpan bound = ErrorBound(start);
    ASSERT_TRUE(service.HasTime());
    EXPECT_FALSE(service.HasFailedAttempt());
    // The monotonic clock is frozen, so only the network delay separates the two.
    EXPECT_LT((service.UtcNow() - served_).Duration(), bound);
    EXPECT_EQ(service.UtcNow().Kind(), DateTimeKind::Utc);
    // 59.25 s + 10.5 s = 69.75 s, which carries into the next day as 00:00:09.75; the format drops
    // the fraction.
    monotonic_ = monotonic_ + 10.5;
    EXPECT_LT((service.UtcNow() - served_.AddSeconds(10.5)).Duration(), bound);
    EXPECT_EQ(service.UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 00:00:09");
}

TEST_F(NetworkTime, HostNamesResolveThroughTheResolver) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // Looks the name up first, so a machine without a localhost entry skips the test instead of
    // failing it.
    if (getaddrinfo("localhost", nullptr, &hints, &found) != 0)
        GTEST_SKIP() << "localhost does not resolve here (no /etc/hosts?)";
    freeaddrinfo(found);
    Responder responder(served_);
    NetworkTimeService service(Fast({"localhost" + responder.Address().substr(9)}));
    auto start = std::chrono::steady_clock::now();
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_TRUE(service.HasTime());
    EXPECT_LT((service.UtcNow() - served_).Duration(), ErrorBound(start));
}

TEST_F(NetworkTime, NoAnswerKeepsYear1900AndCountsAFailedAttempt) {
    DeadPort silent;
    NetworkTimeService service(Fast({silent.Address()}));
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(service.Fetch());
    // The silent server holds the fetch for its 0.2 s time-out, so returning within 50 ms shows
    // that the waiting happens elsewhere.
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
    // Clears the mark of the first failure, so the check after the second fetch speaks for that
    // fetch alone.
    service.ResetAttempts();
    EXPECT_FALSE(service.HasFailedAttempt());
    auto start = std::chrono::steady_clock::now();
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_FALSE(service.HasFailedAttempt());
    EXPECT_LT((service.UtcNow() - served_).Duration(), ErrorBound(start));
}

// Offline, every retry fails alike: the log says so once, and once more when a server answers again.
TEST_F(NetworkTime, AFailureIsLoggedOnceAndSoIsTheRecovery) {
    Responder responder(served_);
    responder.SetReply(Reply::Silent);
    NetworkTimeService service(Fast({responder.Address()}));
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        service.ResetAttempts();
        service.Fetch();
        // Each fetch has to end before the next starts, because Fetch refuses to run a second one
        // alongside.
        ASSERT_TRUE(WaitIdle(service));
        ASSERT_TRUE(service.HasFailedAttempt());
    }
    EXPECT_EQ(log.Count("no time from any server"), 1) << log.Text();
    responder.SetReply(Reply::Valid);
    // The second success follows a success, not a failure, so it must not add another recovery
    // line.
    for (int i = 0; i < 2; ++i) {
        service.ResetAttempts();
        service.Fetch();
        ASSERT_TRUE(WaitIdle(service));
    }
    EXPECT_EQ(log.Count("a server answers again"), 1) << log.Text();
}

TEST_F(NetworkTime, LaterServersAndRetriesStandInForFailingOnes) {
    DeadPort dead;
    Responder responder(served_);
    responder.SetReply(Reply::Silent);
    NetworkTimeSettings settings = Fast({dead.Address(), responder.Address()});
    // One retry makes two rounds over the server list. The dead port fails in both; the responder
    // is asked once per round, silent at first and valid in the second, which gives the two
    // requests expected below.
    settings.retries = 1;
    NetworkTimeService service(settings);
    // The responder starts answering during the first round; the retry round gets the time.
    std::thread later([&] {
        while (responder.Requests() == 0) std::this_thread::sleep_for(1ms);
        responder.SetReply(Reply::Valid);
    });
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    // The thread uses responder by reference and has to end before it goes out of scope.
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
        {Reply::WrongMode, "server mode"}, {Reply::ZeroTransmit, "no transmit time"}, {Reply::WrongOrigin, "origin"},
        {Reply::Stratum0, "stratum 0"},    {Reply::Leap3, "leap indicator 3"},        {Reply::Short, "too short"},
    };
    for (const auto& row : rows) {
        responder.SetReply(row.reply);
        // A fresh string for each row, so a reason left from an earlier reply cannot satisfy the
        // check.
        std::string error;
        auto time = NetworkTimeService::Query(responder.Address(), 0.1, -1, error);
        EXPECT_FALSE(time.has_value()) << row.reason;
        EXPECT_NE(error.find(row.reason), std::string::npos) << error;
    }
    // Through the service: the attempt fails and the clock stays at 1900.
    responder.SetReply(Reply::WrongOrigin);
    // The same rejection seen from outside: the caller gets a failed attempt and no time, while
    // the log names the server and the reason.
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
    // Port numbers run from 1 to 65535, so 0 and 70000 fail like the word ntp. Square brackets
    // enclose an IPv6 address, and a missing ] or stray text after it is reported separately.
    const Row rows[] = {
        {"", "empty server name"},         {":123", "empty host name"},
        {"127.0.0.1:0", "port \"0\""},     {"127.0.0.1:70000", "port \"70000\""},
        {"127.0.0.1:ntp", "port \"ntp\""}, {"[::1", "without ']'"},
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
    // Well below the 2 s time-out passed to Query, so the refusal ended the call and not the
    // clock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(NetworkTime, OnlyOneFetchRunsAtATime) {
    DeadPort silent;
    NetworkTimeService service(Fast({silent.Address()}));
    EXPECT_TRUE(service.Fetch());
    // The first fetch is still waiting out its 0.2 s. The refused call leaves no trace: one failed
    // attempt is counted, not two.
    EXPECT_FALSE(service.Fetch());
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_EQ(service.FailedAttempts(), 1);
}

TEST_F(NetworkTime, StopEndsAFetchWithoutWaitingForItsTimeOut) {
    DeadPort silent;
    NetworkTimeSettings settings = Fast({silent.Address()});
    // Left alone, four rounds of 30 s would take two minutes, so finishing within 1 s shows that
    // Stop broke off the wait.
    settings.timeoutSeconds = 30.0;
    settings.retries = 3;
    auto start = std::chrono::steady_clock::now();
    {
        NetworkTimeService service(settings);
        service.Fetch();
        // Gives the fetch time to get under way, so that Stop meets it in the middle of its wait.
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(service.IsFetching());
        service.Stop();
        EXPECT_FALSE(service.Fetch());
        // The inner scope puts the destructor inside the measured time too.
        EXPECT_FALSE(service.HasFailedAttempt()) << "a stopped fetch is not a failed attempt";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// A service stopped during a name lookup leaves the lookup to the resolver;
// once the resolver ends it, its memory is freed (the leak checker of the
// sanitizer build fails this program otherwise).
TEST_F(NetworkTime, ANameLookupGivenUpAtStopIsFreedWhenTheResolverEndsIt) {
    for (int i = 0; i < 8; ++i) {
        // The .invalid domain is reserved and never resolves. A different name each time keeps the
        // lookups separate.
        NetworkTimeService service(Fast({"brindle-lookup-" + std::to_string(i) + ".invalid"}));
        service.Fetch();
        // Sleeps of 0 to 7 ms let Stop fall at different moments of the lookup.
        std::this_thread::sleep_for(std::chrono::milliseconds(i));
        service.Stop();
    }
    // The resolver gives up on a name by its own time-outs (seconds at most).
    auto until = std::chrono::steady_clock::now() + 120s;
    // The services are already destroyed here, so the count of open lookups is kept by the class
    // and not by an object.
    while (NetworkTimeService::UnfinishedLookups() > 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(NetworkTimeService::UnfinishedLookups(), 0u);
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
        // Fetch accepts the call at once and spends the interval in the background, so IsFetching
        // is true although no request goes out. ResetAttempts clears the failure mark but does not
        // shorten the wait.
        EXPECT_TRUE(service.Fetch());
        // Longer than the 0.2 s time-out yet far below the 30 s interval, so a request sent
        // without waiting would have arrived by now.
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
    // NaN compares false with every number, so a test for values below zero would not catch it.
    settings.retryIntervalSeconds = std::nan("");
    NetworkTimeService service(settings);
    // Each bad value is replaced by itself and named in its own warning. Zero is in range for the
    // retries and the interval, as Fast uses both.
    EXPECT_EQ(service.Settings().timeoutSeconds, 3.0);
    EXPECT_EQ(service.Settings().retries, 1);
    EXPECT_EQ(service.Settings().retryIntervalSeconds, 5.0);
    EXPECT_TRUE(log.Contains("timeoutSeconds")) << log.Text();
    EXPECT_TRUE(log.Contains("retries")) << log.Text();
    EXPECT_TRUE(log.Contains("retryIntervalSeconds")) << log.Text();
    // An empty server list has no replacement: the fetch still starts, then ends as a failed
    // attempt with its own message.
    service.Fetch();
    ASSERT_TRUE(WaitIdle(service));
    EXPECT_TRUE(service.HasFailedAttempt());
    EXPECT_TRUE(log.Contains("no servers")) << log.Text();
}

}  // namespace
}  // namespace engine
