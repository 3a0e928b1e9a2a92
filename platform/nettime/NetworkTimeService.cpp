/*
 * Gets UTC time from SNTP servers on one worker thread and lets other threads read it without
 * waiting for the network. Fetch() sets a flag that wakes Run(), which calls FetchOnce() with the
 * mutex released; that walks the server list through Query(), which splits the spec, resolves it
 * and trades a datagram with one address after another in Exchange(). The result is stored as
 * ticks paired with a monotonic reading, from which UtcNow() extrapolates. Stop() uses both the
 * condition variable and a pipe, because the worker may be sleeping on either kind of wait. In
 * Emscripten builds there is no worker and each fetch fails at once.
 */
#include "platform/nettime/NetworkTimeService.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace engine {
namespace {

// The NTP header without extensions. It is both the size of our request and the least a reply may
// have.
constexpr std::size_t kPacketSize = 48;
constexpr std::int64_t kNtpEpochTicks = 599'266'080'000'000'000LL;  // 1900-01-01 00:00 UTC
constexpr const char* kDefaultPort = "123";

class Socket {
public:
    explicit Socket(int fd = -1) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // reused.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

struct AddrInfoDeleter {
    void operator()(addrinfo* list) const {
        if (list) freeaddrinfo(list);
    }
};
using AddrList = std::unique_ptr<addrinfo, AddrInfoDeleter>;

// Splits "host", "host:port", "[v6]:port" or a bare IPv6 address.
bool SplitServer(const std::string& spec, std::string& host, std::string& port, std::string& error) {
    port = kDefaultPort;
    if (spec.empty()) {
        error = "empty server name";
        return false;
    }
    std::string portText;
    bool hasPort = false;
    if (spec.front() == '[') {
        // For "[::1]:123" the bracket closes at index 4, so the host is "::1", the rest is ":123"
        // and the port text is "123".
        auto close = spec.find(']');
        if (close == std::string::npos) {
            error = "'[' without ']'";
            return false;
        }
        host = spec.substr(1, close - 1);
        std::string rest = spec.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                error = "unexpected text after ']'";
                return false;
            }
            portText = rest.substr(1);
            hasPort = true;
        }
    } else {
        auto first = spec.find(':');
        // Exactly one colon means host:port. "::1" has two, so it is taken whole as an address;
        // giving it a port needs the bracket form.
        if (first != std::string::npos && spec.find(':', first + 1) == std::string::npos) {
            host = spec.substr(0, first);
            portText = spec.substr(first + 1);
            hasPort = true;
        } else {
            host = spec;  // no port, or a bare IPv6 address
        }
    }
    if (host.empty()) {
        error = "empty host name";
        return false;
    }
    if (hasPort) {
        long value = 0;
        // The limit of five digits also keeps std::stol from throwing on a number too big for
        // long. An empty port, as in "host:", is refused here.
        bool digits = !portText.empty() && portText.size() <= 5;
        for (char c : portText) digits = digits && c >= '0' && c <= '9';
        if (digits) value = std::stol(portText);
        if (!digits || value < 1 || value > 65535) {
            error = "port \"" + portText + "\" is not a number from 1 to 65535";
            return false;
        }
        port = portText;
    }
    return true;
}

[[maybe_unused]] bool Readable(int fd) {
    // The zero time-out makes this a check that never waits. Without a stop descriptor (-1) the
    // answer is no.
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

#ifdef __EMSCRIPTEN__
// A page has no resolver: nothing is ever left running.
class AbandonedLookups {
public:
    static AbandonedLookups& Get() {
        static AbandonedLookups lookups;
        return lookups;
    }
    std::size_t Reap() { return 0; }
};
#else
// One request to the asynchronous resolver; its texts must live as long as it runs.
struct Lookup {
    std::string host, port;
    addrinfo hints{};
    gaicb cb{};
    // Covers results nobody took, such as those of an abandoned lookup that finished later.
    // Resolve() clears ar_result when it hands the list on, so the list is not freed twice.
    ~Lookup() {
        if (cb.ar_result) freeaddrinfo(cb.ar_result);
    }
};

// Lookups given up while the resolver still works on them (it cannot cancel a
// request it has started). They are held here until it is done with them and
// freed then, by the next lookup or the end of a service. Never destroyed: a
// lookup may still run when the process exits.
class AbandonedLookups {
public:
    static AbandonedLookups& Get() {
        static auto* lookups = new AbandonedLookups;
        return *lookups;
    }

    void Add(std::unique_ptr<Lookup> lookup) {
        std::lock_guard lock(mutex_);
        lookups_.push_back(std::move(lookup));
    }

    // Frees those the resolver is done with; returns how many it still runs.
    std::size_t Reap() {
        std::lock_guard lock(mutex_);
        // Erasing destroys the Lookup and its texts, which is allowed only once the resolver no
        // longer reports the request as in progress.
        std::erase_if(lookups_, [](const std::unique_ptr<Lookup>& l) { return gai_error(&l->cb) != EAI_INPROGRESS; });
        return lookups_.size();
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Lookup>> lookups_;
};
#endif

// Name lookup that gives up at once when stopFd turns readable. Numeric
// addresses resolve in place; names go through the asynchronous resolver.
AddrList Resolve(const std::string& host, const std::string& port, int stopFd, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    // With AI_NUMERICHOST this call does no name lookup and so cannot block on the network.
    // EAI_NONAME then means the host is not a numeric address and has to be looked up; other
    // errors are final.
    hints.ai_flags = AI_NUMERICSERV | AI_NUMERICHOST;
    addrinfo* found = nullptr;
    int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
    if (rc == 0) return AddrList(found);
    if (rc != EAI_NONAME) {
        error = std::string("cannot resolve: ") + gai_strerror(rc);
        return nullptr;
    }

#ifdef __EMSCRIPTEN__
    (void)stopFd;
    error = "cannot resolve names in a browser";
    return nullptr;
#else
    AbandonedLookups::Get().Reap();
    // The request block points into this object's own strings and hints. It lives on the heap so
    // that those pointers stay valid when ownership moves to AbandonedLookups.
    auto lookup = std::make_unique<Lookup>();
    lookup->host = host;
    lookup->port = port;
    lookup->hints = hints;
    lookup->hints.ai_flags = AI_NUMERICSERV;
    lookup->cb.ar_name = lookup->host.c_str();
    lookup->cb.ar_service = lookup->port.c_str();
    lookup->cb.ar_request = &lookup->hints;
    gaicb* list[1] = {&lookup->cb};
    rc = getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr);
    if (rc != 0) {
        error = std::string("cannot resolve: ") + gai_strerror(rc);
        return nullptr;
    }
    while (true) {
        // Waits in slices of 20 ms, since gai_suspend cannot watch a descriptor; a stop is
        // therefore noticed within about one slice. The request time-out does not cover this loop,
        // which ends when the resolver finishes or stopFd turns readable.
        timespec step{0, 20'000'000};
        gai_suspend(list, 1, &step);
        rc = gai_error(&lookup->cb);
        if (rc != EAI_INPROGRESS) break;
        if (Readable(stopFd)) {
            error = "stopped";
            // A request the resolver has started runs on; it is freed once it ends.
            if (gai_cancel(&lookup->cb) != EAI_CANCELED) AbandonedLookups::Get().Add(std::move(lookup));
            return nullptr;
        }
    }
    if (rc != 0) {
        error = std::string("cannot resolve: ") + gai_strerror(rc);
        return nullptr;
    }
    AddrList result(lookup->cb.ar_result);
    // Ownership has passed to result, so the Lookup destructor must not free the list.
    lookup->cb.ar_result = nullptr;
    return result;
#endif
}

std::uint32_t ReadU32(const unsigned char* p) {
    // Network byte order: 00 00 01 02 reads as 258. The bytes are widened to unsigned before
    // shifting because a first byte of 0x80 or more would not fit a signed int.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void WriteU32(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

// NTP timestamp (seconds since 1900, 32-bit fraction) to ticks; seconds with
// the top bit clear belong to the era starting in 2036.
std::int64_t NtpToTicks(std::uint32_t seconds, std::uint32_t fraction) {
    std::int64_t s = seconds;
    // Covers 1968 to 2104: 0x80000000 seconds falls in January 1968, while 0 becomes 2^32 seconds
    // and falls in February 2036.
    if ((seconds & 0x8000'0000U) == 0) s += std::int64_t{1} << 32;
    // The fraction is scaled in 64 bits before the shift, so no precision is lost early;
    // 0x80000000 gives half of TicksPerSecond.
    return kNtpEpochTicks + s * TimeSpan::TicksPerSecond +
           static_cast<std::int64_t>((std::uint64_t{fraction} * TimeSpan::TicksPerSecond) >> 32);
}

// Why a reply is not acceptable, or nullptr when it is.
const char* Reject(const unsigned char* reply, std::size_t size, const unsigned char* origin) {
    // Has to come first, as the checks below read fixed offsets up to byte 47.
    if (size < kPacketSize) return "reply too short";
    // The first byte packs leap (2 bits), version (3) and mode (3): 0x24 is leap 0, version 4,
    // mode 4.
    int leap = reply[0] >> 6;
    int version = (reply[0] >> 3) & 7;
    int mode = reply[0] & 7;
    if (mode != 4 && mode != 5) return "reply is not in server mode";
    if (version < 1 || version > 4) return "reply has an unknown version";
    if (leap == 3) return "server clock is not synchronized (leap indicator 3)";
    if (reply[1] == 0) return "server sent a kiss-o'-death (stratum 0)";
    if (reply[1] > 15) return "server clock is not synchronized (stratum above 15)";
    // Bytes 24 to 31 must repeat the transmit time we sent. Both sides are in wire order, so they
    // are compared raw.
    if (std::memcmp(reply + 24, origin, 8) != 0) return "reply does not answer our request (origin timestamp)";
    if (ReadU32(reply + 40) == 0 && ReadU32(reply + 44) == 0) return "reply has no transmit time";
    return nullptr;
}

// Deadlines, round trips and retry spacing use this clock, while the stored receipt time uses
// Clock::MonotonicSeconds(). Readings of the two must not be subtracted from each other.
double SteadySeconds() { return Clock::SystemMonotonicSeconds(); }

}  // namespace

NetworkTimeSettings NetworkTimeService::Checked(NetworkTimeSettings s) {
    // The negated comparison also catches NaN, which would pass a plain "<= 0" test. The retry
    // interval below is tested the same way.
    if (!(s.timeoutSeconds > 0.0) || s.timeoutSeconds > 60.0) {
        Log::Warning("network time: timeoutSeconds " + std::to_string(s.timeoutSeconds) +
                     " is not within (0, 60]; using 3");
        s.timeoutSeconds = 3.0;
    }
    if (s.retries < 0 || s.retries > 10) {
        Log::Warning("network time: retries " + std::to_string(s.retries) + " is not within 0..10; using 1");
        s.retries = 1;
    }
    if (!(s.retryIntervalSeconds >= 0.0) || s.retryIntervalSeconds > 3600.0) {
        Log::Warning("network time: retryIntervalSeconds " + std::to_string(s.retryIntervalSeconds) +
                     " is not within 0..3600; using 5");
        s.retryIntervalSeconds = 5.0;
    }
    return s;
}

// Settings are corrected before they are stored, since settings_ is const and the worker reads it
// without the lock. The thread starts last, once the pipe it polls exists.
NetworkTimeService::NetworkTimeService(NetworkTimeSettings settings) : settings_(Checked(std::move(settings))) {
#ifdef __EMSCRIPTEN__
    return;  // a page has no UDP: no worker, every fetch fails at once (Fetch)
#endif
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("network time: cannot create the wake pipe: ") + std::strerror(errno));
    }
    worker_ = std::thread([this] { Run(); });
}

NetworkTimeService::~NetworkTimeService() {
    // The worker is joined before the pipe is closed, so it does not poll a closed descriptor.
    Stop();
    for (int& fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

DateTime NetworkTimeService::NoTime() { return DateTime(1900, 1, 1, DateTimeKind::Utc); }

bool NetworkTimeService::Fetch() {
#ifdef __EMSCRIPTEN__
    {
        std::lock_guard lock(mutex_);
        // Here the failure is counted within the call itself, so IsFetching() does not turn true.
        // The warning is given once, after the lock is released.
        if (stop_) return false;
        ++failed_;
        everFailed_ = true;
        if (failureLogged_) return true;
        failureLogged_ = true;
    }
    Log::Warning("network time: not available in a browser (no UDP); the game goes on without it");
    return true;
#endif
    {
        std::lock_guard lock(mutex_);
        // Requests do not queue up: one made while another is pending, waiting out the retry
        // interval or running is refused.
        if (stop_ || requested_ || running_) return false;
        requested_ = true;
    }
    wake_.notify_all();
    return true;
}

bool NetworkTimeService::IsFetching() const {
    std::lock_guard lock(mutex_);
    return requested_ || running_;
}

int NetworkTimeService::FailedAttempts() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void NetworkTimeService::ResetAttempts() {
    std::lock_guard lock(mutex_);
    // Only the count is cleared. The time of the last failure stays, so a reset does not shorten
    // the retry interval.
    failed_ = 0;
}

bool NetworkTimeService::HasTime() const {
    std::lock_guard lock(mutex_);
    return hasTime_;
}

DateTime NetworkTimeService::UtcNow() const {
    std::int64_t ticks;
    double since;
    {
        // Ticks and monotonic reading are copied under one lock, because a fetch replaces them
        // together; mixing an old one with a new one would give a wrong time.
        std::lock_guard lock(mutex_);
        if (!hasTime_) return NoTime();
        ticks = fetchedTicks_;
        since = fetchedMonotonic_;
    }
    double elapsed = Clock::MonotonicSeconds() - since;
    double limit = static_cast<double>(DateTime::MaxTicks - ticks) / TimeSpan::TicksPerSecond;
    // Compared in seconds before converting, so the sum below cannot pass MaxTicks. With a receipt
    // at 100.0 and a clock of 102.5, the result is the fetched ticks plus 2.5 seconds' worth.
    if (!(elapsed < limit)) return DateTime(DateTime::MaxTicks, DateTimeKind::Utc);
    if (elapsed < 0) elapsed = 0;  // a monotonic source never runs backwards
    return DateTime(ticks + static_cast<std::int64_t>(elapsed * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

bool NetworkTimeService::Stopping() const {
    std::lock_guard lock(mutex_);
    return stop_;
}

void NetworkTimeService::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot miss it between testing its wait condition
        // and going to sleep.
        stop_ = true;
    }
    wake_.notify_all();
    // Reaches a worker that is resolving or polling a socket. The byte is never read, so the pipe
    // stays readable and later waits end at once as well.
    if (wakePipe_[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] auto written = ::write(wakePipe_[1], &byte, 1);
    }
    // A thread cannot join itself, and after the first join the thread is no longer joinable, so a
    // repeated Stop() passes through.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) worker_.join();
    AbandonedLookups::Get().Reap();
}

std::size_t NetworkTimeService::UnfinishedLookups() { return AbandonedLookups::Get().Reap(); }

void NetworkTimeService::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || requested_; });
        if (stop_) return;
        // Spaces fetches from the last failure: with an interval of 5 s and a failure 2 s ago, it
        // waits 3 s. requested_ stays set meanwhile, so IsFetching() is true, and only a stop cuts
        // the wait short.
        if (everFailed_ && settings_.retryIntervalSeconds > 0.0) {
            double waitFor = lastFailureMonotonic_ + settings_.retryIntervalSeconds - SteadySeconds();
            if (waitFor > 0.0) {
                wake_.wait_for(lock, std::chrono::duration<double>(waitFor), [this] { return stop_; });
                if (stop_) return;
            }
        }
        // Both flags change under the same lock, so IsFetching() shows no gap between pending and
        // running.
        requested_ = false;
        running_ = true;
        // Released for the whole exchange, so readers do not wait on the network. FetchOnce() also
        // needs this, because Stopping() takes the same mutex.
        lock.unlock();
        double receivedAt = 0.0;
        std::optional<DateTime> time = FetchOnce(receivedAt);
        lock.lock();
        running_ = false;
        if (time) {
            if (failureLogged_) Log::Info("network time: a server answers again");
            failureLogged_ = false;
            hasTime_ = true;
            fetchedTicks_ = time->Ticks();
            fetchedMonotonic_ = receivedAt;
        } else if (!stop_) {
            ++failed_;
            everFailed_ = true;
            lastFailureMonotonic_ = SteadySeconds();
        }
    }
}

std::optional<DateTime> NetworkTimeService::FetchOnce(double& receivedAt) {
    if (settings_.servers.empty()) {
        if (!failureLogged_) Log::Warning("network time: no servers are configured");
        failureLogged_ = true;
        return std::nullopt;
    }
    std::string failures;
    // One round more than the retries: with two servers and retries at 1, up to four queries are
    // made. The failure texts are cleared each round, so the warning describes the last one.
    for (int round = 0; round <= settings_.retries; ++round) {
        failures.clear();
        for (const std::string& server : settings_.servers) {
            if (Stopping()) return std::nullopt;
            std::string error;
            auto time = Query(server, settings_.timeoutSeconds, wakePipe_[0], error, &receivedAt);
            if (time) return time;
            // Resolve() and Exchange() report a stop through this exact text; changing it in one
            // place would turn a stop into an ordinary server failure.
            if (error == "stopped") return std::nullopt;
            if (!failures.empty()) failures += "; ";
            failures += server + ": " + error;
        }
    }
    // Offline, every retry fails the same way: say it once, and once when it recovers.
    if (!failureLogged_) {
        Log::Warning("network time: no time from any server (" + failures + "); retrying quietly");
        failureLogged_ = true;
    }
    return std::nullopt;
}

namespace {

// NextAddress lets Query() try the server's next address; Failed ends the query, whether after a
// time-out or a stop.
enum class Outcome { Time, NextAddress, Failed };

// One request and its reply over a connected socket.
Outcome Exchange(int sock, double timeoutSeconds, int stopFd, std::string& error, DateTime& time,
                 double& receivedMonotonic) {
    unsigned char request[kPacketSize] = {};
    // Comes to 0x23. The fields not set below stay zero.
    request[0] = (0 << 6) | (4 << 3) | 3;  // no leap warning, version 4, client
    // Our transmit time with an unpredictable fraction: a reply must echo it.
    static thread_local std::mt19937 nonce{std::random_device{}()};
    DateTime now = Clock::SystemUtcNow();
    // The cast keeps the low 32 bits, which is how NTP seconds wrap in 2036. An error in the local
    // clock does not reach the result, since this value is only echoed back and the delay is
    // measured on the steady clock.
    auto seconds = static_cast<std::uint32_t>((now.Ticks() - kNtpEpochTicks) / TimeSpan::TicksPerSecond);
    WriteU32(request + 40, seconds);
    WriteU32(request + 44, static_cast<std::uint32_t>(nonce()) | 1U);

    double sentAt = SteadySeconds();
    if (::send(sock, request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) {
        error = std::string("cannot send: ") + std::strerror(errno);
        return Outcome::NextAddress;
    }
    const double deadline = sentAt + timeoutSeconds;
    std::string rejected;
    while (true) {
        // Worked out afresh on each pass, so rejected datagrams and interrupted polls do not
        // extend the time-out.
        double remaining = deadline - SteadySeconds();
        if (remaining <= 0) {
            error = rejected.empty() ? "no answer (time-out)" : "no valid answer (" + rejected + ")";
            return Outcome::Failed;
        }
        pollfd fds[2] = {{sock, POLLIN, 0}, {stopFd, POLLIN, 0}};
        // Rounded up, so that 0.4 ms left polls for 1 ms instead of spinning with a zero time-out.
        // Without a stop descriptor only the socket entry is passed.
        int ready = ::poll(fds, stopFd >= 0 ? 2 : 1, static_cast<int>(std::ceil(remaining * 1000.0)));
        if (ready < 0) {
            if (errno == EINTR) continue;
            error = std::string("poll failed: ") + std::strerror(errno);
            return Outcome::Failed;
        }
        if (stopFd >= 0 && (fds[1].revents & POLLIN)) {
            error = "stopped";
            return Outcome::Failed;
        }
        // An error also goes on to recv(), which reports its cause, such as a refused port. When
        // poll() times out nothing is set, and the loop returns to the deadline test.
        if (!(fds[0].revents & (POLLIN | POLLERR))) continue;
        unsigned char reply[512];
        ssize_t n = ::recv(sock, reply, sizeof reply, 0);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            error = errno == ECONNREFUSED ? "refused (nothing listens on that port)"
                                          : std::string("cannot receive: ") + std::strerror(errno);
            return Outcome::NextAddress;
        }
        double arrivedAt = SteadySeconds();
        if (const char* why = Reject(reply, static_cast<std::size_t>(n), request + 40)) {
            rejected = why;  // ignore it and keep listening until the deadline
            continue;
        }
        std::int64_t received = NtpToTicks(ReadU32(reply + 32), ReadU32(reply + 36));
        std::int64_t transmitted = NtpToTicks(ReadU32(reply + 40), ReadU32(reply + 44));
        // Half the network delay (round trip less the server's own time) has passed since it sent.
        auto roundTrip = static_cast<std::int64_t>((arrivedAt - sentAt) * TimeSpan::TicksPerSecond);
        // If 100 ms passed here and the server held the request for 20 ms, the network took 80 ms
        // and 40 ms is added to the transmit time. The limits below keep inconsistent server
        // timestamps from moving the result by more than half the round trip.
        std::int64_t delay = roundTrip - (transmitted - received);
        if (delay < 0) delay = 0;
        if (delay > roundTrip) delay = roundTrip;
        std::int64_t ticks = transmitted + delay / 2;
        if (ticks < 0 || ticks > DateTime::MaxTicks) {
            error = "reply time is out of range";
            return Outcome::Failed;
        }
        // Taken from the clock UtcNow() reads, not the one used for arrivedAt, so that later
        // differences are meaningful.
        receivedMonotonic = Clock::MonotonicSeconds();
        time = DateTime(ticks, DateTimeKind::Utc);
        return Outcome::Time;
    }
}

}  // namespace

std::optional<DateTime> NetworkTimeService::Query(const std::string& server, double timeoutSeconds, int stopFd,
                                                  std::string& error, double* receivedMonotonic) {
    std::string host, port;
    if (!SplitServer(server, host, port, error)) return std::nullopt;
    AddrList addresses = Resolve(host, port, stopFd, error);
    if (!addresses) return std::nullopt;

    // An address that refuses at once gives way to the next one; a time-out ends the server.
    error = "no usable address";
    // Each address gets its own socket, closed at the end of the pass, and the full time-out. If
    // none works, the error of the last one tried is what the caller sees.
    for (addrinfo* ai = addresses.get(); ai; ai = ai->ai_next) {
        Socket sock(::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol));
        if (sock.Get() < 0) {
            error = std::string("cannot open a socket: ") + std::strerror(errno);
            continue;
        }
        // A connected socket takes datagrams from this peer only.
        if (::connect(sock.Get(), ai->ai_addr, ai->ai_addrlen) != 0) {
            error = std::string("cannot reach: ") + std::strerror(errno);
            continue;
        }
        DateTime time;
        double arrived = 0.0;
        switch (Exchange(sock.Get(), timeoutSeconds, stopFd, error, time, arrived)) {
            case Outcome::Time:
                if (receivedMonotonic) *receivedMonotonic = arrived;
                return time;
            // This continues the address loop, not the switch.
            case Outcome::NextAddress: continue;
            case Outcome::Failed: return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace engine
