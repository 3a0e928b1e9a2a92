#pragma once
// Errors of the analytics SDK.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Bad input to the SDK or a failure of its storage; the message names the event, parameter or key.
class AnalyticsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The consent check could not tell which consents are required.
class ConsentCheckException : public std::runtime_error {
public:
    enum class Reason {
        Unknown,
        // The services have not finished initializing.
        ServicesNotInitialized,
        // The consent settings in the store cannot be read.
        InvalidConsentFlow,
    };

    ConsentCheckException(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}
    Reason GetReason() const { return reason_; }
    // "ServicesNotInitialized" and so on.
    std::string_view ReasonName() const {
        switch (reason_) {
            case Reason::ServicesNotInitialized: return "ServicesNotInitialized";
            case Reason::InvalidConsentFlow: return "InvalidConsentFlow";
            case Reason::Unknown: break;
        }
        return "Unknown";
    }

private:
    Reason reason_;
};

}  // namespace engine
