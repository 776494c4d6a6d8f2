/*
 * Words a challenge for display, pays it out once and lists what is saved of it.
 * DailyChallengeManager counts the progress by raising currentLevel; here it is only compared with
 * targetLevel. A claim pays the career in play, both into its bank and onto its points, and marks
 * the game for saving.
 */
#include "engagement/challenges/daily_challenge.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/exceptions.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"

#include <fmt/core.h>

namespace kivo {

std::string DailyChallenge::getTitle() const {
    // The format string is checked at compile time against const int&, the type targetLevel has in
    // this const method.
    const auto counted = [this](std::string_view one, fmt::format_string<const int&> several) {
        return targetLevel == 1 ? std::string(one) : fmt::format(several, targetLevel);
    };
    switch (kind) {
    case ChallengeKind::PLAY_MATCHES:
        return counted("Play a match", "Play {} matches");
    case ChallengeKind::WIN_MATCHES:
        return fmt::format("Win {} matches", targetLevel);
    case ChallengeKind::WIN_MATCHES_BY_X_RUNS_Y_WICKETS:
        // Only the match count has a singular. For 25 runs, 5 wickets and a target of 3 this gives
        // "Win 3 matches by at least 25 runs or 5 wickets".
        return fmt::format("{} by at least {} runs or {} wickets", counted("Win a match", "Win {} matches"),
                           runsToWinBy, wicketsToWinBy);
    case ChallengeKind::MARKET_PLAYER:
        return counted("Sign a new player from the market", "Sign {} new players from the market");
    case ChallengeKind::RELEASE_PLAYERS:
        return counted("Release a player from your squad.", "Release {} players from your squad.");
    case ChallengeKind::CONTRACT_RENEWED:
        return counted("Renew 1 player's contract", "Renew the contracts of {} players");
    case ChallengeKind::BUY_TRAINING_PACK:
        return counted("Buy a training pack", "Buy {} training packs");
    case ChallengeKind::TRAINING_FACILITY_UPGRADE:
        return "Upgrade your training facilities";
    case ChallengeKind::STADIUM_UPGRADE:
        return "Upgrade your stadium";
    }
    throw UnexpectedSwitchCaseException();
}

bool DailyChallenge::claim() {
    if (!isClaimable()) {
        return false;
    }
    Game& game = GameManager::game();
    // From here on isClaimable() is false, so a second call pays nothing.
    isClaimed = true;
    game.bank->processOtherIncome(rewardMoney);
    game.points = saturatingAdd(game.points, rewardPoints);
    SaveGameCheckpoint::yesPleaseSave = true;
    return true;
}

void DailyChallenge::savedFields(Archive& archive) {
    // The upper bound is the last kind; a kind added after it needs a new bound here.
    archive.field("kind", kind, ChallengeKind::PLAY_MATCHES, ChallengeKind::STADIUM_UPGRADE);
    archive.field("targetLevel", targetLevel, 1, 1'000);
    archive.field("runsToWinBy", runsToWinBy);
    archive.field("wicketsToWinBy", wicketsToWinBy);
    archive.field("rewardMoney", rewardMoney);
    archive.field("rewardPoints", rewardPoints);
    // The upper bound is read from targetLevel at this call, so that field has to come first.
    archive.field("currentLevel", currentLevel, 0, targetLevel);
    archive.field("isClaimed", isClaimed);
    archive.field("isUnlocked", isUnlocked);
    archive.field("playersRenewed", playersRenewed);
}

} // namespace kivo
