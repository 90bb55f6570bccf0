#pragma once

// One measurement of a benchmark: the best of its runs. The measurements of a
// bench take their runs in turn, so that a busy machine slows them all alike
// and the ratios between them hold.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace BenchMeasure
{

struct Measure {
    std::function<void()> run;
    std::function<void()> prepare = {};
    std::function<void()> after = {};
    // In place of run, for a part of the program's work that runs only in
    // between other steps: runs them all and returns the seconds of its part.
    std::function<double()> timedPart = {};
    double best = 1e9; // seconds
};

inline void RunInTurn(int runs, const std::vector<Measure *> &measures)
{
    for (int i = 0; i < runs; ++i) {
        for (Measure *measure : measures) {
            if (measure->prepare)
                measure->prepare();
            double seconds = 0;
            if (measure->timedPart) {
                seconds = measure->timedPart();
            } else {
                const auto start = std::chrono::steady_clock::now();
                measure->run();
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            measure->best = std::min(measure->best, seconds);
            if (measure->after)
                measure->after();
        }
    }
}

// How a figure stands against its goal, which it may reach but not pass.
inline const char *Verdict(double value, double goal)
{
    return value <= goal ? "met" : "MISSED";
}

} // namespace BenchMeasure
