#pragma once

#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

/// A figure in kibibytes from a process's status, in mebibytes.
inline double StatusMebibytes(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

/// The most memory that a process has had resident.
inline double PeakMebibytes(pid_t process) { return StatusMebibytes(process, "VmHWM:"); }
/// The memory that a process has resident now.
inline double ResidentMebibytes(pid_t process) { return StatusMebibytes(process, "VmRSS:"); }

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
