#pragma once

#include <optional>

namespace tessarine::bench {

// What the kernel counts for this process, in bytes.
struct ProcessMemory {
    long long peakResident; // the high-water mark of the resident set
    long long resident;
};

// Read from the process's status file; empty where there is none.
std::optional<ProcessMemory> readProcessMemory();

} // namespace tessarine::bench
