#pragma once

#include <QElapsedTimer>

#include <functional>

// The median of seven runs, after one run that only warms up. `run` returns the milliseconds of
// the part of it that counts.
double medianOfRuns(const std::function<double()>& run);

double msSince(const QElapsedTimer& clock);
