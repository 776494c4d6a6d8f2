#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class Archive;
class Player;

// Saved by number: add new kinds at the end.
enum class ChallengeKind {
    PLAY_MATCHES,
    WIN_MATCHES,
    WIN_MATCHES_BY_X_RUNS_Y_WICKETS,
    MARKET_PLAYER,
    RELEASE_PLAYERS,
    CONTRACT_RENEWED,
    BUY_TRAINING_PACK,
    TRAINING_FACILITY_UPGRADE,
    STADIUM_UPGRADE,
};

// Something to do `targetLevel` times, for money and leaderboard points.
class DailyChallenge {
public:
    static constexpr std::string_view SAVED_NAME = "DailyChallenge";

    ChallengeKind kind = ChallengeKind::PLAY_MATCHES;
    int targetLevel = 1;
    // Either margin will do. Only for wins by a margin.
    int runsToWinBy = 0;
    int wicketsToWinBy = 0;
    int rewardMoney = 0;
    int rewardPoints = 0;

    int currentLevel = 0;
    bool isClaimed = false;
    bool isUnlocked = false;
    // Each player's renewal counts once.
    std::vector<std::shared_ptr<Player>> playersRenewed;

    std::string getTitle() const;
    bool isComplete() const { return currentLevel >= targetLevel; }
    bool isClaimable() const { return isUnlocked && isComplete() && !isClaimed; }

    // Pays the money and the points, if the challenge can be claimed. True when it did.
    bool claim();

    void savedFields(Archive& archive);
};

} // namespace kivo
