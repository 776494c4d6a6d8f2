/*
 * Shows notifications at their time over D-Bus, from waits that live inside the running game. Each
 * scheduled notification gets its own coroutine, which sleeps until the device's clock reaches the
 * fire time. The id in the desktop's reply is then tied to the intent, so that a later click can
 * be traced back to it and bring the window forward.
 */
#include "platform/desktop/desktop_notifications.h"

#include "platform/engine/stage.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QQuickWindow>

namespace kivo {
namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* OBJECT = "/org/freedesktop/Notifications";

// The frame clock stands still while the machine sleeps, so the device's clock is asked again now and then.
constexpr double LONGEST_WAIT = 600;

// Channels below this importance are shown with low urgency, the others with normal.
constexpr int DEFAULT_IMPORTANCE = 3;

} // namespace

void DesktopNotifications::schedule(const Notification& notification) {
    m_schedule.append(notification);
    m_waits.start(showWhenDue(notification));
}

// Notifications already on show keep their intents, so a click on them still counts.
void DesktopNotifications::cancelAll() {
    m_waits.stopAll();
    m_schedule.clear();
}

QList<LocalNotifications::Notification> DesktopNotifications::pending() const {
    QList<Notification> waiting = m_schedule;
    // Shown notifications stay in m_schedule and are only filtered out here, by their fire time.
    waiting.removeIf([now = m_clock()](const Notification& notification) { return notification.fireTime <= now; });
    return waiting;
}

// Takes a copy, because the coroutine outlives the call that started it.
Task<> DesktopNotifications::showWhenDue(Notification notification) {
    while (m_clock() < notification.fireTime) {
        // A notification due in 1500 seconds waits 600, 600 and 300.
        co_await seconds(std::min(static_cast<double>((notification.fireTime - m_clock()).count()), LONGEST_WAIT));
    }
    show(notification);
}

void DesktopNotifications::show(const Notification& notification) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (m_intentsShown.isEmpty()) {
        bus.connect(SERVICE, OBJECT, SERVICE, "ActionInvoked", this, SLOT(onActionInvoked(uint)));
    }
    // The notification service expects the urgency as a byte, hence uchar rather than int.
    const uchar urgency = m_channels.value(notification.channelId).importance < DEFAULT_IMPORTANCE ? 0 : 1;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, OBJECT, SERVICE, "Notify");
    // The 0 replaces no earlier notification, "default" is a click on the notification itself, and
    // -1 leaves its duration to the desktop.
    call << QGuiApplication::applicationDisplayName() << 0U << QGuiApplication::desktopFileName() << notification.title
         << notification.text << QStringList{"default", "Play"}
         << QVariantMap{{"urgency", QVariant::fromValue(urgency)}} << -1;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, intent = notification.intentData] {
        if (const QDBusPendingReply<uint> id = *watcher; id.isValid()) {
            m_intentsShown.insert(id, intent);
        }
        watcher->deleteLater();
    });
}

// The signal may concern another program's notification, so unknown ids are ignored.
void DesktopNotifications::onActionInvoked(uint id) {
    if (m_intentsShown.contains(id)) {
        m_launchIntent = m_intentsShown.value(id);
        Stage::get().window().requestActivate();
    }
}

} // namespace kivo
