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
    double best = 1e9; // seconds
};

inline void RunInTurn(int runs, const std::vector<Measure *> &measures)
{
    for (int i = 0; i < runs; ++i) {
        for (Measure *measure : measures) {
            if (measure->prepare)
                measure->prepare();
            const auto start = std::chrono::steady_clock::now();
            measure->run();
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            measure->best = std::min(measure->best, elapsed.count());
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
