/*
 * Keeps the device's reminders in step with whether the game is in front. Each pause change first
 * cancels everything that is scheduled; going to the background then schedules four new reminders,
 * while coming back logs what launched the game. The constructor subscribes to the pause signal
 * and runs the resume path once itself, so a fresh start is handled like a return. The object
 * lives for the run, and the subscription with it.
 */
#include "engagement/services/notification_prefab.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/daily_bonus/daily_bonus_manager.h"
#include "engagement/services/network.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"
#include "platform/engine/stage.h"
#include "platform/text.h"

namespace kivo {
namespace {

// The id also serves as the channel's name in `registerNotificationChannel`, hence the readable
// wording.
constexpr const char* DAILY_BONUS_CHANNEL_ID = "Daily Bonus";
constexpr const char* INACTIVITY_CHANNEL_ID = "Inactivity";
constexpr int HIGH_IMPORTANCE = 4;

void registerNotificationChannel(const char* id, const char* description) {
    Device::get().notifications->registerChannel(
        {.id = id, .name = id, .description = description, .importance = HIGH_IMPORTANCE});
}

void scheduleReminder(const char* channel, const char* text, std::chrono::seconds delay, const char* intentData) {
    Device::get().notifications->schedule({.title = qs(GameManager::app->appName()),
                                           .text = text,
                                           .fireTime = Device::get().clock() + delay,
                                           .intentData = intentData,
                                           .smallIcon = "icon_small",
                                           .largeIcon = "icon_large",
                                           .channelId = channel});
}

// They count from now, whether or not the daily bonus has been claimed.
void sendRelevantNotifications() {
    using namespace std::chrono_literals;
    constexpr auto DAY = DailyBonusManager::INTERVAL;
    // Debug mode shortens only the two inactivity reminders, to 30 and 45 seconds. The daily bonus
    // reminders keep their full delays.
    const bool isHurried = GameManager::DEBUG_isDebugMode;

    // The channels come before the reminders that use them, because Android does not show a
    // notification whose channel does not exist.
    registerNotificationChannel(DAILY_BONUS_CHANNEL_ID, "Notify when Daily Bonus is available");
    registerNotificationChannel(INACTIVITY_CHANNEL_ID, "Notify about inactivity");
    scheduleReminder(DAILY_BONUS_CHANNEL_ID, "Your Daily Bonus is now available!", DAY, "daily_bonus");
    // The multiplication has to come first: `DAY * (3 / 2)` would be a single `DAY` in integer
    // arithmetic. An interval of 24 hours gives 36.
    scheduleReminder(DAILY_BONUS_CHANNEL_ID, "Don't forget to claim your daily bonus!", DAY * 3 / 2, "daily_bonus");
    scheduleReminder(INACTIVITY_CHANNEL_ID, "Your team is ready to go!", isHurried ? 30s : 4 * DAY, "inactive_2");
    scheduleReminder(INACTIVITY_CHANNEL_ID, "Your players are itching to go!", isHurried ? 45s : 8 * DAY, "inactive_3");
}

void logApplicationLaunchReason() {
    const std::optional<QString> intent = Device::get().notifications->takeLaunchIntent();
    // The launch event is logged every time, with "none" when no reminder's intent led here.
    KivoAnalytics::logEvent(LogKeys::EVENT_APP_LAUNCH, intent.value_or("none").toStdString());
    if (intent) {
        Network::sendServerLog(*intent);
    }
}

void onApplicationPause(bool isPaused) {
    // Comes before both branches: a second pause in a row cannot pile up duplicates, and a return
    // withdraws what is still due.
    Device::get().notifications->cancelAll();
    if (isPaused) {
        sendRelevantNotifications();
    } else {
        logApplicationLaunchReason();
    }
}

} // namespace

NotificationPrefab::NotificationPrefab() {
    // Passing `this` as the context ends the connection when the object is destroyed.
    connect(&Stage::get(), &Stage::pauseChanged, this, onApplicationPause);
    onApplicationPause(false);
}

void NotificationPrefab::Instantiate() {
    // On an iOS release the object is not made here, so this call starts neither the reminders nor
    // the launch logging.
    if (!GameManager::isIOSRelease) {
        perRun<NotificationPrefab>();
    }
}

} // namespace kivo
