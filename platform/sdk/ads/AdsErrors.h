#pragma once
// Error codes and completion states of the ads SDK, with their names (the
// wrapper logs a code by its name).
#include <string_view>

namespace engine {

enum class InitializationError {
    InvalidArgument,  // the game id is empty, or differs from the one already in use
    InternalError,    // the placements configuration cannot be read
};

enum class LoadError {
    NotInitialized,   // Initialize has not succeeded
    InvalidArgument,  // no placement id, or one the configuration does not know
    NoFill,           // no house ad fits the placement
    InternalError,    // the house ad's picture cannot be loaded
};

enum class ShowError {
    NotInitialized,   // Initialize has not succeeded
    InvalidArgument,  // no placement id, or one the configuration does not know
    NotReady,         // the placement has not been loaded (or its load was used up)
    AlreadyShowing,   // another ad is on screen
    InternalError,    // the ad card went away while it was showing
};

enum class ShowCompletionState {
    Completed,  // watched to the end of the countdown and closed
    Skipped,    // closed with the skip button
    Unknown,
};

std::string_view ToString(InitializationError e);
std::string_view ToString(LoadError e);
std::string_view ToString(ShowError e);
std::string_view ToString(ShowCompletionState s);

}  // namespace engine
