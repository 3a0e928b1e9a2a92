/*
 * Reads the second field of /proc/self/statm, a count of pages, and scales it to KiB by the page
 * size.
 */
#include "ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace brindle_app {

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * (page / 1024) : 0;
}

}  // namespace brindle_app
