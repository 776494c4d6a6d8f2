/*
 * Copies rewards and tournament settings into plain values for display, with texts and colours
 * turned into Qt types.
 */
#include "season/tournaments/ui/tournament_look.h"

#include "platform/text.h"
#include "season/tournaments/tournament_config.h"
#include "shell/theme/theme.h"

namespace kivo {

TournamentRewardLook TournamentRewardLook::of(const TournamentReward& reward) {
    return {.money = reward.money, .coins = reward.coins, .points = reward.qualificationPoints};
}

// The top prize is the final's reward, for the daily kind 50 points and 250,000. The list of
// rewards must not be empty.
TournamentLook TournamentLook::of(const TournamentConfig& config) {
    return {.name = qs(config.name),
            .color = toQColor(config.color),
            .description = qs(config.description),
            .trophy = qs(config.trophySprite),
            .numRounds = config.getNumRoundsInTournament(),
            .topPrize = TournamentRewardLook::of(config.rewards.back())};
}

} // namespace kivo
