#pragma once

#include "foundation/date_time.h"

#include <array>
#include <string_view>

namespace kivo {

class Archive;

// The career's streak of daily cash bonuses. All times are the trusted clock's.
class DailyBonusManager {
public:
    static constexpr std::string_view SAVED_NAME = "DailyBonusManager";
    static constexpr std::chrono::seconds INTERVAL{86'400};
    // The last one is paid again every day for as long as the streak lasts.
    static constexpr std::array DAY_AMOUNTS{10'000, 20'000, 30'000, 50'000, 100'000};

    DateTime lastDailyBonusDateTime;
    // The index of the next day to claim.
    int currentDay = 0;

    DateTime nextClaimTime() const { return lastDailyBonusDateTime + INTERVAL; }
    bool isEligibleToClaim(DateTime now) const { return now >= nextClaimTime(); }
    void restartStreakIfBroken(DateTime now);
    // Pays the day's amount and moves the streak on, if a bonus is due. True when it did.
    bool claim(DateTime now);

    void savedFields(Archive& archive);
};

} // namespace kivo
