#pragma once

#include <QObject>

namespace kivo {

// Schedules the reminders when the game goes to the background, and withdraws them when it comes back.
class NotificationPrefab : public QObject {
public:
    NotificationPrefab();

    // Makes the one of this run, if need be.
    static void Instantiate();
};

} // namespace kivo
