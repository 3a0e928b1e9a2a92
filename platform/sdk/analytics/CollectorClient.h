#pragma once
// Posts JSON to the analytics collector over HTTP(S) with libcurl.
#include <atomic>
#include <string>
#include <string_view>

namespace engine {

struct CollectorReply {
    bool answered = false;  // a complete HTTP answer arrived
    long status = 0;
    std::string error;  // transport failure, when not answered
};

class CollectorClient {
public:
    // Only http and https; no redirects; certificates are verified. Gives up
    // when abort becomes true.
    static CollectorReply Post(const std::string& url, std::string_view json, const std::atomic<bool>& abort);
};

}  // namespace engine
