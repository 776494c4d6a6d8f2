#pragma once

#include "shell/overlays/alert_overlay.h"
#include "shell/ticker/kivo_timer.h"

namespace kivo {

// The streak of five days, of which one can be claimed every 24 hours.
class DailyBonusOverlay : public kivo::AlertOverlay, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(DailyBonusOverlayBase)
    KIVO_FIELD(QVariantList, amounts);
    KIVO_STATE(bool, isLoading, true);
    KIVO_STATE(bool, hasFailed);
    // The index of the next day to claim.
    KIVO_STATE(int, currentDay);
    KIVO_STATE(bool, eligibleToClaim);
    KIVO_STATE(QString, timer);

    static void load();

    Q_INVOKABLE void onClickClaim();

    void onTimerTick(DateTime currentDateTime) override;
    void onTimerError() override;

protected:
    void onStart() override;

private:
    DateTime m_currentDatetime;
};

// The daily bonus's tile on the investments screen.
class DailyBonusInvestment : public kivo::ProjectBaseBehavior, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(DailyBonusInvestmentBase)
    KIVO_STATE(bool, isBonusWaiting);

    Q_INVOKABLE void onClickClaim() { DailyBonusOverlay::load(); }

    void onTimerTick(DateTime currentDateTime) override;
    // The overlay tells of it.
    void onTimerError() override {}

protected:
    void onStart() override;
};

} // namespace kivo
