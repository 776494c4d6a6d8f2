#pragma once

#include "app/application.h"

#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QVariantAnimation>

namespace kivo {

struct PlaytestFailure : std::runtime_error {
    explicit PlaytestFailure(const QString& message) : runtime_error(message.toStdString()) {}
};

struct PlaytestOptions {
    QString edition = "vantrell";
    // A temporary folder when empty.
    QString dataFolder;
    std::uint64_t seed = 1;
    QSize size = defaultSize();
    // A Monday.
    DateTime now = dateOf(2026, 3, 2) + std::chrono::hours(12);
    QString serviceUrl;
    bool isDeveloperMode = false;

    // 360 x 720, unless the gallery is being made at another size.
    static QSize defaultSize();
    // From "320x568"; empty when the text is no size.
    static QSize parseSize(const QString& text);
};

// The real application, without a display and on virtual time.
class RunningGame : public QObject {
    Q_OBJECT

public:
    explicit RunningGame(PlaytestOptions options);
    ~RunningGame() override;

    // Makes the process fit to run the game without a display. Call it before anything else, and keep the result.
    static std::unique_ptr<QCoreApplication> startQt(int& argc, char** argv);

    // Throws `PlaytestFailure` after a QML warning, an uncaught exception or a missing picture.
    void frame();
    void wait(double duration);
    // Runs frames until the condition holds; false when it still does not after that many seconds.
    bool waitUntil(const std::function<bool()>& condition, double limit = 30);

    // Closes the game and starts it afresh on the same data folder, that much later.
    void restart(double secondsLater = 0);

    QQuickWindow& window() { return m_window; }
    QImage picture() { return m_window.grabWindow(); }
    // While `tools/gallery` runs, lets the screen settle and writes its picture there; otherwise does nothing.
    void galleryShot(const QString& name);
    const QString& dataFolder() const { return m_options.dataFolder; }

    // All that the game has done to the outside, in order.
    QStringList logLines;
    QStringList openedLinks;
    QStringList soundsPlayed;
    QString music;

    // Hands over the faults seen since the last frame, for a test that provokes one.
    QStringList takeFaults() { return std::exchange(m_faults, {}); }

private slots:
    void openLink(const QUrl& url) { openedLinks.append(url.toString(QUrl::FullyEncoded)); }

private:
    void start();
    void noteLogLine(logging::Level level, std::string_view line);

    PlaytestOptions m_options;
    QTemporaryDir m_temporaryFolder;
    QQuickRenderControl m_renderControl;
    QQuickWindow m_window{&m_renderControl};
    QVariantAnimation m_keepAnimating;
    logging::Sink m_previousSink;
    QStringList m_faults;
    double m_elapsed = 0;
    std::unique_ptr<Application> m_application;
};

} // namespace kivo
