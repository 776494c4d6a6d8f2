/*
 * Small services that need no more than Qt, a settings file or the game's own window. What state
 * they have is a file, a path or a few plain values, and the work of showing things is left to
 * SystemLayer.
 */
#pragma once

#include "platform/device/services.h"

#include <QSet>
#include <QSettings>

// The desktop's simplest services.
namespace kivo {

// An INI file holds text, so after a restart a number comes back as a string and callers must
// convert it.
class StoredSettingsFile : public StoredSettings {
public:
    explicit StoredSettingsFile(const QString& path) : m_file(path, QSettings::IniFormat) {}

    QVariant value(const QString& key) const override { return m_file.value(key); }
    void store(const QString& key, const QVariant& value) override;

private:
    QSettings m_file;
};

// The [remote] section of the settings file, read again on each fetch.
class RemoteSettingsSection : public RemoteSettings {
public:
    explicit RemoteSettingsSection(QString file) : m_file(std::move(file)) {}

    void fetch(const std::function<void(const Values&)>& onUpdate) override;

private:
    // The path alone is kept, since open settings would not serve a fresh read.
    QString m_file;
};

// A unit must be loaded after initialise and is good for one showing.
class PlaceholderAdverts : public RewardedAdverts {
public:
    void initialise() override { m_isInitialised = true; }
    void load(const QString& unit) override;
    bool isLoaded(const QString& unit) const override { return m_loaded.contains(unit); }
    void show(const QString& unit, Action onRewardEarned, Action onClosed) override;
    bool isShowing() const override;

private:
    bool m_isInitialised = false;
    QSet<QString> m_loaded;
};

class ClipboardShareSheet : public ShareSheet {
public:
    void share(const QString& subject, const QString& text, const Callback& onResult) override;
};

// Reports the text it was built with, and no referrer if that is empty.
class ConfiguredReferrer : public InstallReferrer {
public:
    explicit ConfiguredReferrer(QString referrer) : m_referrer(std::move(referrer)) {}

    void request(const std::function<void(const Report&)>& onReport) override;

private:
    QString m_referrer;
};

class BrowserLinkOpener : public LinkOpener {
public:
    void open(const QString& link) override;
};

} // namespace kivo
