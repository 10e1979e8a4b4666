#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Runs the registered benchmarks with the console reporter and then prints
// ratios between pairs of them, measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                m_cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: numerator / denominator = ratio" for each pair given.
    void printRatios(const std::vector<std::pair<std::string, std::string>>& pairs,
                     const char* label) const
    {
        std::printf("\n%s\n", label);
        for (const auto& [numerator, denominator] : pairs) {
            const auto n = m_cpuTimes.find(numerator);
            const auto d = m_cpuTimes.find(denominator);
            if (n == m_cpuTimes.end() || d == m_cpuTimes.end() || d->second == 0.0)
                continue;
            std::printf("  %s / %s = %.2f\n", numerator.c_str(), denominator.c_str(),
                        n->second / d->second);
        }
    }

private:
    std::map<std::string, double> m_cpuTimes;
};
