#pragma once

#include "platform/device/http_client.h"
#include "platform/device/services.h"
#include "platform/storage/settings.h"

#include <QSize>

namespace kivo {

struct DeviceFacts {
    QString appVersion;
    QString appIdentifier;
    QString installer;
    QString language;
    QString deviceId;
    QString model;
    QString operatingSystem;
    QSize screenResolution;
};

// The device's services. The application installs one for the run; a test may swap any service for its own.
struct Device {
    static Device& get();
    static void install(Device* device);

    Settings settings;
    DeviceFacts facts;
    // The device's own, adjustable clock. Countdowns follow the ticker's trusted one instead.
    std::function<DateTime()> clock;
    // The game's web service, without a closing slash.
    QString serviceUrl;

    std::unique_ptr<StoredSettings> stored;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<RemoteSettings> remoteSettings;
    // One service takes a map of values; the other takes typed parameters and user properties.
    std::unique_ptr<AnalyticsService> mapAnalytics;
    std::unique_ptr<AnalyticsService> typedAnalytics;
    std::unique_ptr<RewardedAdverts> adverts;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<InstallReferrer> installReferrer;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<Speaker> speaker;
    std::unique_ptr<ScreenKeeper> screen;
};

} // namespace kivo
