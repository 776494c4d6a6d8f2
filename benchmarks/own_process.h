#pragma once

#include <QStringList>
#include <benchmark/benchmark.h>

#include <map>

// Some figures are true only of a fresh process, whose heap and caches bear no mark of the benchmarks before it.
namespace kivo {

// By name; "ms" is the time that the benchmark reports.
using Figures = std::map<std::string, double>;
using Measurement = Figures (*)(const QStringList& arguments);

class OwnProcess {
public:
    OwnProcess(const char* name, Measurement measurement);

    // Starts this program again to take the measurement, and reports its figures. The benchmark uses manual time.
    void measure(benchmark::State& state, const QStringList& arguments) const;

    // When this process was started to take a measurement, takes it and answers true.
    static bool measureIfAsked();

private:
    QString m_name;
};

} // namespace kivo
