/*
 * Runs a named measurement in a new process and passes its figures back as lines of text. The
 * constructor registers the function under its name; measure starts this executable with the
 * option, the name and the arguments; measureIfAsked, in the child, looks the name up and prints
 * one "name value" line per figure.
 */
#include "own_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <fmt/core.h>

#include <sstream>

namespace kivo {
namespace {

constexpr auto OPTION = "--measure";

// A local static is built at first use, so it is ready for OwnProcess constants that other source
// files construct before main.
std::map<QString, Measurement>& measurements() {
    static std::map<QString, Measurement> all;
    return all;
}

} // namespace

OwnProcess::OwnProcess(const char* name, Measurement measurement) : m_name(name) {
    measurements()[m_name] = measurement;
}

void OwnProcess::measure(benchmark::State& state, const QStringList& arguments) const {
    for ([[maybe_unused]] auto iteration : state) {
        QProcess process;
        // Errors go straight to the parent's own error stream, which leaves standard output to the
        // figures.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), QStringList{OPTION, m_name} + arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("The measurement failed");
            break;
        }
        std::istringstream lines(process.readAllStandardOutput().toStdString());
        std::string name;
        for (double figure = 0; lines >> name >> figure;) {
            if (name == "ms") {
                // The library wants seconds: a line "ms 250.0" becomes 0.25.
                state.SetIterationTime(figure / 1000);
            } else {
                state.counters[name] = figure;
            }
        }
    }
}

bool OwnProcess::measureIfAsked() {
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) != OPTION) {
        return false;
    }
    // Argument 0 is the program, 1 the option and 2 the name, so the measurement's own arguments
    // start at 3. An unregistered name makes at() throw.
    for (const auto& [name, figure] : measurements().at(arguments.value(2))(arguments.mid(3))) {
        fmt::print("{} {:.1f}\n", name, figure);
    }
    return true;
}

} // namespace kivo
