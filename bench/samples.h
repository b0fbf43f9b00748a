#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

/// Durations in seconds.
class Samples {
public:
    void Add(double seconds) { _seconds.push_back(seconds); }

    /// Counts only the time that this thread runs, so that a busy machine matters little.
    void Time(const auto& work) {
        const double start = ThreadSeconds();
        work();
        Add(ThreadSeconds() - start);
    }

    double Count() const { return static_cast<double>(_seconds.size()); }
    double Total() const { return std::reduce(_seconds.begin(), _seconds.end()); }
    double Mean() const { return Total() / Count(); }
    double Percentile(size_t percent) {
        std::ranges::sort(_seconds);
        return _seconds.at((_seconds.size() - 1) * percent / 100);
    }

private:
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    std::vector<double> _seconds;
};
