/*
 * Declares the tile's display states and the fields its QML shows, with the allowance and timer
 * flag that choose between them.
 */
#pragma once

#include "engagement/adverts/advert_rewards.h"
#include "shell/screen/project_base_behavior.h"
#include "shell/ticker/kivo_timer.h"

namespace kivo {

// The advert tile of the investments screen.
class AdsInvestment : public kivo::ProjectBaseBehavior, public IKivoTimer {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdsInvestmentBase)

public:
    enum Availability { LOADING, READY, COOLING_DOWN, UNAVAILABLE };
    Q_ENUM(Availability)

private:
    KIVO_FIELD(int, coinsToAward, COINS_PER_ADVERT);
    KIVO_STATE(Availability, availability, LOADING);
    KIVO_STATE(int, advertsLeft);
    KIVO_STATE(QString, timer);

    Q_INVOKABLE void onClickClaim();

    void onTimerTick(DateTime currentDateTime) override;
    void onTimerError() override { show(UNAVAILABLE); }

protected:
    void onStart() override;

private:
    // Once a second, until an advert can be watched.
    Task<> checkAvailability();
    void show(Availability newAvailability);

    AdvertAllowance m_allowance;
    // Set by the first tick. Until then the allowance is ineligible merely because no time has
    // arrived, so the tile shows LOADING and not COOLING_DOWN.
    bool m_isTimerInit = false;
};

} // namespace kivo
