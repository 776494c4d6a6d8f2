/*
 * Holds the screen saver off while the game runs and lets it go during a pause. The desktop
 * answers a request with a cookie, which is needed to release the hold. Since the answer comes
 * later, follow keeps at most one request under way and looks at the pause again afterwards.
 */
#include "platform/desktop/desktop_screen_keeper.h"

#include "platform/engine/stage.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

namespace kivo {
namespace {

QDBusPendingCall askScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

void DesktopScreenKeeper::keepAwake() {
    connect(&Stage::get(), &Stage::pauseChanged, this, &DesktopScreenKeeper::follow);
    // The signal tells only of changes, so the first hold is asked for here.
    follow(false);
}

void DesktopScreenKeeper::follow(bool isPaused) {
    m_isPaused = isPaused;
    if (isPaused && m_cookie) {
        // The cookie is cleared as it is sent, so no hold is released twice.
        askScreenSaver("UnInhibit", {*std::exchange(m_cookie, std::nullopt)});
    } else if (!isPaused && !m_cookie && !std::exchange(m_isAsking, true)) {
        const auto call =
            askScreenSaver("Inhibit", {QGuiApplication::applicationDisplayName(), "A game is being played"});
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            m_isAsking = false;
            if (const QDBusPendingReply<uint> cookie = *watcher; cookie.isValid()) {
                m_cookie = cookie;
                // If the game paused during the wait, this releases the new hold at once;
                // otherwise it does nothing.
                follow(m_isPaused);
            }
        });
    }
}

} // namespace kivo
