#pragma once

#include "platform/engine/fields.h"

#include <QtQml/qqmlregistration.h>

namespace kivo {

// What any layout may show of the edition and the career in play. It follows them by itself.
class CareerStatus : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Career)
    QML_SINGLETON
    KIVO_FIELD(QString, appName);
    KIVO_FIELD(QString, appLogo);
    KIVO_FIELD(bool, isDeveloperMode);
    KIVO_STATE(int, cash);
    KIVO_STATE(int, coins);
    // Without a career: the dollar, and the coach selected for a new one.
    KIVO_STATE(QString, currency);
    KIVO_STATE(QString, coachName);
    KIVO_STATE(QString, coachFace);

    CareerStatus();

    Q_INVOKABLE static QString formatMoney(int amount, const QString& currency);
    // With thousands separators.
    Q_INVOKABLE static QString formatNumber(int number);

signals:
    void changed();

private:
    void update();
};

// The amount in the currency of the career in play.
QString moneyText(int amount);

} // namespace kivo
