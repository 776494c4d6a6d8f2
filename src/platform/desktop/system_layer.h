#pragma once

#include "foundation/jobs/jobs.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace kivo {

// What a phone would draw above the game, and the desktop draws in the game's window: a short message, and an advert.
class SystemLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString toast MEMBER m_toast NOTIFY changed)
    Q_PROPERTY(bool isAdvertShowing MEMBER m_isAdvertShowing NOTIFY changed)
    Q_PROPERTY(int advertSecondsLeft MEMBER m_advertSecondsLeft NOTIFY changed)

public:
    static SystemLayer& get();
    static SystemLayer* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    void showToast(const QString& text);

    // The reward is earned after five seconds, when the advert closes by itself.
    void showAdvert(Action onRewardEarned, Action onClosed);
    bool isAdvertShowing() const { return m_isAdvertShowing; }
    Q_INVOKABLE void closeAdvert();

signals:
    void changed();

private:
    explicit SystemLayer(QObject* parent) : QObject(parent) {}

    Task<> runAdvert(Action onRewardEarned);

    QString m_toast;
    bool m_isAdvertShowing = false;
    int m_advertSecondsLeft = 0;
    Action m_onAdvertClosed;
    Jobs m_toastJob;
    Jobs m_advertJob;
};

} // namespace kivo
