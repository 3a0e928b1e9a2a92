/*
 * Serves HTTP on a loopback socket from one worker thread, handling each connection to its end
 * before accepting the next. The constructor already binds and listens, so the port is known and
 * clients can queue before Start() runs. Handle() reads a request, records it, waits while answers
 * are held, then replies and lets Serve() close the connection. The mutex guards the recorded
 * requests, the status and the held and stop flags, and one condition variable wakes both waiting
 * tests and a held answer.
 */
#include "tests/support/LoopbackCollector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace engine::test {

LoopbackCollector::LoopbackCollector(bool start) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so parallel runs do not collide; getsockname below
    // reads back which one it was.
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0) {
        close(listener_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    socklen_t size = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    if (start) Start();
}

void LoopbackCollector::Start() {
    // A running thread is joinable, so a second call does nothing instead of assigning over it,
    // which would terminate the process.
    if (!thread_.joinable()) thread_ = std::thread([this] { Serve(); });
}

LoopbackCollector::~LoopbackCollector() {
    {
        // Set under the lock so that a held Handle() cannot check the flag, miss the notification
        // and then sleep on, leaving the join stuck.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Closed only after the join, since the worker polls and accepts on this descriptor.
    close(listener_);
}

std::string LoopbackCollector::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackCollector::SetStatus(int status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void LoopbackCollector::Hold() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void LoopbackCollector::Release() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    changed_.notify_all();
}

std::vector<LoopbackCollector::Request> LoopbackCollector::Requests() {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while the worker goes on
    // recording.
    return requests_;
}

bool LoopbackCollector::WaitForRequests(std::size_t n, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    // Counts all requests since construction, not new ones since the call; the result is false on
    // timeout.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= n; });
}

void LoopbackCollector::Serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms limit bounds how long an idle worker takes to notice the stop flag.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        close(client);
    }
}

namespace {

std::string Lower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Header(const std::string& head, const std::string& name) {
    std::string lower = Lower(head);
    // The name must be passed in lower case. The line break before it keeps it from matching the
    // tail of a longer header name.
    auto at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    auto start = at + 2 + name.size() + 1;
    auto end = head.find("\r\n", start);
    // The last header has no line break after it, so end may be npos; the count is then huge and
    // substr stops at the end of the text.
    std::string value = head.substr(start, end - start);
    auto first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

}  // namespace

void LoopbackCollector::Handle(int client) {
    std::string data;
    char buffer[65536];
    std::size_t headEnd = std::string::npos;
    // The blank line may be split between two reads, so the search covers everything received so
    // far.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    std::string head = data.substr(0, headEnd);
    std::size_t length = 0;
    if (std::string value = Header(head, "content-length"); !value.empty()) length = std::stoul(value);
    // The last read may have brought part of the body along with the head, and those bytes count
    // towards the length.
    std::string body = data.substr(headEnd + 4);
    while (body.size() < length) {
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        // A client that closes before sending the whole body is dropped, and nothing is recorded
        // for it.
        if (n <= 0) return;
        body.append(buffer, static_cast<std::size_t>(n));
    }
    Request request;
    auto space = head.find(' ');
    request.method = head.substr(0, space);
    request.path = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    request.contentType = Header(head, "content-type");
    request.body = body;

    int status = 0;
    {
        std::unique_lock lock(mutex_);
        requests_.push_back(std::move(request));
        // Announced before the wait below, so WaitForRequests() can return while the answer is
        // still held.
        changed_.notify_all();
        changed_.wait(lock, [this] { return !held_ || stop_; });
        if (stop_) return;
        // Read after the hold ends, so a status set while the request was held applies to its
        // answer.
        status = status_;
    }
    std::string answer =
        "HTTP/1.1 " + std::to_string(status) + " Answer\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // MSG_NOSIGNAL turns a client that has already gone into a failed send instead of a SIGPIPE
    // that would end the test process.
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace engine::test
