#pragma once

#include "core/career/game_state_processor.h"
#include "engagement/challenges/daily_challenge.h"
#include "foundation/date_time.h"

#include <functional>

namespace kivo {

// The day's four challenges, from easy to very hard. Completing one opens the next.
class DailyChallengeManager : public GameStateProcessor {
public:
    static constexpr std::string_view SAVED_NAME = "DailyChallengeManager";
    static constexpr std::chrono::seconds REFRESH_INTERVAL{86'400};

    // Empty until the first set is generated.
    std::vector<DailyChallenge> currentChallenges;

    void generateNewChallenges();
    // Whether the countdown has ended.
    static bool isDue(DateTime now) { return now >= nextRefreshTime(); }
    // Replaces the set and restarts the countdown.
    void regenerate(DateTime now);
    static DateTime nextRefreshTime();

    bool isAnyChallengeClaimable() const;

    void onUserMatchEnd(Scorecard& scorecard) override;
    void onMarketPlayerBought() override;
    void onTrainingPackBought(const TrainingItem& item) override;
    void onContractRenewed(const std::shared_ptr<Player>& player) override;
    void onPlayerReleased(const std::shared_ptr<Player>& player) override;
    void onStadiumUpgraded() override;
    void onTrainingFacilityUpgraded() override;

    void savedFields(Archive& archive);

private:
    // Counts one step of each open challenge for which the event is one.
    void countStep(const std::function<bool(DailyChallenge&)>& isStepOf);
    void countStep(ChallengeKind kind);
    void unlockNextLevel();
};

} // namespace kivo
