/*
 * Medians of timed runs, and elapsed time in milliseconds.
 */
#include "Median.h"

#include <algorithm>
#include <vector>

double medianOfRuns(const std::function<double()>& run)
{
    constexpr int runs = 7;
    std::vector<double> times;
    // Eight calls, the first only warming up; index 3 of the seven sorted times is the median.
    for (int i = 0; i <= runs; ++i) {
        const double ms = run();
        if (i > 0)
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double msSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }
