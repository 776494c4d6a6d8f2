#pragma once

namespace kivo {

// How often the main menu may still offer a rewarded advert. Not saved.
class RewardedVideoOffers {
public:
    static constexpr int TURNS_AFTER_A_MATCH = 3;

    static inline int turnsAvailable = 0;
};

} // namespace kivo
