#include "engagement/services/analytics_dispatch.h"

#include "core/career/game_manager.h"
#include "foundation/log.h"
#include "platform/device/device.h"
#include "platform/text.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {
namespace {

constexpr double DELAY_SECONDS = 3;

struct ToVariant {
    QVariant operator()(const std::string& text) const { return qs(text); }
    QVariant operator()(std::int64_t number) const { return static_cast<qlonglong>(number); }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(bool flag) const { return flag; }
};

QString screenResolution(const QString& between) {
    const QSize size = Device::get().facts.screenResolution;
    return QString::number(size.width()) + between + QString::number(size.height());
}

void dispatch(const QString& name, AnalyticsService::Fields fields) {
    Device::get().mapAnalytics->send(name, fields);
    fields.append({"screen_res", screenResolution(":")});
    for (auto& [key, value] : fields) {
        if (value.typeId() == QMetaType::Bool) {
            value = QString(value.toBool() ? "True" : "False");
        }
    }
    Device::get().typedAnalytics->send(name, fields);
}

} // namespace

void logAppEvent(std::string_view eventName, const AnalyticsFields& fields) {
    AnalyticsService::Fields values;
    for (const auto& [key, value] : fields) {
        values.append({qs(key), std::visit(ToVariant(), value)});
    }
    FortyTwoPrefab::get().jobs.after(DELAY_SECONDS, [name = qs(eventName).toLower(), values] {
        if (!GameManager::DEBUG_isDebugMode) {
            dispatch(name, values);
        }
    });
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
