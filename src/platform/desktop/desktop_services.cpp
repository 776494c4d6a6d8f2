/*
 * Answers the game's service calls with what Qt and the game's own window offer. Except for
 * adverts, which run on in SystemLayer, the callbacks are called before the method returns.
 */
#include "platform/desktop/desktop_services.h"

#include "foundation/log.h"
#include "platform/desktop/system_layer.h"
#include "platform/storage/settings.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace kivo {

void StoredSettingsFile::store(const QString& key, const QVariant& value) {
    m_file.setValue(key, value);
    // Writes to the disk now, so that the status below speaks of this very value.
    m_file.sync();
    if (m_file.status() == QSettings::AccessError) {
        logging::error("Could not store the setting " + key.toStdString());
    }
}

void RemoteSettingsSection::fetch(const std::function<void(const Values&)>& onUpdate) {
    onUpdate(Settings(m_file).section("remote"));
}

void PlaceholderAdverts::load(const QString& unit) {
    // A load before initialise is dropped without a word.
    if (m_isInitialised) {
        m_loaded.insert(unit);
    }
}

void PlaceholderAdverts::show(const QString& unit, Action onRewardEarned, Action onClosed) {
    // The order matters: while another advert is showing, the unit is not used up. A successful
    // show spends it, so it must be loaded again. When refused, neither callback runs.
    if (!isShowing() && m_loaded.remove(unit)) {
        SystemLayer::get().showAdvert(std::move(onRewardEarned), std::move(onClosed));
    }
}

bool PlaceholderAdverts::isShowing() const {
    return SystemLayer::get().isAdvertShowing();
}

void ClipboardShareSheet::share(const QString& /*subject*/, const QString& text, const Callback& onResult) {
    QGuiApplication::clipboard()->setText(text);
    SystemLayer::get().showToast("Copied to the clipboard");
    onResult("Shared", "clipboard");
}

void ConfiguredReferrer::request(const std::function<void(const Report&)>& onReport) {
    onReport({.referrer = m_referrer.isEmpty() ? std::nullopt : std::optional(m_referrer)});
}

void BrowserLinkOpener::open(const QString& link) {
    const QUrl url(link);
    // A link without a scheme counts as relative and is not handed to the desktop.
    if (url.isRelative()) {
        SystemLayer::get().showToast("This link has not been set up");
    } else if (!QDesktopServices::openUrl(url)) {
        SystemLayer::get().showToast("Nothing on this computer can open that link");
    }
}

} // namespace kivo
