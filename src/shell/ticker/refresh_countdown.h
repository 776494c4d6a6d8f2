#pragma once

#include "core/career/timed_regeneration.h"
#include "foundation/action.h"
#include "platform/engine/fields.h"
#include "shell/ticker/kivo_timer.h"

#include <QObject>
#include <QQmlEngine>

namespace kivo {

// Counts down to the renewal of a list that runs on the trusted clock, and renews it when that is due.
// A screen holds one and exposes it to a `TimedList` in its layout.
class RefreshCountdown : public QObject, public IKivoTimer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen holds it")
    KIVO_STATE(bool, isLoading, true);
    KIVO_STATE(bool, hasFailed);
    // Such as "0:41:7".
    KIVO_STATE(QString, timeLeft);

    // `showList` runs with the first trusted time, which may be at once, and after each renewal.
    template <class List>
    void follow(List& list, Action showList) {
        m_regenerateIfDue = [&list](DateTime now) { return regenerateIfDue(list, now); };
        m_nextRefreshTime = [&list] { return list.nextRefreshTime(); };
        start(std::move(showList));
    }

    // Shows the loading bar until the next tick, and then the list afresh.
    void reload();
    // The last trusted time received.
    DateTime now() const { return m_now; }

    void onTimerTick(DateTime currentDateTime) override;
    void onTimerError() override;

signals:
    void changed();

private:
    void start(Action showList);

    std::function<bool(DateTime)> m_regenerateIfDue;
    std::function<DateTime()> m_nextRefreshTime;
    Action m_showList;
    DateTime m_now;
};

} // namespace kivo
