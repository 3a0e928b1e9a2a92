/*
 * Maps each error code and completion state to its own name, for use in logs and messages.
 */
#include "platform/sdk/ads/AdsErrors.h"

namespace engine {

std::string_view ToString(InitializationError e) {
    switch (e) {
        case InitializationError::InvalidArgument: return "InvalidArgument";
        case InitializationError::InternalError: return "InternalError";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast. With no default
    // case in the switch, a compiler can warn when a new enumerator has no name yet.
    return "Unknown";
}

std::string_view ToString(LoadError e) {
    switch (e) {
        case LoadError::NotInitialized: return "NotInitialized";
        case LoadError::InvalidArgument: return "InvalidArgument";
        case LoadError::NoFill: return "NoFill";
        case LoadError::InternalError: return "InternalError";
    }
    return "Unknown";
}

std::string_view ToString(ShowError e) {
    switch (e) {
        case ShowError::NotInitialized: return "NotInitialized";
        case ShowError::InvalidArgument: return "InvalidArgument";
        case ShowError::NotReady: return "NotReady";
        case ShowError::AlreadyShowing: return "AlreadyShowing";
        case ShowError::InternalError: return "InternalError";
    }
    return "Unknown";
}

std::string_view ToString(ShowCompletionState s) {
    switch (s) {
        case ShowCompletionState::Completed: return "Completed";
        case ShowCompletionState::Skipped: return "Skipped";
        case ShowCompletionState::Unknown: return "Unknown";
    }
    // Here "Unknown" is ambiguous: it is the name of a real state and also the answer for a value
    // outside the enum.
    return "Unknown";
}

}  // namespace engine
