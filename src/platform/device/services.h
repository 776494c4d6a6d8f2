#pragma once

#include "foundation/action.h"
#include "foundation/date_time.h"

#include <QList>
#include <QMap>
#include <QVariant>

#include <memory>
#include <optional>

// What the game asks of the device it runs on. All calls, and all callbacks, are on the main thread.
namespace kivo {

class RemoteSettings {
public:
    using Values = QMap<QString, QString>;

    virtual ~RemoteSettings() = default;
    virtual void fetch(const std::function<void(const Values&)>& onUpdate) = 0;
};

class AnalyticsService {
public:
    using Fields = QList<std::pair<QString, QVariant>>;

    virtual ~AnalyticsService() = default;
    // Why the service cannot be used, or nothing when it can.
    virtual std::optional<QString> checkDependencies() = 0;
    virtual void send(const QString& name, const Fields& fields) = 0;
    virtual void setUserProperty(const QString& name, const QString& value) = 0;
};

class RewardedAdverts {
public:
    virtual ~RewardedAdverts() = default;
    // Nothing loads before this has been called.
    virtual void initialise() = 0;
    virtual void load(const QString& unit) = 0;
    virtual bool isLoaded(const QString& unit) const = 0;
    // Uses up the loaded advert; does nothing when there is none. The reward, if earned, comes before the close.
    virtual void show(const QString& unit, Action onRewardEarned, Action onClosed) = 0;
    virtual bool isShowing() const = 0;
};

class ShareSheet {
public:
    // The result is "Unknown", "Shared" or "NotShared"; the target names the chosen app.
    using Callback = std::function<void(const QString& result, const QString& target)>;

    virtual ~ShareSheet() = default;
    virtual void share(const QString& subject, const QString& text, const Callback& onResult) = 0;
};

class LocalNotifications {
public:
    struct Channel {
        QString id;
        QString name;
        QString description;
        int importance = 0;
    };

    struct Notification {
        QString title;
        QString text;
        DateTime fireTime;
        QString intentData;
        QString smallIcon;
        QString largeIcon;
        QString channelId;
    };

    virtual ~LocalNotifications() = default;
    virtual void registerChannel(const Channel& channel) = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual QList<Notification> pending() const = 0;
    // The intent data of the notification that brought the game to the front, given once.
    virtual std::optional<QString> takeLaunchIntent() = 0;
};

class InstallReferrer {
public:
    struct Report {
        std::optional<QString> referrer;
        std::optional<QString> error;
        bool isException = false;
    };

    virtual ~InstallReferrer() = default;
    virtual void request(const std::function<void(const Report&)>& onReport) = 0;
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // A link that is not set opens nothing and tells the player so.
    virtual void open(const QString& link) = 0;
};

// Clips are named by their path under assets/sound, without the ending.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void play(const QString& clip) = 0;
    // Loops the clip in place of the one before; an empty name stops the loop.
    virtual void loop(const QString& clip) = 0;
};

class ScreenKeeper {
public:
    virtual ~ScreenKeeper() = default;
    // From now on the screen does not sleep while the game is in front.
    virtual void keepAwake() = 0;
};

// Small values kept between runs.
class StoredSettings {
public:
    virtual ~StoredSettings() = default;
    virtual QVariant value(const QString& key) const = 0;
    virtual void store(const QString& key, const QVariant& value) = 0;
};

} // namespace kivo
