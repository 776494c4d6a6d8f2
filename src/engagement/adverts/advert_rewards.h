#pragma once

#include "foundation/date_time.h"

namespace kivo {

inline constexpr int COINS_PER_ADVERT = 1;

// The coins for adverts on one visit to the investments screen: up to three in a row, and then a wait. A visit that
// begins during the wait gets none until it is over.
class AdvertAllowance {
public:
    static constexpr int MOST_IN_A_ROW = 3;

    void onTrustedTime(DateTime now);
    bool isEligible() const { return m_isEligible; }
    int advertsLeft() const { return MOST_IN_A_ROW - m_numContinuousAdClicks; }
    std::chrono::seconds cooldownLeft() const;
    void payForAdvert();

private:
    DateTime m_now;
    bool m_isEligible = false;
    int m_numContinuousAdClicks = 0;
};

// Pays for one of the main menu's offers, and uses it up.
void payForMainMenuAdvert();

} // namespace kivo
