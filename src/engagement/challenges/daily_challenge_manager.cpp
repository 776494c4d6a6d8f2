/*
 * Turns events of the career into progress on the day's challenges. The event handlers all end up
 * in countStep, which tests the challenges that are open and incomplete, and adds one to those the
 * event suits. Completing one opens the next, so the order of the list is also the order of play.
 * The set and its progress live here, but the time of the last refresh is kept on the Game.
 */
#include "engagement/challenges/daily_challenge_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "engagement/challenges/challenge_pools.h"
#include "foundation/archive/archive.h"
#include "foundation/log.h"
#include "match/inning/inning.h"
#include "match/scorecard/scorecard.h"

#include <algorithm>

namespace kivo {
namespace {

bool isWonByMargin(const Scorecard& scorecard, const DailyChallenge& challenge) {
    const Inning& chase = *scorecard.secondInning;
    return scorecard.firstInning->runsScored - chase.runsScored >= challenge.runsToWinBy ||
           Inning::NUM_WICKETS - chase.wickets >= challenge.wicketsToWinBy;
}

} // namespace

// In the fresh set everything is locked, so unlockNextLevel opens the first challenge. The old set
// goes with its progress and unclaimed rewards, and the countdown is left alone.
void DailyChallengeManager::generateNewChallenges() {
    currentChallenges = drawChallenges(GameManager::game());
    for (const DailyChallenge& challenge : currentChallenges) {
        logging::info("New challenge: " + challenge.getTitle());
    }
    unlockNextLevel();
    SaveGameCheckpoint::yesPleaseSave = true;
}

void DailyChallengeManager::regenerate(DateTime now) {
    generateNewChallenges();
    GameManager::game().lastDailyChallengeDateTime = now;
}

DateTime DailyChallengeManager::nextRefreshTime() {
    return GameManager::game().lastDailyChallengeDateTime + REFRESH_INTERVAL;
}

bool DailyChallengeManager::isAnyChallengeClaimable() const {
    return std::ranges::any_of(currentChallenges, &DailyChallenge::isClaimable);
}

void DailyChallengeManager::onUserMatchEnd(Scorecard& scorecard) {
    countStep([&scorecard](const DailyChallenge& challenge) {
        switch (challenge.kind) {
        case ChallengeKind::PLAY_MATCHES:
            return true;
        case ChallengeKind::WIN_MATCHES:
            return scorecard.didUserTeamWin();
        case ChallengeKind::WIN_MATCHES_BY_X_RUNS_Y_WICKETS:
            // isWonByMargin sees only the two innings, not whose they are, so the win is tested
            // first.
            return scorecard.didUserTeamWin() && isWonByMargin(scorecard, challenge);
        default:
            return false;
        }
    });
}

void DailyChallengeManager::onMarketPlayerBought() {
    countStep(ChallengeKind::MARKET_PLAYER);
}

void DailyChallengeManager::onTrainingPackBought(const TrainingItem& /*item*/) {
    countStep(ChallengeKind::BUY_TRAINING_PACK);
}

void DailyChallengeManager::onContractRenewed(const std::shared_ptr<Player>& player) {
    // This test also records the player, so countStep must ask it last, once the challenge is
    // known to be open and incomplete. Renewing the same player twice gives 1 of 3, not 2.
    countStep([&player](DailyChallenge& challenge) {
        if (challenge.kind != ChallengeKind::CONTRACT_RENEWED ||
            std::ranges::count(challenge.playersRenewed, player) > 0) {
            return false;
        }
        challenge.playersRenewed.push_back(player);
        return true;
    });
}

void DailyChallengeManager::onPlayerReleased(const std::shared_ptr<Player>& /*player*/) {
    countStep(ChallengeKind::RELEASE_PLAYERS);
}

void DailyChallengeManager::onStadiumUpgraded() {
    countStep(ChallengeKind::STADIUM_UPGRADE);
}

void DailyChallengeManager::onTrainingFacilityUpgraded() {
    countStep(ChallengeKind::TRAINING_FACILITY_UPGRADE);
}

// The event that completes a challenge also reaches the one that this opens.
void DailyChallengeManager::countStep(const std::function<bool(DailyChallenge&)>& isStepOf) {
    // Walks from easy to hard, so a challenge opened on the way is tested in the same walk. With
    // "Play a match" first and "Win 3 matches" second, one won match completes the first and
    // leaves the second at 1 of 3.
    for (DailyChallenge& challenge : currentChallenges) {
        if (challenge.isUnlocked && !challenge.isComplete() && isStepOf(challenge)) {
            ++challenge.currentLevel;
            if (challenge.isComplete()) {
                unlockNextLevel();
            }
        }
    }
}

void DailyChallengeManager::countStep(ChallengeKind kind) {
    countStep([kind](const DailyChallenge& challenge) { return challenge.kind == kind; });
}

void DailyChallengeManager::unlockNextLevel() {
    const auto locked = std::ranges::find(currentChallenges, false, &DailyChallenge::isUnlocked);
    // Nothing is locked once the last challenge is open, so completing that one opens no other.
    if (locked != currentChallenges.end()) {
        locked->isUnlocked = true;
    }
}

void DailyChallengeManager::savedFields(Archive& archive) {
    archive.field("currentChallenges", currentChallenges);
}

} // namespace kivo
