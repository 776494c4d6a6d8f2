/*
 * Queues analytics events under a running number and sends each one either from its own timer or
 * from the flush, whichever takes it out of the map first. Sending gives the event to the mapped
 * service as it was logged, then to the typed service with the screen resolution added and flags
 * turned into text. In debug mode events are still queued, but dropped when their turn comes.
 */
#include "engagement/services/analytics_dispatch.h"

#include "core/career/game_manager.h"
#include "foundation/log.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"
#include "platform/text.h"
#include "shell/ticker/forty_two_prefab.h"

#include <cstdint>
#include <map>

namespace kivo {
namespace {

constexpr double DELAY_SECONDS = 3;

struct ToVariant {
    QVariant operator()(const std::string& text) const { return qs(text); }
    // `std::int64_t` is `long` on some platforms, and QVariant has no constructor for that type.
    // The cast keeps the call from being ambiguous.
    QVariant operator()(std::int64_t number) const { return static_cast<qlonglong>(number); }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(bool flag) const { return flag; }
};

// A screen of 1080 by 2400 gives "1080:2400" in an event and "1080 x 2400" in the user property.
QString screenResolution(const QString& between) {
    const QSize size = Device::get().facts.screenResolution;
    return QString::number(size.width()) + between + QString::number(size.height());
}

void dispatch(const QString& name, AnalyticsService::Fields fields) {
    // This call must stay ahead of the changes below, which are meant for the typed service alone.
    Device::get().mapAnalytics->send(name, fields);
    fields.append({"screen_res", screenResolution(":")});
    for (auto& [key, value] : fields) {
        if (value.typeId() == QMetaType::Bool) {
            value = QString(value.toBool() ? "True" : "False");
        }
    }
    Device::get().typedAnalytics->send(name, fields);
}

struct PendingEvent {
    QString name;
    AnalyticsService::Fields fields;
};

struct PendingEvents {
    // By the order in which they were logged.
    std::map<std::uint64_t, PendingEvent> events;
    // Keeps counting when `events` is emptied. A number is thus not used again, and the timer of
    // an event already flushed cannot take a later one.
    std::uint64_t logged = 0;
};

void send(const QString& name, const AnalyticsService::Fields& fields) {
    if (!GameManager::DEBUG_isDebugMode) {
        dispatch(name, fields);
    }
}

} // namespace

void logAppEvent(std::string_view eventName, const AnalyticsFields& fields) {
    AnalyticsService::Fields values;
    for (const auto& [key, value] : fields) {
        values.append({qs(key), std::visit(ToVariant(), value)});
    }
    PendingEvents& pending = perRun<PendingEvents>();
    const std::uint64_t number = pending.logged++;
    pending.events.emplace(number, PendingEvent{qs(eventName).toLower(), std::move(values)});
    FortyTwoPrefab::get().jobs.after(DELAY_SECONDS, [number] {
        // `extract` gives an empty handle if `sendPendingAppEvents` was faster, and the timer then
        // does nothing.
        if (const auto event = perRun<PendingEvents>().events.extract(number)) {
            send(event.mapped().name, event.mapped().fields);
        }
    });
}

void sendPendingAppEvents() {
    // The exchange empties the shared map before the first event is sent, so a timer that fires
    // later finds nothing to send again.
    for (const auto& [number, event] : std::exchange(perRun<PendingEvents>().events, {})) {
        send(event.name, event.fields);
    }
}

void checkAnalyticsDependencies() {
    AnalyticsService& service = *Device::get().typedAnalytics;
    if (const auto problem = service.checkDependencies()) {
        logging::error("The analytics service is not available: " + problem->toStdString());
    } else {
        service.setUserProperty("screen_res", screenResolution(" x "));
    }
}

} // namespace kivo
