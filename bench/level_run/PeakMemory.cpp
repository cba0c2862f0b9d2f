#include "PeakMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

bool PeakMemory::Reset() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";  // resets the peak (VmHWM) to the current resident size
    refs.flush();
    return bool(refs);
}

double PeakMemory::Megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}
