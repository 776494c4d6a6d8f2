/*
 * Puts together the Device that the rest of the game uses on a desktop. It reads the fixed
 * settings first, settles the service address, opens the stored settings, and then builds the
 * facts and services that depend on these. The services are owned by the returned Device, while
 * the clock is shared by copy among those that need the time.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_screen_keeper.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/desktop_speaker.h"
#include "platform/storage/data_folder.h"
#include "platform/web/network_http_client.h"
#include "platform/web/stand_in_service.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QUuid>

namespace kivo {
namespace {

// A random one, made at the first start, so that nothing identifies the machine itself.
QString deviceIdIn(StoredSettings& stored) {
    // A missing id and a blank one are treated alike. The new id is stored and then read back, so
    // the first start returns it by the same path as later ones.
    if (stored.value("device_id").toString().isEmpty()) {
        stored.store("device_id", QUuid::createUuid().toString(QUuid::Id128));
    }
    return stored.value("device_id").toString();
}

DeviceFacts desktopFacts(StoredSettings& stored) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a configured locale the system reports C, which is no spoken language, so English is
    // given instead.
    const QLocale::Language language = QLocale::system().language();
    // Qt gives the screen's size in device-independent pixels, hence the factor: 1280 by 720 at a
    // ratio of 1.5 is reported as 1920 by 1080.
    return {.appVersion = QGuiApplication::applicationVersion(),
            .appIdentifier = QGuiApplication::desktopFileName(),
            .installer = "desktop",
            .language = QLocale::languageToString(language == QLocale::C ? QLocale::English : language),
            .deviceId = deviceIdIn(stored),
            .model = "Desktop " + QSysInfo::currentCpuArchitecture(),
            .operatingSystem = QSysInfo::prettyProductName(),
            .screenResolution = screen->size() * screen->devicePixelRatio()};
}

} // namespace

Device makeDesktopDevice(const DataFolder& folder, const std::function<DateTime()>& clock, const QString& serviceUrl) {
    const QString settingsFile = folder.file("settings.ini");
    Device device{.settings = Settings(settingsFile), .clock = clock};

    device.serviceUrl = serviceUrl.isEmpty() ? device.settings.value("service_url") : serviceUrl;
    device.serviceUrl.remove(QRegularExpression("/+$"));
    if (device.serviceUrl.isEmpty()) {
        device.serviceUrl = StandInService::URL;
    }

    // Must be set before the facts, which read the device id from it and may store a new one.
    device.stored = std::make_unique<StoredSettingsFile>(folder.file("stored.ini"));
    device.facts = desktopFacts(*device.stored);
    device.http = std::make_unique<StandInService>(folder.path(), clock, std::make_unique<NetworkHttpClient>());
    device.remoteSettings = std::make_unique<RemoteSettingsSection>(settingsFile);
    // Both analytics services write to the same file, where the name "map" or "typed" tells their
    // lines apart.
    device.mapAnalytics = std::make_unique<AnalyticsFile>("map", folder.file("analytics.jsonl"));
    device.typedAnalytics = std::make_unique<AnalyticsFile>("typed", folder.file("analytics.jsonl"));
    device.adverts = std::make_unique<PlaceholderAdverts>();
    device.shareSheet = std::make_unique<ClipboardShareSheet>();
    device.notifications = std::make_unique<DesktopNotifications>(clock);
    device.installReferrer = std::make_unique<ConfiguredReferrer>(device.settings.value("install_referrer"));
    device.links = std::make_unique<BrowserLinkOpener>();
    device.speaker = std::make_unique<DesktopSpeaker>();
    device.screen = std::make_unique<DesktopScreenKeeper>();
    return device;
}

} // namespace kivo
