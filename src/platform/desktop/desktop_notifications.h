/*
 * Holds the state of a notification from its scheduling to the click on it. The schedule and its
 * waits are in memory only, so they end with the game. A clicked notification's intent waits in
 * m_launchIntent until it is taken.
 */
#pragma once

#include "foundation/jobs/jobs.h"
#include "platform/device/services.h"

#include <QObject>

namespace kivo {

// Keeps the schedule while the game runs, and shows a due notification through the desktop's notification service.
class DesktopNotifications : public QObject, public LocalNotifications {
    Q_OBJECT

public:
    explicit DesktopNotifications(std::function<DateTime()> clock) : m_clock(std::move(clock)) {}

    void registerChannel(const Channel& channel) override { m_channels.insert(channel.id, channel); }
    void schedule(const Notification& notification) override;
    void cancelAll() override;
    QList<Notification> pending() const override;
    // Hands an intent out once; the next call gets nothing until another click.
    std::optional<QString> takeLaunchIntent() override { return std::exchange(m_launchIntent, std::nullopt); }

private slots:
    // Must remain a slot with this signature, since D-Bus connects to it by name.
    void onActionInvoked(uint id);

private:
    Task<> showWhenDue(Notification notification);
    void show(const Notification& notification);

    std::function<DateTime()> m_clock;
    QMap<QString, Channel> m_channels;
    QList<Notification> m_schedule;
    QMap<uint, QString> m_intentsShown;
    std::optional<QString> m_launchIntent;
    // Declared last and so destroyed first, before the fields its coroutines use.
    Jobs m_waits;
};

} // namespace kivo
