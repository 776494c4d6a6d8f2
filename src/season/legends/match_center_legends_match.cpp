/*
 * Holds one legends match from its creation to its reward. The constructor prepares the opponent
 * and the fixture, a scorecard marks the match as played, and a win can then be claimed once for
 * coins.
 */
#include "season/legends/match_center_legends_match.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "foundation/archive/archive.h"
#include "generation/legends/legendary_team.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"

namespace kivo {

// The fixture is built from `opponentTeam`, so that member must stay declared before
// `calendarItem`: members are initialised in declaration order.
MatchCenterLegendsMatch::MatchCenterLegendsMatch(DateTime start, const LegendaryTeam& opponent)
    : startTime(start),
      endTime(start + WINDOW),
      opponentTeam(opponent.generateNewPlayingTeam()),
      calendarItem(std::make_shared<MatchDayCalendarItem>(GameManager::game().playerTeam(), opponentTeam, 1, start,
                                                          MatchType::LEGENDS_MATCH)) {}

bool MatchCenterLegendsMatch::hasRewardToClaim() const {
    // False for a match that is unplayed, not won or already paid.
    return scorecard && scorecard->didUserTeamWin() && !rewardsClaimed;
}

void MatchCenterLegendsMatch::claimReward() {
    if (hasRewardToClaim()) {
        // Set along with the payment, so a second click adds no coins.
        rewardsClaimed = true;
        GameManager::game().coinManager->addCoins(REWARD_COINS);
        SaveGameCheckpoint::yesPleaseSave = true;
    }
}

void MatchCenterLegendsMatch::savedFields(Archive& archive) {
    archive.field("startTime", startTime);
    archive.field("endTime", endTime);
    archive.requiredField("opponentTeam", opponentTeam);
    archive.requiredField("calendarItem", calendarItem);
    // Still empty when an unplayed match is saved, unlike the two required fields above.
    archive.field("scorecard", scorecard);
    archive.field("rewardsClaimed", rewardsClaimed);
}

} // namespace kivo
