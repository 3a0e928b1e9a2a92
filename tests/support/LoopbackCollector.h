#pragma once
// A one-connection-at-a-time HTTP server on 127.0.0.1 that records requests
// and answers with a chosen status; it can hold answers back until released.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LoopbackCollector {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    // Listens at once; serves from a thread once started (start later to fork without threads).
    explicit LoopbackCollector(bool start = true);
    void Start();
    ~LoopbackCollector();
    LoopbackCollector(const LoopbackCollector&) = delete;
    LoopbackCollector& operator=(const LoopbackCollector&) = delete;

    std::string Url(const std::string& path = "/collect") const;
    void SetStatus(int status);
    // While held, a request is read and recorded but not answered.
    void Hold();
    void Release();
    std::vector<Request> Requests();
    // Waits until n requests have been recorded.
    bool WaitForRequests(std::size_t n, std::chrono::seconds timeout = std::chrono::seconds(10));

private:
    void Serve();
    void Handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Request> requests_;
    int status_ = 200;
    bool held_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine::test
