/*
 * Keeps one legends match on offer at a time and rotates the opponents. A caller asks whether the
 * next match is due and, if so, schedules it, which advances the index, replaces the match and
 * requests a save.
 */
#include "season/legends/match_center_legends_game_manager.h"

#include "core/saves/save_game_checkpoint.h"
#include "foundation/archive/archive.h"
#include "generation/legends/legendary_team.h"

#include <array>

namespace kivo {
namespace {

constexpr std::array ROTATION{
    &LegendaryTeam::India2007Legends,
    &LegendaryTeam::SouthAfrica438Legends,
    &LegendaryTeam::India2002NatwestLegends,
    &LegendaryTeam::England2022Legends,
    &LegendaryTeam::Australia2021Legends,
    &LegendaryTeam::India2011ODIWorldCupLegends,
    &LegendaryTeam::England2019ODIWorldCupLegends,
    &LegendaryTeam::Australia2015ODIWorldCupLegends,
};

} // namespace

const LegendaryTeam& MatchCenterLegendsGameManager::getLegendsTeamToPlayAgainst() const {
    // The remainder wraps the growing index: 7 gives the last entry, 8 the first again.
    return *ROTATION[indexOfNextLegendsMatch % ROTATION.size()];
}

bool MatchCenterLegendsGameManager::isNextMatchDue(DateTime now) const {
    // An unclaimed win holds the schedule back even after its window closes.
    return !currentMatch || (currentMatch->hasMatchEnded(now) && !currentMatch->hasRewardToClaim());
}

void MatchCenterLegendsGameManager::scheduleNextMatch(DateTime now) {
    const bool isWindowRunning = currentMatch && now < currentMatch->endTime;
    // If a window ending on the 4th is finished early on the 2nd, the next starts on the 4th. If
    // it has lapsed, the next starts at midnight today and is open at once.
    const DateTime start = isWindowRunning ? currentMatch->endTime : std::chrono::floor<std::chrono::days>(now);
    // Advance first, since the opponent is looked up by this index; the initial -1 thus becomes 0.
    ++indexOfNextLegendsMatch;
    currentMatch = std::make_shared<MatchCenterLegendsMatch>(start, getLegendsTeamToPlayAgainst());
    SaveGameCheckpoint::yesPleaseSave = true;
}

void MatchCenterLegendsGameManager::savedFields(Archive& archive) {
    archive.field("currentMatch", currentMatch);
    archive.field("indexOfNextLegendsMatch", indexOfNextLegendsMatch, -1, 1'000'000);
}

} // namespace kivo
