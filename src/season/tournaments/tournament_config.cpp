/*
 * Holds the fixed settings of the two kinds of tournament. Both are built once, on the first call,
 * and callers share them by reference. The rewards do double duty: their number is also the number
 * of rounds, so a new entry in the list adds a round.
 */
#include "season/tournaments/tournament_config.h"

#include "engagement/analytics/log_keys.h"
#include "foundation/archive/archive.h"

namespace kivo {

const TournamentConfig& TournamentConfig::of(TournamentKind kind) {
    using std::chrono::days;
    // With length and period both one day, each daily tournament starts at the moment the one
    // before it ends. Rewards are not added up: a loss in round 3 pays 15 points and 50,000,
    // without those of rounds 1 and 2.
    static const TournamentConfig daily{
        .name = "Daily Tournament",
        .color = KivoColor::DAILY_TOURNAMENT,
        .description = "• New tournaments every day\n• Points to qualify for the weekend league",
        .trophySprite = "no_atlas/trophies/silver/silver_6",
        .pointsToQualify = 0,
        .length = days(1),
        .period = days(1),
        .matchType = MatchType::DAILY_TOURNAMENT,
        .rewards = {{.qualificationPoints = 5, .money = 10'000},
                    {.qualificationPoints = 10, .money = 25'000},
                    {.qualificationPoints = 15, .money = 50'000},
                    {.qualificationPoints = 30, .money = 100'000},
                    {.qualificationPoints = 50, .money = 250'000}},
        .joinEvent = LogKeys::EVENT_JOIN_DAILY_TOURNAMENT,
        .endEvent = LogKeys::EVENT_END_DAILY_TOURNAMENT,
    };
    // An end on Monday at 00:00 less three days gives a start on Friday at 00:00. The next end is
    // seven days on, which leaves four days between two tournaments.
    static const TournamentConfig weekend{
        .name = "Weekend Tournament",
        .color = KivoColor::WEEKEND_TOURNAMENT,
        .description = "• Win the best prizes\n• 100 points needed to qualify\n• Points reset every week",
        .trophySprite = "no_atlas/trophies/gold/gold_6",
        .pointsToQualify = 100,
        .length = days(3),
        .period = days(7),
        .matchType = MatchType::WEEKEND_TOURNAMENT,
        .rewards = {{.money = 50'000},
                    {.money = 100'000},
                    {.money = 200'000},
                    {.coins = 10, .money = 300'000},
                    {.coins = 15, .money = 500'000},
                    {.coins = 20, .money = 600'000},
                    {.coins = 40, .money = 800'000},
                    {.coins = 100, .money = 1'000'000}},
        .joinEvent = LogKeys::EVENT_JOIN_WEEKLY_TOURNAMENT,
        .endEvent = LogKeys::EVENT_END_WEEKLY_TOURNAMENT,
    };
    return kind == TournamentKind::DAILY ? daily : weekend;
}

void TournamentReward::savedFields(Archive& archive) {
    archive.field("qualificationPoints", qualificationPoints);
    archive.field("coins", coins);
    archive.field("money", money);
}

} // namespace kivo
