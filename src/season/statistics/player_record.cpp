/*
 * Walks the matches of a player's present club in the given seasons and gathers his totals, his
 * bests and a match-by-match list. A player without a club gets an empty record.
 */
#include "season/statistics/player_record.h"

#include "core/player/player.h"
#include "match/scorecard/scorecard.h"
#include "match/sides/batter.h"
#include "match/sides/bowler.h"
#include "season/seasons/season.h"

namespace kivo {

PlayerRecord PlayerRecord::of(const Player& player, const StatsBase::Seasons& seasons) {
    PlayerRecord record;
    const auto club = player.team();
    if (!club) {
        return record;
    }
    for (const auto& season : seasons) {
        for (const auto& scorecard : season->getScorecardsForTeam(*club)) {
            // The entry must exist before either add, since both write to the last one. It stays
            // empty when he has no record in the match.
            record.clubMatches.emplace_back();
            record.motmAwards += scorecard->MOTM.get() == &player ? 1 : 0;
            if (const Batter* innings = scorecard->getBatterObjectForPlayer(player)) {
                record.add(*innings);
            }
            if (const Bowler* spell = scorecard->getBowlerObjectForPlayer(player)) {
                record.add(*spell);
            }
        }
    }
    return record;
}

void PlayerRecord::add(const Batter& innings) {
    // Counted here and not for the spell, so that a match with both records counts once.
    ++matchesPlayed;
    clubMatches.back().runs = innings.runsScored;
    batting.add(innings);
    // A duck makes the highest score 0, while not having batted leaves it empty.
    if (!innings.hasNotBatted()) {
        highestScore = std::max(highestScore.value_or(0), innings.runsScored);
    }
}

void PlayerRecord::add(const Bowler& spell) {
    const int wickets = spell.getWicketsTaken();
    clubMatches.back().wickets = wickets;
    bowling.add(spell);
    fourWicketHauls += wickets >= 4 ? 1 : 0;
    fiveWicketHauls += wickets >= 5 ? 1 : 0;
    if (bestSpell == nullptr || spell.rank() < bestSpell->rank()) {
        bestSpell = &spell;
    }
}

} // namespace kivo
