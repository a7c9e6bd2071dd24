#include "bench/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace tessarine::bench {

std::optional<ProcessMemory> readProcessMemory()
{
    std::ifstream status("/proc/self/status");
    std::optional<long long> peak;
    std::optional<long long> resident;
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        long long kibibytes = 0;
        if (!(fields >> name >> kibibytes))
            continue;
        if (name == "VmHWM:")
            peak = kibibytes * 1024;
        else if (name == "VmRSS:")
            resident = kibibytes * 1024;
    }
    if (!peak || !resident)
        return std::nullopt;
    return ProcessMemory{*peak, *resident};
}

bool resetPeakMemory()
{
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return static_cast<bool>(clearRefs);
}

} // namespace tessarine::bench
