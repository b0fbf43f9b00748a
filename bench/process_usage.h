#pragma once

#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

/// The most memory that a process has had resident.
inline double PeakMebibytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// Starts this process's peak afresh, so that a benchmark does not answer for those before it.
inline void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The processor time that a process's main thread has used.
inline double CpuSeconds(pid_t process) {
    double nanoseconds = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/schedstat") >> nanoseconds;
    return nanoseconds / 1e9;
}
