/*
 * Takes the program from its command line to a running window, whichever edition it is given.
 * launch names the application, reads the options and creates the Qt application; play opens the
 * window and runs the game until it quits. If the data folder cannot be used, play reports the
 * reason and returns a failure code.
 */
#include "app/launch.h"

#include "app/application.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "platform/desktop/quit_on_signal.h"
#include "platform/engine/per_run.h"
#include "platform/engine/prefabs.h"
#include "platform/pictures/picture_loader.h"
#include "platform/text.h"
#include "shell/theme/theme.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <fmt/core.h>

namespace kivo {
namespace {

constexpr int USAGE_ERROR = 2;

void prepareWindow(QQuickWindow& window) {
    // Leaves 80 units of the screen free and keeps the window twice as high as wide where it can.
    // An available height of 1080 gives 430 by 860, 768 gives 344 by 688, and 600 gives the
    // minimum of 320 by 568.
    const int height = std::clamp(window.screen()->availableSize().height() - 80, 568, 860);
    window.resize(std::max(320, height / 2), height);
    window.setMinimumSize({320, 568});
    window.setIcon(QPixmap::fromImage(loadPicture("icon_" + QGuiApplication::applicationName(), {256, 256})));
}

void showWhyItCannotStart(QQuickWindow& window, const std::shared_ptr<const AppConfig>& edition,
                          const QString& reason) {
    // Set here because an Application whose members fail to construct never reaches the assignment
    // in its constructor's body.
    GameManager::app = edition;
    Stage stage(window);
    window.setColor(Theme().page);
    Prefabs::load("CannotStartView", stage.column(), [&](QQuickItem& view) { view.setProperty("reason", reason); });
    window.show();
    QGuiApplication::exec();
    stage.clear();
    endRun();
}

// Without a folder it takes the standard one, as when it is started from its icon, where nobody reads standard error.
int play(const std::shared_ptr<const AppConfig>& edition, const std::optional<QString>& chosenFolder) {
    const QString dataFolder = chosenFolder.value_or(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Declared outside the try block, so it outlives the Application that draws in it and can
    // still show the reason for a failure.
    QQuickWindow window;
    prepareWindow(window);
    try {
        Application application(window, {.edition = edition, .dataFolder = dataFolder});
        application.frames().runInRealTime();
        quitOnSignal();
        window.show();
        // The Application is destroyed on the way out of this return, after the event loop has
        // ended, and that is when the last save happens.
        return QGuiApplication::exec();
    } catch (const DataFolderError& error) {
        fmt::print(stderr, "{}\n", error.what());
        // A folder named on the command line implies someone at a terminal, so the message on
        // standard error is enough.
        if (!chosenFolder) {
            showWhyItCannotStart(window, edition, error.what());
        }
        return EXIT_FAILURE;
    }
}

} // namespace

// Must run before the window is prepared and the standard folder looked up: the icon's file name
// and the folder's path both contain the application name.
void nameApplication(const AppConfig& edition) {
    const QString name = qs(edition.appName());
    QGuiApplication::setApplicationName(name.toLower());
    QGuiApplication::setApplicationDisplayName(name);
    QGuiApplication::setDesktopFileName(name.toLower());
    QGuiApplication::setApplicationVersion(KIVO_VERSION);
}

int launch(int argc, char** argv, const std::shared_ptr<const AppConfig>& edition) {
    nameApplication(*edition);

    // The command line is read before a display is asked for, so that --help works without one.
    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Shows this help.");
    const QCommandLineOption version("version", "Shows the version.");
    const QCommandLineOption data("data", "Keeps saves and settings in <DIR>.", "DIR");
    parser.setApplicationDescription("Run a T20 cricket club.");
    parser.addOptions({help, version, data});
    {
        // Qt allows one application object at a time, so this one lives in a block that ends
        // before the QGuiApplication is made.
        const QCoreApplication commandLine(argc, argv);
        // parse() reports a mistake by returning false, where process() would exit by itself, so
        // the exit code can be chosen here.
        if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
            fmt::print(stderr, "{}\n{}", parser.errorText().toStdString(), parser.helpText().toStdString());
            return USAGE_ERROR;
        }
        if (parser.isSet(help)) {
            // Neither showHelp nor showVersion returns; each ends the process.
            parser.showHelp();
        }
        if (parser.isSet(version)) {
            parser.showVersion();
        }
    }

    // The other render loops would drive the animations from a clock of their own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Light text on a dark page would have coloured fringes.
    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    const QGuiApplication qt(argc, argv);
    // No value and an empty one differ: without --data the standard folder is used and a failure
    // is shown in the window.
    return play(edition, parser.isSet(data) ? std::optional(parser.value(data)) : std::nullopt);
}

} // namespace kivo
