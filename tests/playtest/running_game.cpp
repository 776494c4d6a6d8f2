/*
 * Runs the real application in an offscreen window and advances it by frames of fixed length, on a
 * clock that counts those frames instead of real seconds. Each frame lets the workers finish,
 * delivers events, runs the frame loop and throws if a fault has been logged. The log sink, the
 * speaker and the link handlers all lead back to this object, which records what the game does to
 * the outside. The Qt application from startQt must exist before the window is built.
 */
#include "playtest/running_game.h"

#include "app/launch.h"
#include "core/edition/manager_app.h"
#include "core/edition/vantrell_app_config.h"
#include "foundation/jobs/worker.h"
#include "foundation/random.h"
#include "platform/text.h"
#include "platform/web/network_http_client.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QThread>

namespace kivo {
namespace {

constexpr std::array LINK_SCHEMES{"http", "https", "whatsapp"};

// Plays nothing. Clips add up in the order played, while a loop replaces the one before it, so
// music holds just the latest.
class RecordingSpeaker : public Speaker {
public:
    explicit RecordingSpeaker(RunningGame& game) : m_game(game) {}

    void play(const QString& clip) override { m_game.soundsPlayed.append(clip); }
    void loop(const QString& clip) override { m_game.music = clip; }

private:
    RunningGame& m_game;
};

std::shared_ptr<const AppConfig> editionNamed(const QString& name) {
    if (name == "vantrell") {
        return std::make_shared<VantrellAppConfig>();
    }
    if (name == "bailcraft") {
        return std::make_shared<ManagerApp>();
    }
    throw PlaytestFailure("No edition is named " + name);
}

} // namespace

QSize PlaytestOptions::defaultSize() {
    return parseSize(qEnvironmentVariable("KIVO_GALLERY_SIZE", "360x720"));
}

// Everything after the first x is the height, so "320x568" gives 320 by 568. A part that is no
// number becomes 0, so "abc" gives 0 by 0, which QSize counts as empty.
QSize PlaytestOptions::parseSize(const QString& text) {
    return {text.section('x', 0, 0).toInt(), text.section('x', 1).toInt()};
}

RunningGame::RunningGame(PlaytestOptions options) : m_options(std::move(options)) {
    // Kept in the options, so that a restart finds the same folder again.
    if (m_options.dataFolder.isEmpty()) {
        m_options.dataFolder = m_temporaryFolder.path();
    }
    rng::seed(m_options.seed);
    m_window.resize(m_options.size);
    m_window.contentItem()->setSize(m_options.size);
    m_window.contentItem()->setFocus(true);
    m_previousSink =
        logging::setSink([this](logging::Level level, std::string_view line) { noteLogLine(level, line); });
    try {
        start();
    } catch (...) {
        // No destructor runs after a throwing constructor, so the sink, which captures this
        // object, has to be put back here.
        m_application.reset();
        logging::setSink(m_previousSink);
        throw;
    }
    for (const char* scheme : LINK_SCHEMES) {
        QDesktopServices::setUrlHandler(scheme, this, "openLink");
    }
}

RunningGame::~RunningGame() {
    m_keepAnimating.stop();
    m_application.reset();
    // The scene graph frees the nodes and textures of what has gone only when it next draws.
    m_window.releaseResources();
    picture();
    logging::setSink(m_previousSink);
    for (const char* scheme : LINK_SCHEMES) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

std::unique_ptr<QCoreApplication> RunningGame::startQt(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Static, so that the folder outlives this call and stays until the process ends.
        static const QTemporaryDir runtimeFolder;
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return std::make_unique<QGuiApplication>(argc, argv);
}

void RunningGame::frame() {
    worker::waitUntilIdle();
    // Replies arrive in real time. Without this sleep the virtual seconds of a wait would run out
    // before an answer could come.
    if (NetworkHttpClient::isAnyWaiting()) {
        QThread::usleep(static_cast<unsigned long>(FrameLoop::FRAME_TIME * 1e6));
    }
    m_elapsed += FrameLoop::FRAME_TIME;
    QCoreApplication::sendPostedEvents();
    m_application->frames().runFrame(FrameLoop::FRAME_TIME);
    QCoreApplication::processEvents();
    // processEvents does not carry out deferred deletes by itself, so objects given to deleteLater
    // would pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_renderControl.polishItems();
    worker::waitUntilIdle();
    if (!m_faults.isEmpty()) {
        throw PlaytestFailure(takeFaults().join('\n'));
    }
}

void RunningGame::wait(double duration) {
    // Rounds to whole frames, so less than half a frame runs none.
    for (auto left = std::llround(duration / FrameLoop::FRAME_TIME); left > 0; --left) {
        frame();
    }
}

bool RunningGame::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame, so one that already holds costs no time, and
    // once more after the last.
    for (const double deadline = m_elapsed + limit; !condition(); frame()) {
        if (m_elapsed >= deadline) {
            return false;
        }
    }
    return true;
}

void RunningGame::galleryShot(const QString& name) {
    if (const QString folder = qEnvironmentVariable("KIVO_GALLERY"); !folder.isEmpty()) {
        wait(1);
        picture().save(folder + '/' + name + ".png");
    }
}

void RunningGame::restart(double secondsLater) {
    m_keepAnimating.stop();
    // The old application has to be gone before start opens the same data folder again. Window,
    // records and clock carry over.
    m_application.reset();
    m_elapsed += secondsLater;
    start();
}

void RunningGame::start() {
    const auto edition = editionNamed(m_options.edition);
    // Cuts to whole seconds, so 1.9 elapsed seconds count as 1.
    const auto clock = [this] { return m_options.now + std::chrono::seconds(static_cast<std::int64_t>(m_elapsed)); };
    nameApplication(*edition);
    m_application = std::make_unique<Application>(
        m_window,
        Application::Options{edition, m_options.dataFolder, m_options.serviceUrl, clock, m_options.isDeveloperMode});
    Device::get().speaker = std::make_unique<RecordingSpeaker>(*this);

    // While all running animations are pauses, Qt waits for them in real time. One that never ends prevents that.
    m_keepAnimating.setLoopCount(-1);
    m_keepAnimating.start();
    // A fault logged while starting thus throws from here.
    frame();
}

// Called from within the logging, so it just notes a fault and leaves the throwing to frame.
void RunningGame::noteLogLine(logging::Level level, std::string_view line) {
    logLines.append(qs(line));
    if (level == logging::Level::ERROR &&
        (line.starts_with(LogFile::QT_WARNING) || line.starts_with("Uncaught exception") ||
         line.starts_with("Missing picture"))) {
        m_faults.append(qs(line));
    }
}

} // namespace kivo
