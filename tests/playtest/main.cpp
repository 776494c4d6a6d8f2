/*
 * Runs one play script from the command line and reports the outcome through the exit code. The
 * arguments become PlaytestOptions, from which a Playtest is built and given the script. Bad
 * arguments and failed commands alike travel as exceptions to main(), which prints them to
 * standard error. Qt is started first, because the parser and the game both need it.
 */
#include "playtest/playtest.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QTextStream>
#include <fmt/core.h>

namespace kivo {
namespace {

PlaytestOptions optionsFrom(const QCommandLineParser& parser) {
    PlaytestOptions options{.edition = parser.value("edition"),
                            .dataFolder = parser.value("data"),
                            .serviceUrl = parser.value("service"),
                            .isDeveloperMode = parser.isSet("developer")};
    bool isSeedGood = false;
    options.seed = parser.value("seed").toULongLong(&isSeedGood);
    if (parser.isSet("size")) {
        options.size = PlaytestOptions::parseSize(parser.value("size"));
    }
    // Without the option this time is invalid too, so isSet() tells a missing time, which is fine,
    // from an unreadable one, which is refused. A time without a zone is taken as local.
    const QDateTime now = QDateTime::fromString(parser.value("now"), Qt::ISODate);
    // A size also counts as empty when one side is zero or less.
    if (!isSeedGood || options.size.isEmpty() || (parser.isSet("now") && !now.isValid())) {
        throw PlaytestFailure(parser.helpText());
    }
    if (now.isValid()) {
        options.now = DateTime(std::chrono::seconds(now.toSecsSinceEpoch()));
    }
    return options;
}

void play(const QCommandLineParser& parser) {
    Playtest game(optionsFrom(parser));
    if (parser.positionalArguments().isEmpty()) {
        // Standard input is read to its end before the first command runs.
        game.run(QTextStream(stdin).readAll(), "input");
    } else {
        game.runFile(parser.positionalArguments().first());
    }
}

} // namespace
} // namespace kivo

int main(int argc, char** argv) {
    const auto qt = kivo::RunningGame::startQt(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays the game from a script, without a display and on virtual time.");
    parser.addHelpOption();
    parser.addOptions({{"edition", "vantrell or bailcraft.", "NAME", "vantrell"},
                       {"data", "The data folder; a temporary one by default.", "DIR"},
                       {"seed", "Seeds every random draw.", "N", "1"},
                       {"size", "The size of the window; 360x720 by default.", "WxH"},
                       {"now", "The time at the start, such as 2026-03-06T12:00:00Z.", "TIME"},
                       {"service", "Sends web requests to this address.", "URL"},
                       {"developer", "Turns developer mode on."}});
    parser.addPositionalArgument("SCRIPT", "The commands; standard input by default.", "[SCRIPT]");
    // For --help or an unknown option, process() ends the program itself.
    parser.process(*qt);
    try {
        kivo::play(parser);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
