#pragma once
// The process's resident memory, as the kernel counts it (/proc/self/statm).

namespace brindle_app {

// Resident set in KiB; 0 when it cannot be read.
long ResidentKiB();

}  // namespace brindle_app
